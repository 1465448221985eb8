// The programs under a file-size limit (ulimit -f) with SIGXFSZ at its default disposition: a
// write past the limit must fail as on a full disk, so the save or the append cuts back, says
// why, and the program goes on; no program may be ended by the signal.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tests/scenario/run_script.h"

namespace nv::test {
namespace {

namespace fs = std::filesystem;

const std::string kRecord = "Petrov_Ivan 12.3.1973.21:4324(55.45,37.35)";
constexpr std::size_t kOrbFileSize = 6727;

std::vector<std::string> Temporaries(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir))
    if (e.path().extension() == ".tmp") names.push_back(e.path().filename().string());
  return names;
}

struct LimitCase {
  const char* what;
  const char* exe;
  std::map<std::string, std::string> files;
  std::string script;
  long limit;              // bytes; 0: nothing can be written (no screen dumps then)
  const char* kept;        // a file that must be as it was before the run (missing: still missing)
  const char* shown;       // a text the dump "failed" shows, or nullptr when nothing is dumped
  int exitCode;
};

TEST(FileSizeLimit, AWritePastTheLimitFailsWithAMessageAndTheProgramGoesOn) {
  const std::string orbs(kOrbFileSize, '\x19');
  const std::vector<LimitCase> cases = {
      {"F8", NV_NUVESTRA_EXE, {}, "Enter\nF8\nEsc\nAlt-X\n", 0, "Nuvestra.cfg", nullptr, 0},
      {"Shift-F3", NV_NUVESTRA_EXE, {{"DATES.DDD", kRecord}},
       "Enter\nF7\nEnter\nEnter\nShift-F3\ndump failed\nEsc\nAlt-X\n", 6144, "DATES.DDD", "File too large", 0},
      {"Alt-F7", NV_NUVESTRA_EXE, {{"DATES.DDD", kRecord + "\r\n"}}, "Enter\nAlt-F7\nEsc\nAlt-X\n", 0, "DATES.DDD",
       nullptr, 0},
      {"orbedit F2", NV_ORBEDIT_EXE, {{"Orb.dat", orbs}}, "Enter\nF2\ndump failed\nF3\n", 6144, "Orb.dat",
       "Ошибка записи: File too large", 1},
  };
  for (const LimitCase& c : cases) {
    RunOptions options;
    options.files = c.files;
    options.fileSizeLimit = c.limit;
    ScriptRun run = RunScript(c.exe, c.script, options);
    EXPECT_EQ(run.exitCode, c.exitCode) << c.what << " (-1: ended by a signal)";
    if (c.files.count(c.kept))
      EXPECT_EQ(run.ReadFile(c.kept), c.files.at(c.kept)) << c.what;
    else
      EXPECT_FALSE(fs::exists(run.dir / c.kept)) << c.what;
    EXPECT_EQ(Temporaries(run.dir), std::vector<std::string>{}) << c.what;
    if (c.shown) {
      std::string screen;
      for (int row = 1; row <= 25; ++row) screen += run.Text("failed", row) + "\n";
      EXPECT_NE(screen.find(c.shown), std::string::npos) << c.what << "\n" << screen;
    }
  }
}

}  // namespace
}  // namespace nv::test
