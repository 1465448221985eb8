// Scenario of the ephemeris source in F6: chosen in the form, written by F8 into Nuvestra.ini,
// shown again at the next start.
#include <gtest/gtest.h>

#include "run_script.h"

namespace nv::test {
namespace {

TEST(SettingsScenario, TheEphemerisSourceChosenInF6IsSavedWithF8) {
  ScriptRun chosen = RunScript(NV_NUVESTRA_EXE, "Esc\nF6\nPgDn\nEnter\ndump form\nEsc\nF8\nAlt-X\n");
  ASSERT_EQ(chosen.exitCode, 0) << chosen.errors;
  EXPECT_EQ(chosen.Text("form", 24, 4, 41), " Эфемериды...................SWISSEPH    ");
  const std::string ini = chosen.ReadFile("Nuvestra.ini");
  EXPECT_NE(ini.find("ephemeris-source = precise"), std::string::npos) << ini;

  RunOptions again;
  again.files = {{"Nuvestra.ini", ini}};
  ScriptRun next = RunScript(NV_NUVESTRA_EXE, "Esc\nF6\ndump form\nPgDn\nEnter\nEsc\nF8\nAlt-X\n", again);
  ASSERT_EQ(next.exitCode, 0) << next.errors;
  EXPECT_EQ(next.Text("form", 24, 33, 12), "SWISSEPH    ");
  EXPECT_NE(next.ReadFile("Nuvestra.ini").find("ephemeris-source = theory"), std::string::npos);
}

}  // namespace
}  // namespace nv::test
