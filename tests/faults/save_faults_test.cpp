// Saves under attack and under faults: links planted under temporary names, two programs saving
// in one directory while a third reads, a disk that fills up, the permissions of the old file.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "orbedit/orb_file.h"
#include "platform/files/file_save.h"
#include "settings/settings.h"
#include "platform/console.h"
#include "platform/keys.h"
#include "shell/config_file.h"
#include "shell/program.h"
#include "tests/shell/shell_fixture.h"
#include "tests/support/child_process.h"
#include "tests/support/file_bytes.h"

namespace nv::test {
namespace {

namespace fs = std::filesystem;

void WriteAll(const fs::path& p, const std::string& bytes) { std::ofstream(p, std::ios::binary) << bytes; }

// Sorted, because a directory is listed in no fixed order and the tests compare the result with
// whole lists of names.
std::vector<std::string> Names(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// The bytes of Nuvestra.cfg for a zone of `hours`.
std::string ConfigurationFor(double hours) {
  // The encoder takes the zone from the running program's settings, so the wanted value is put
  // there for the call and the old one restored. Working out the expected bytes thus leaves the
  // program as it was.
  const double before = nv::shell::CurrentProgram().settings.ZoneHours;
  nv::shell::CurrentProgram().settings.ZoneHours = hours;
  shell::ConfigRecord r;
  shell::EncodeConfiguration(shell::CurrentProgram(), r);
  nv::shell::CurrentProgram().settings.ZoneHours = before;
  return std::string(r.begin(), r.end());
}

// A program's save of its file: the file's name and what the save of version v (0 or 1) writes.
struct Saver {
  const char* what;
  const char* file;
  // Tells whether the save went through, as far as the saver knows. The F8 entry returns true
  // whatever happens, so its failures show only in the bytes of the file.
  std::function<bool(int v)> save;
  std::function<std::string(int v)> bytes;
  const char* beside = nullptr;  // another file the same save writes whole, if any
};

std::vector<Saver> Savers() {
  const auto orbs = [](int v) {
    orbedit::OrbTable t;
    // Version 0 is all 20s and version 1 all 21s, so a file that is cut short or mixed from both
    // equals neither.
    t.bytes.fill(static_cast<std::uint8_t>(20 + v));
    return t;
  };
  // The helper is captured by value because the functions live on after this call returns.
  return {
      {"F8", "Nuvestra.cfg",
       [](int v) {
         nv::shell::CurrentProgram().settings.ZoneHours = v;
         // The other program's save since this one's is no surprise here: the answer to the
         // question is to write over it. A failed save leaves the file unwritten, which the
         // checks after it see.
         plat::PushKeys({key::Up, key::Enter});
         // Keys that the save did not read are flushed after it, or they could answer a prompt of
         // the next save.
         shell::SaveConfiguration(shell::CurrentProgram());
         plat::FlushKeys();
         return true;
       },
       [](int v) { return ConfigurationFor(v); }, "Nuvestra.ini"},
      {"orbedit F2", "Orb.dat", [orbs](int v) { return orbedit::WriteOrbFile("Orb.dat", orbs(v)).ok; },
       [orbs](int v) {
         const auto t = orbs(v);
         return std::string(t.bytes.begin(), t.bytes.end());
       }},
  };
}

// The tests mix bare file names with paths under dir_, so they rely on dir_ being the working
// directory.
class SaveFaults : public EmptyDataDirTest {
 protected:
  SaveFaults() : EmptyDataDirTest("nv_save_faults") {}
};

TEST_F(SaveFaults, ALinkPlantedUnderATemporaryOrTheFilesNameChangesNothingOutside) {
  // A sibling of dir_, so it never appears in the listings of dir_ and has to be removed by the
  // test itself.
  const fs::path outside = dir_.string() + "_outside";
  for (const Saver& s : Savers()) {
    for (const std::string& planted : {std::string(s.file) + ".tmp", std::string(s.file)}) {
      fs::remove_all(outside);
      fs::create_directories(outside);
      WriteAll(outside / "victim", "precious");
      // The round before left the saved file here, and create_symlink throws if the name is taken.
      // Removing a link leaves its target alone.
      for (const auto& name : Names(dir_)) fs::remove(dir_ / name);
      fs::create_symlink(outside / "victim", planted);
      ASSERT_TRUE(s.save(1)) << s.what << " with " << planted;
      EXPECT_EQ(FileBytes(outside / "victim"), "precious") << s.what << " with " << planted;
      EXPECT_EQ(Names(outside), std::vector<std::string>{"victim"}) << s.what;
      // The save has to replace a link that holds the file's name. Following it would have written
      // into the victim.
      EXPECT_FALSE(fs::is_symlink(s.file)) << s.what << " with " << planted;
      EXPECT_EQ(FileBytes(s.file), s.bytes(1)) << s.what << " with " << planted;
    }
  }
  fs::remove_all(outside);
}

TEST_F(SaveFaults, TwoProgramsSavingWhileAThirdReadsNeverShowAPartOfTheFile) {
  constexpr int kSaves = 400;
  for (const Saver& s : Savers()) {
    // Version 0 is in place before the writers start, so the reader has a whole file to find from
    // its first read.
    WriteAll(s.file, s.bytes(0));
    const std::string versions[] = {s.bytes(0), s.bytes(1)};
    pid_t writers[2];
    for (int v = 0; v < 2; ++v) {
      writers[v] = ::fork();
      ASSERT_GE(writers[v], 0);
      // Each child has its own copy of the settings and key queue, so the two savers meet only in
      // the directory. It leaves through _exit, which keeps it from running the rest of the test
      // or flushing output buffers copied from the parent.
      if (writers[v] == 0) {
        int failed = 0;
        for (int i = 0; i < kSaves; ++i) failed += s.save(v) ? 0 : 1;
        ::_exit(failed == 0 ? 0 : 1);
      }
    }
    long reads = 0, partial = 0;
    // A status of -1 marks a writer not yet reaped. The loop polls with WNOHANG, so reading goes
    // on while the writers save, and each writer lowers the count once.
    int running = 2, status[2] = {-1, -1};
    while (running > 0) {
      const std::string seen = FileBytes(s.file);
      ++reads;
      // Either version is a right answer at any moment, since the order of the writers is open.
      // Anything else is a part or a mixture.
      if (seen != versions[0] && seen != versions[1]) ++partial;
      for (int v = 0; v < 2; ++v)
        if (status[v] == -1 && ::waitpid(writers[v], &status[v], WNOHANG) == writers[v]) --running;
    }
    EXPECT_EQ(partial, 0) << s.what << ": of " << reads << " reads";
    for (int v = 0; v < 2; ++v) EXPECT_TRUE(WIFEXITED(status[v]) && WEXITSTATUS(status[v]) == 0) << s.what << " " << v;
    std::vector<std::string> expected{s.file};
    // For F8 the directory must hold Nuvestra.cfg and Nuvestra.ini and nothing more.
    if (s.beside) expected.push_back(s.beside);
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Names(dir_), expected) << s.what << ": a temporary file was left";
    // The next saver's listing must show its own files only.
    fs::remove(s.file);
    if (s.beside) fs::remove(s.beside);
  }
}

TEST_F(SaveFaults, AFullDiskLeavesTheOldFileAndNoTemporaryFile) {
  const std::string old = "the old file";
  // Each room is below the 10000 bytes saved, so the write fails at once, after one byte or after
  // 4096. A file size limit takes the place of the full disk, hence EFBIG below and not ENOSPC.
  for (rlim_t room : {rlim_t{0}, rlim_t{1}, rlim_t{4096}}) {
    WriteAll("f.bin", old);
    // Run in a child so that the limit does not also bind the test's own writes. The exit code is
    // 0 only if result, error and reason all match.
    const int code = InChild([] {
      const auto r = plat::SaveFile("f.bin", std::string(10000, 'x'));
      return !r.ok && r.error == EFBIG && r.reason == "File too large" ? 0 : 1;
    }, room);
    EXPECT_EQ(code, 0) << room;
    EXPECT_EQ(FileBytes("f.bin"), old) << room;
    EXPECT_EQ(Names(dir_), std::vector<std::string>{"f.bin"}) << room;
  }
  // A missing directory is reported as an error, not created.
  const auto nowhere = plat::SaveFile(dir_ / "no_such_dir" / "f.bin", "x");
  EXPECT_FALSE(nowhere.ok);
  EXPECT_EQ(nowhere.error, ENOENT);
}

TEST_F(SaveFaults, TheNewFileKeepsTheOldFilesPermissions) {
  // The umask belongs to the whole process: it is fixed here so that 0666 gives 0644, and put back
  // at the end.
  const mode_t umaskBefore = ::umask(022);
  struct stat st {};
  ASSERT_TRUE(plat::SaveFile("new.bin", "1").ok);
  ASSERT_EQ(::stat("new.bin", &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0644u);  // a new file as any other: 0666 less the umask
  // 0664 is the telling case: creating a file under umask 022 would give 0664 & ~022 = 0644, so
  // the old mode must be set explicitly to survive.
  for (mode_t mode : {mode_t{0600}, mode_t{0640}, mode_t{0664}}) {
    ASSERT_EQ(::chmod("new.bin", mode), 0);
    ASSERT_TRUE(plat::SaveFile("new.bin", "2").ok);
    ASSERT_EQ(::stat("new.bin", &st), 0);
    EXPECT_EQ(st.st_mode & 07777, mode);
  }
  ::umask(umaskBefore);
  EXPECT_EQ(FileBytes("new.bin"), "2");
}

TEST_F(SaveFaults, TheNewFileTakesTheModeOfTheFileReplacedNotOfALinksTarget) {
  const mode_t umaskBefore = ::umask(022);
  const fs::path outside = dir_.string() + "_outside";
  fs::create_directories(outside);
  WriteAll(outside / "target", "secret");
  ASSERT_EQ(::chmod((outside / "target").c_str(), 0600), 0);
  fs::create_symlink(outside / "target", "linked.bin");
  ASSERT_TRUE(plat::SaveFile("linked.bin", "new").ok);
  struct stat st {};
  // lstat looks at the name itself. stat would follow a link left in place and report the target
  // as a regular file.
  ASSERT_EQ(::lstat("linked.bin", &st), 0);
  EXPECT_TRUE(S_ISREG(st.st_mode));
  EXPECT_EQ(st.st_mode & 07777, 0644u);  // a new file's, not the target's 0600
  ASSERT_EQ(::stat((outside / "target").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0600u);
  ::umask(umaskBefore);
  fs::remove_all(outside);
}

TEST_F(SaveFaults, TheNextSaveRemovesTheTemporariesOfKilledSavesOfTheSameFileOnly) {
  const pid_t gone = ::fork();
  if (gone == 0) ::_exit(0);
  ::waitpid(gone, nullptr, 0);  // its id names no process now
  // Eight hex digits, as the temporary names carry the id: process 4660 becomes 00001234. The
  // parent of the test serves as the running process, since it outlives the save.
  char goneId[16], aliveId[16];
  std::snprintf(goneId, sizeof goneId, "%08x", static_cast<unsigned>(gone));
  std::snprintf(aliveId, sizeof aliveId, "%08x", static_cast<unsigned>(::getppid()));
  const std::string noise = "0123456789abcdef";
  struct Case {
    std::string name;
    // Whether the next save of Orb.dat has to remove the file.
    bool stale;
  } cases[] = {
      {std::string("Orb.dat.") + goneId + "-" + noise + ".tmp", true},     // its save was killed
      {"Orb.dat." + noise + ".tmp", true},                                  // the older form, an hour old
      {std::string("Orb.dat.") + aliveId + "-" + noise + ".tmp", false},   // a save still running
      {"Orb.dat.fedcba9876543210.tmp", false},                              // the older form, just made
      {std::string("Pl.dat.") + goneId + "-" + noise + ".tmp", false},     // another file's
      {std::string("Orb.dat.") + goneId + "-" + noise + ".txt", false},    // no temporary
  };
  for (const Case& c : cases) WriteAll(c.name, "x");
  // Just over an hour. The older form names no process, so only age tells an abandoned file from
  // one in use; the second file of that form keeps its fresh time and must stay.
  const auto hourAgo = fs::file_time_type::clock::now() - std::chrono::minutes(61);
  fs::last_write_time("Orb.dat." + noise + ".tmp", hourAgo);
  // The name alone would mark it for removal, as its process is gone; only being a link saves it.
  const std::string linkName = std::string("Orb.dat.") + goneId + "-fedcba9876543210.tmp";
  fs::create_symlink("Pl.dat", linkName);  // a link is never the program's own temporary
  ASSERT_TRUE(plat::SaveFile("Orb.dat", "orbs").ok);
  for (const Case& c : cases) EXPECT_EQ(fs::exists(c.name), !c.stale) << c.name;
  // Pl.dat does not exist, so fs::exists, which follows links, would be false even with the link
  // in place.
  EXPECT_TRUE(fs::is_symlink(linkName));
  EXPECT_EQ(FileBytes("Orb.dat"), "orbs");
}

}  // namespace
}  // namespace nv::test
