// The chart screen as terminal text in the real program: the headless dump of the F1 window
// as text, and the terminal front end on an 80×25 pseudo-terminal showing the same cells,
// each redraw after a key small.
#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "platform/backend.h"
#include "platform/files/cp866.h"
#include "run_pty.h"
#include "run_script.h"
#include "tests/platform/tty/tty_terminal_model.h"

namespace nv::test {
namespace {

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> rows;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) rows.push_back(line);
  return rows;
}

// The start-up radix, its chart screen and the positions window.
constexpr const char* kPositionsWindow = "Esc\nAlt-F3\nF1\ndump f1\n";

TEST(TerminalTextScenario, ThePositionsWindowIsTextWithTheGlyphsAsSymbols) {
  ScriptRun run = RunScript(NV_NUVESTRA_EXE, kPositionsWindow);
  ASSERT_EQ(run.exitCode, plat::kExitScriptEnded) << run.errors;
  const std::vector<std::string> rows = Lines(run.ReadFile("f1.term"));
  ASSERT_EQ(rows.size(), 25u);
  // The window's 26 columns: its frame in Braille dots, the title, and per object its
  // symbol, its sign and its position with the motion.
  const std::vector<std::string> window = {
      "⢰⠒⠒⠒⠒⠒⠒⠒⠒⠒⠒⠒⠒⠒⠒⠒⠒⠒⠒⠒⠒⠒⠒⠒⠒⠒",
      "⢸      RADIX              ⢸",
      "⢺                         ⢸",
      "⢸ ☉  ♓  10gr46'53\" D-F   ⢸",
      "⢸ ☽  ♌  14gr17'13\" D-F-* ⢸",
      "⢸ ☿  ♓  21gr47'38\" R-Sl  ⢸",
      "⢸                         ⢸",
      "⢸ ♀  ♓  23gr41'20\" D-F   ⢸",
      "⢸ ♂  ♒  29gr2'48\" D-F    ⢸",
      "⢸ ♃  ♋  15gr14'45\" R-Sl-*⢸",
      "⢸ ♄  ♈  1gr45'34\" D-F    ⢸",
      "⢸                         ⢸",
      "⢸ ♅  ♉  27gr44'19\" D-F   ⢸",
      "⢸ ♆  ♈  1gr4'6\" D-F      ⢸",
      "⢸ ♇  ♒  3gr51'16\" D-F    ⢸",
      "⢸                         ⢸",
      "⢸AS  ♋  9gr5'56\"         ⢸",
      "⢸DS  ♑  9gr5'56\"         ⢸",
      "⢸IC  ♌  29gr21'58\"       ⢸",
      "⢸MC  ♒  29gr21'58\"       ⢸",
      "⢸                         ⢸",
      "⢸ ☊  ♓  9gr1'58\"         ⢸",
      "⢸ ☋  ♍  9gr1'58\"         ⢸",
      "⠸⠤⠤⠤⠤⠤⠤⠤⠤⠤⠤⠤⠤⠤⠤⠤⠤⠤⠤⠤⠤⠤⠤⠤⠤⠤⠼"};
  for (std::size_t r = 0; r < window.size(); ++r) {
    EXPECT_EQ(rows[r].substr(0, window[r].size()), window[r]) << "row " << r + 1;
  }
  EXPECT_EQ(rows[24].substr(0, 12), "LST= 22.0556");
}

// The rows the model terminal shows, a sign's right half left out as in the dump.
std::vector<std::string> ModelRows(const plat::testing::TerminalModel& term, int cols, int rows) {
  std::vector<std::string> out;
  for (int r = 0; r < rows; ++r) {
    std::string row;
    for (int c = 0; c < cols; ++c) {
      const char32_t ch = term.at(r, c).ch;
      cp866::AppendUtf8(row, ch);
      if (ch >= U'♈' && ch <= U'♓') ++c;
    }
    out.push_back(row);
  }
  return out;
}

TEST(TerminalTextScenario, TheTerminalShowsTheDumpedTextAndARedrawIsSmall) {
  ScriptRun headless = RunScript(NV_NUVESTRA_EXE, kPositionsWindow);
  ASSERT_EQ(headless.exitCode, plat::kExitScriptEnded) << headless.errors;
  const std::vector<std::string> dumped = Lines(headless.ReadFile("f1.term"));
  ASSERT_EQ(dumped.size(), 25u);

  PtyRun run(NV_NUVESTRA_EXE, 80, 25, {{"NUVESTRA_GRAPHICS", "text"}});
  ASSERT_TRUE(run.Started());
  plat::testing::TerminalModel term(80, 25);
  term.Feed(run.Settle());
  run.Type("\x1b");
  term.Feed(run.Settle());
  run.Type("\x1b[1;3R");  // Alt-F3
  term.Feed(run.Settle());
  run.Type("\x1bOP");  // F1
  const std::string redraw = run.Settle();
  term.Feed(redraw);
  EXPECT_LT(redraw.size(), 8192u);
  const std::vector<std::string> shown = ModelRows(term, 80, 25);
  for (int r = 0; r < 25; ++r) EXPECT_EQ(shown[static_cast<std::size_t>(r)], dumped[static_cast<std::size_t>(r)]) << "row " << r + 1;
  run.Type("\x1bOP");  // the next page
  EXPECT_LT(run.Settle().size(), 8192u);
}

TEST(TerminalTextScenario, EachPictureModeIsChosenByNameOrByTheTerminalsAnswer) {
  struct Case {
    const char* mode;  // NUVESTRA_GRAPHICS, "" for none
    bool kitty;        // the terminal answers the kitty graphics query
    const char* sent;  // what the chart screen is sent as
  } cases[] = {
      {"", false, "☉"},  // text: no picture protocol answered (the Sun's symbol)
      {"", true, "\x1b_Ga=T,f=100,"},
      {"kitty", false, "\x1b_Ga=T,f=100,"},
      {"iterm2", false, "\x1b]1337;File=inline=1;"},
      {"sixel", false, "\x1bP0;1;0q"},
      {"blocks", false, "▀"},
  };
  for (const Case& c : cases) {
    std::map<std::string, std::string> env;
    if (*c.mode) env["NUVESTRA_GRAPHICS"] = c.mode;
    PtyRun run(NV_NUVESTRA_EXE, 80, 25, env);
    ASSERT_TRUE(run.Started());
    run.kittyAnswers = c.kitty;
    run.Settle();
    run.Type("\x1b");
    run.Settle();
    run.Type("\x1b[1;3R");  // Alt-F3
    const std::string chart = run.Settle();
    EXPECT_NE(chart.find(c.sent), std::string::npos) << "mode \"" << c.mode << "\"" << (c.kitty ? ", kitty answers" : "");
    if (std::string(c.sent).rfind("\x1b_G", 0) == 0) {
      EXPECT_NE(chart.find(";iVBORw0KGgo"), std::string::npos) << "a PNG";  // the PNG signature in base64
    }
  }
  // A mode the program does not know: the names it takes, and no start.
  PtyRun wrong(NV_NUVESTRA_EXE, 80, 25, {{"NUVESTRA_GRAPHICS", "ascii"}});
  const std::string said = wrong.Settle();
  EXPECT_NE(said.find("NUVESTRA_GRAPHICS takes text, blocks, sixel, kitty or iterm2, not \"ascii\""), std::string::npos)
      << said;
  EXPECT_EQ(wrong.Wait(), 1);
}

}  // namespace
}  // namespace nv::test
