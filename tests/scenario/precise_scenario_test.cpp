// The chart screen of 24 December 2026 under each ephemeris source: the precise one marks the
// header and the object window (F1) and shows Pluto where swetest has it (304.1218°, 4°07' of
// Aquarius); the theory's screen has no mark and its Pluto some 0.7° short. The source comes
// from the command line or from Nuvestra.ini, the command line first.
#include <gtest/gtest.h>

#include <sstream>

#include "platform/backend.h"
#include "precise/precise_module.h"
#include "run_script.h"

namespace nv::test {
namespace {

constexpr const char* kPositionsWindow = "Esc\nAlt-F3\nF1\ndump f1\n";
constexpr int kPlutoRow = 15;  // the object window's row of Pluto in the terminal text

std::vector<std::string> TermRows(const ScriptRun& run) {
  std::vector<std::string> rows;
  std::istringstream in(run.ReadFile("f1.term"));
  for (std::string line; std::getline(in, line);) rows.push_back(line);
  return rows;
}

TEST(PreciseScenario, TheChartScreenSaysWhichSourceComputedIt) {
  if (!plat::PreciseEphemerisOnce().ephemeris) GTEST_SKIP() << plat::PreciseEphemerisOnce().error;
  struct Case {
    std::vector<std::string> args;
    const char* ini;  // Nuvestra.ini's text; null: no file
    bool marked;
    const char* pluto;
  };
  const Case cases[] = {
      {{"--ephemeris-source", "precise"}, nullptr, true, "4gr7'"},
      {{"--ephemeris-source", "theory"}, nullptr, false, "3gr2"},
      {{}, "ephemeris-source = precise\n", true, "4gr7'"},
      {{"--ephemeris-source", "theory"}, "ephemeris-source = precise\n", false, "3gr2"},  // the command line wins
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ini ? c.ini : "no Nuvestra.ini");
    RunOptions options;
    options.clock = "2026-12-24 03:00:00";  // local time, zone +3: 0 h UT
    options.args = c.args;
    if (c.ini) options.files["Nuvestra.ini"] = c.ini;
    const ScriptRun run = RunScript(NV_NUVESTRA_EXE, kPositionsWindow, options);
    ASSERT_EQ(run.exitCode, plat::kExitScriptEnded) << run.errors;
    const std::vector<std::string> rows = TermRows(run);
    ASSERT_EQ(rows.size(), 25u);
    std::size_t marks = 0;
    for (const std::string& row : rows)
      for (std::size_t p = 0; (p = row.find("SwissEph", p)) != std::string::npos; ++p) ++marks;
    EXPECT_EQ(marks, c.marked ? 2u : 0u);  // the header and the window's title
    EXPECT_NE(rows[kPlutoRow - 1].find(std::string("♒  ") + c.pluto), std::string::npos) << rows[kPlutoRow - 1];
  }
}

}  // namespace
}  // namespace nv::test
