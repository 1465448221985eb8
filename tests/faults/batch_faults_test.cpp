// The batch commands on an output that cannot be written: /dev/full, a disk that fills up, a
// reader that goes away.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/scenario/run_script.h"

namespace nv::test {
namespace {

struct Shell {
  int status = -1;
  std::string errors;
};

// Runs a shell command line in a fresh directory; "$NV" is the program.
Shell RunShell(const std::string& line) {
  ScriptRun dir;  // removes the directory when done
  std::string pattern = (std::filesystem::temp_directory_path() / "nv_batch_XXXXXX").string();
  if (!::mkdtemp(pattern.data())) return {};
  dir.dir = pattern;
  const std::string cmd = "cd " + ShellQuote(dir.dir.string()) + " && NV=" + ShellQuote(NV_NUVESTRA_EXE) + " && (" +
                          line + ") 2>stderr.txt";
  const int status = std::system(("bash -c " + ShellQuote(cmd)).c_str());
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, dir.ReadFile("stderr.txt")};
}

constexpr const char* kRecord = "'Petrov_Ivan 12.3.1973.21:4324(55.45,37.35)'";

TEST(BatchFaults, AnOutputThatCannotBeWrittenEndsWithStatusOneAndAMessage) {
  const std::string commands[] = {
      std::string("--chart ") + kRecord,
      std::string("--chart ") + kRecord + " --json",
      std::string("--ephemeris ") + kRecord + " --step 1 --count 3",
      std::string("--ephemeris ") + kRecord + " --step 1 --count 3 --format json",
  };
  for (const std::string& c : commands) {
    const Shell full = RunShell("\"$NV\" " + c + " >/dev/full");
    EXPECT_EQ(full.status, 1) << c;
    EXPECT_EQ(full.errors, "nuvestra: cannot write the output: No space left on device\n") << c;
    // A disk that fills up after 512 bytes of the file (SIGXFSZ at its default).
    const Shell limited = RunShell("ulimit -f 1; \"$NV\" " + c + " >out.txt");
    EXPECT_EQ(limited.status, 1) << c;
    EXPECT_EQ(limited.errors, "nuvestra: cannot write the output: File too large\n") << c;
  }
}

TEST(BatchFaults, AReaderThatGoesAwayIsNoErrorToReport) {
  const std::string rows = std::string("\"$NV\" --ephemeris ") + kRecord + " --step 1 --count 200000";
  // Ended by the broken pipe's signal, or (where the signal is ignored) told of it by the write.
  const Shell signalled = RunShell(rows + " | head -1 >/dev/null; exit ${PIPESTATUS[0]}");
  EXPECT_EQ(signalled.status, 128 + SIGPIPE);
  EXPECT_EQ(signalled.errors, "");
  const Shell told = RunShell("trap '' PIPE; " + rows + " | head -1 >/dev/null; exit ${PIPESTATUS[0]}");
  EXPECT_EQ(told.status, 1);
  EXPECT_EQ(told.errors, "");
}

TEST(BatchFaults, AWholeOutputStillEndsWithStatusZero) {
  const Shell ok = RunShell(std::string("\"$NV\" --chart ") + kRecord + " >out.txt && test -s out.txt");
  EXPECT_EQ(ok.status, 0) << ok.errors;
  EXPECT_EQ(ok.errors, "");
}

}  // namespace
}  // namespace nv::test
