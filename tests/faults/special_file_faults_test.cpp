// Endless and special files where data files belong: a database or a settings file that is a
// link to /dev/urandom or /dev/zero, a named pipe, a file far longer than its format. The
// program neither hangs nor fills its memory: it refuses the file and says why.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "shell/database/database_file.h"
#include "tests/scenario/run_script.h"

namespace nv::test {
namespace {

namespace fs = std::filesystem;

constexpr int kHangSeconds = 20;  // a run that takes longer hangs

// How the name is made in the run's directory.
struct SpecialFile {
  const char* what;
  // Gets the run's directory before the program starts. It returns void, so the named pipe's
  // ASSERT_EQ compiles, but a failure there ends only this function and not the test.
  std::function<void(const fs::path&)> make;
  const char* reason;  // as the message ends
};

// The name is captured by value because the functions outlive the parameter.
std::vector<SpecialFile> SpecialFiles(const std::string& name) {
  // One reason serves all three: a link is judged by the device it leads to.
  const char* notRegular = "не обычный файл (канал, устройство или каталог)";
  return {
      {"a link to /dev/urandom", [name](const fs::path& d) { fs::create_symlink("/dev/urandom", d / name); }, notRegular},
      {"a link to /dev/zero", [name](const fs::path& d) { fs::create_symlink("/dev/zero", d / name); }, notRegular},
      {"a named pipe", [name](const fs::path& d) { ASSERT_EQ(::mkfifo((d / name).c_str(), 0644), 0); }, notRegular},
  };
}

// Whether the screen shows both lines of the refusal.
bool ShowsRefusal(const std::string& screen, const std::string& head, const std::string& reason) {
  // The two parts are searched for separately, as they stand on different lines of the screen.
  return screen.find(head) != std::string::npos && screen.find(reason) != std::string::npos;
}

// Rows count from 1 to 25 and are joined by line breaks, so a phrase that wraps onto the next row
// is not found as a whole.
std::string Screen(const ScriptRun& run, const std::string& dump) {
  std::string text;
  for (int row = 1; row <= 25; ++row) text += run.Text(dump, row) + "\n";
  return text;
}

TEST(SpecialFileFaults, ADatabaseThatIsNoRegularFileIsRefusedByF7AndAltF7) {
  for (const SpecialFile& f : SpecialFiles("DATES.DDD")) {
    // One key takes a record from the database and the other adds one to it, so both ways of
    // reaching the file are tried.
    for (const char* keys : {"F7", "Alt-F7"}) {
      RunOptions options;
      options.prepare = f.make;
      options.timeoutSeconds = kHangSeconds;
      // The screen is dumped before Esc, while the message is still shown.
      ScriptRun run = RunScript(NV_NUVESTRA_EXE, std::string("Enter\n") + keys + "\ndump refused\nEsc\nAlt-X\n", options);
      EXPECT_EQ(run.exitCode, 0) << keys << " with " << f.what << " (137: it hung)";
      EXPECT_TRUE(ShowsRefusal(Screen(run, "refused"), "Файл DATES.DDD не читается:", f.reason))
          << keys << " with " << f.what << "\n" << Screen(run, "refused");
    }
  }
}

TEST(SpecialFileFaults, ADatabaseLongerThanTheLimitIsRefusedWithItsLength) {
  RunOptions options;
  // The file starts with a record and is then stretched with zero bytes to one past the limit, the
  // shortest length that must be refused.
  options.prepare = [](const fs::path& d) {
    std::ofstream(d / "DATES.DDD", std::ios::binary) << "A 1.1.2000.12:0000\r\n";
    fs::resize_file(d / "DATES.DDD", shell::kDatabaseFileLimit + 1);
  };
  options.timeoutSeconds = kHangSeconds;
  ScriptRun run = RunScript(NV_NUVESTRA_EXE, "Enter\nF7\ndump refused\nEsc\nAlt-X\n", options);
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_TRUE(ShowsRefusal(Screen(run, "refused"), "Файл DATES.DDD не читается:",
                           "длина " + std::to_string(shell::kDatabaseFileLimit + 1) + " байт, больше " +
                               std::to_string(shell::kDatabaseFileLimit)))
      << Screen(run, "refused");
  // The refused file keeps its length: it is neither cut to the limit nor rewritten.
  EXPECT_EQ(fs::file_size(run.dir / "DATES.DDD"), shell::kDatabaseFileLimit + 1);
}

TEST(SpecialFileFaults, ASettingsFileThatIsNoRegularFileIsToldAtTheStart) {
  for (const SpecialFile& f : SpecialFiles("Nuvestra.ini")) {
    RunOptions options;
    options.prepare = f.make;
    options.timeoutSeconds = kHangSeconds;
    // The dump comes before any key, so the message has to appear without the user opening
    // anything.
    ScriptRun run = RunScript(NV_NUVESTRA_EXE, "dump start\nEnter\nEnter\nAlt-X\n", options);
    EXPECT_EQ(run.exitCode, 0) << f.what << " (137: it hung)";
    EXPECT_TRUE(ShowsRefusal(Screen(run, "start"), "Файл Nuvestra.ini не читается:", f.reason))
        << f.what << "\n" << Screen(run, "start");
  }
}

TEST(SpecialFileFaults, TheCompositeOfADatabaseThatIsNoRegularFileEndsWithTheReason) {
  for (const SpecialFile& f : SpecialFiles("db.ddd")) {
    ScriptRun dir;  // removes the directory when done
    // mkdtemp replaces the six X's in place, so it needs the string's own writable buffer, and the
    // result is read from the same string.
    std::string pattern = (fs::temp_directory_path() / "nv_special_XXXXXX").string();
    ASSERT_TRUE(::mkdtemp(pattern.data()));
    dir.dir = pattern;
    f.make(dir.dir);
    // No script runner watches this run, so timeout does. A program killed by signal 9 shows as
    // status 128 + 9 = 137, which the check tells apart from the expected 2.
    const std::string cmd = "cd " + ShellQuote(dir.dir.string()) + " && timeout -s KILL " +
                            std::to_string(kHangSeconds) + " " + ShellQuote(NV_NUVESTRA_EXE) +
                            " --composite db.ddd --lines 1 >out.txt 2>err.txt";
    const int status = std::system(cmd.c_str());
    EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 2) << f.what << " (137: it hung)";
    // The whole error output is compared, so any further line would fail the test too.
    EXPECT_EQ(dir.ReadFile("err.txt"),
              std::string("nuvestra: the database file \"db.ddd\" cannot be read: ") + f.reason + "\n")
        << f.what;
  }
}

}  // namespace
}  // namespace nv::test
