// Scenarios of the second chart's scan in the real program: opened from the transit menu, its
// frames erase each other, the kind and the step chosen in their menus, no kind no scan.
#include <gtest/gtest.h>

#include "run_script.h"

namespace nv::test {
namespace {

// From the main screen to the transit menu (the cursor on " Перечень транзитных об ектов").
constexpr const char* kTransitMenu = "Esc\nF4\nEnter\n";
// The cursor from row 1 of the transit menu to " Сканирование" (the caption row is skipped).
constexpr const char* kToScan = "Down\nDown\nDown\nDown\nDown\nDown\nDown\n";
constexpr const char* kLeave = "Esc\nEsc\nAlt-X\n";

TEST(UnfoldScanScenario, ATransitScanDrawsAndErasesItsFrames) {
  ScriptRun run = RunScript(NV_NUVESTRA_EXE, std::string(kTransitMenu) + kToScan +
                                                 "Enter\ndump f0\nUp\ndump f1\nDown\ndump f2\nUp\nUp\nUp\ndump f4\n"
                                                 "Esc\ndump back\n" + kLeave);
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  const std::string f0 = run.ReadFile("f0.png"), f1 = run.ReadFile("f1.png"), f2 = run.ReadFile("f2.png");
  ASSERT_FALSE(f0.empty());
  EXPECT_NE(f1, f0);  // a day later
  EXPECT_EQ(f2, f0);  // and back: the same picture
  // The header box shows the second chart's moment: three days on.
  EXPECT_NE(run.ReadFile("f4.term").find("4.3.2026"), std::string::npos);
  // Esc comes back to the transit menu on the text screen.
  EXPECT_FALSE(run.HasDump("back") && std::filesystem::exists(run.dir / "back.png"));
  EXPECT_EQ(run.Text("back", 14, 42, 12), "Сканирование");
}

TEST(UnfoldScanScenario, TheKindAndTheStepChosenInTheirMenus) {
  // Kind 1 off and kind 5 (profection) on; the second chart's step " 1 ГОД"; then the scan.
  ScriptRun run = RunScript(NV_NUVESTRA_EXE, std::string(kTransitMenu) +
                                                 "Down\nDown\nDown\nDown\nEnter\nSpace\nDown\nDown\nDown\nDown\nSpace\n"
                                                 "dump kinds\nEsc\nDown\nEnter\nDown\nDown\nDown\nEnter\n"
                                                 "Down\nDown\nEnter\nUp\ndump year\nEsc\n" + kLeave);
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_EQ(run.Text("kinds", 6, 13, 12), "  +  Транзит");
  EXPECT_EQ(run.Attr("kinds", 6, 13), 0x1E);
  EXPECT_EQ(run.Text("kinds", 10, 13, 14), "> ^  Профекция");
  EXPECT_EQ(run.Attr("kinds", 10, 13), 0x3F);
  // A year of 365.256 days later (the terminal record draws the box's line between the words).
  const std::string year = run.ReadFile("year.term");
  EXPECT_NE(year.find("1.3.2027"), std::string::npos);
  EXPECT_NE(year.find("15h8m38s"), std::string::npos);
}

TEST(UnfoldScanScenario, WithNoKindChosenThereIsNoScan) {
  ScriptRun run = RunScript(NV_NUVESTRA_EXE, std::string(kTransitMenu) +
                                                 "Down\nDown\nDown\nDown\nEnter\nSpace\nEsc\nDown\nDown\nDown\nEnter\n"
                                                 "dump still\n" + kLeave);
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_FALSE(std::filesystem::exists(run.dir / "still.png"));
  EXPECT_EQ(run.Text("still", 14, 42, 12), "Сканирование");
}

}  // namespace
}  // namespace nv::test
