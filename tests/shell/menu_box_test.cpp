// MenuBox: the rows of a menu string, the movement of the bar, the drawing, the saved screen.
#include "platform/widgets/menu_box.h"

#include <gtest/gtest.h>

#include "platform/console.h"
#include "platform/files/cp866.h"
#include "platform/keys.h"
#include "platform/text_screen.h"
#include "screen_recorder.h"
#include "shell/analysis_menu.h"
#include "shell_fixture.h"

using nv::plat::MenuBox, nv::plat::MenuRows, nv::plat::SplitMenu;

namespace nv::shell {
namespace {

using test::RowHasAttr;
using test::RowText;

class MenuBoxTest : public test::ShellTest {};

TEST_F(MenuBoxTest, SplitsItemsBarsAndHiddenItems) {
  struct Case {
    std::string_view items;
    std::vector<std::string> rows;
    int width;
  } cases[] = {
      {" A& & B@", {" A", "\xB2\xB2", " B"}, 2},
      {" A&*B& C@", {" A", " C"}, 2},
      {" A&*a long hidden one& C@", {" A", " C"}, 18},  // hidden items count for the width
      {"@", {""}, 1},
      {" X@ ignored& after", {" X"}, 2},
  };
  for (const auto& c : cases) {
    MenuRows m = SplitMenu(c.items);
    EXPECT_EQ(m.rows, c.rows) << c.items;
    EXPECT_EQ(m.width, c.width) << c.items;
  }
}

TEST_F(MenuBoxTest, TheBarSkipsBarsAndCaptionsAndWraps) {
  using namespace key;
  struct Case {
    std::string_view items;
    int initial;
    std::vector<std::uint16_t> keys;
    int expected;
  } cases[] = {
      {" A& & B@", 1, {Down, Enter}, 3},            // the bar is passed over
      {" A& & B@", 3, {Up, Enter}, 1},
      {" A& & B@", 2, {Enter}, 3},                  // starting on a bar moves down
      {" A&*B& C@", 1, {Down, Enter}, 2},           // the hidden item takes no row
      {" A& B& C@", 1, {Up, Enter}, 3},             // Up on row 1 goes to the last row
      {" A& B& C@", 3, {Down, Enter}, 1},           // Down on the last row goes to row 1
      {" A& B& @", 1, {Up, Enter}, 1},              // ... unless the last row is a bar
      {" A& B& @", 2, {Down, Enter}, 1},
      {" A&---caption& B@", 1, {Down, Enter}, 3},   // caption rows are passed over too
      {" A&---caption& B@", 3, {Up, Up, Enter}, 3},
      {" A& B& C@", 0, {Enter}, 1},                 // initial 0 or beyond the rows: row 1
      {" A& B& C@", 7, {Enter}, 1},
      {" A& B& C@", 2, {Esc}, 0},
      {" A& B& C@", 2, {F1, Left, Right, key::Typed(U'a'), Tab, Enter}, 2},  // other keys are ignored
  };
  for (const auto& c : cases) {
    test::InstallRecorder(c.keys);
    EXPECT_EQ(MenuBox(c.items, {.x = 5, .y = 5, .initial = c.initial}), c.expected) << c.items << " from " << c.initial;
    plat::ResetConsole();
  }
}

TEST_F(MenuBoxTest, AnalysisAndTransitMenusNumberEveryVisibleRow) {
  using namespace key;
  struct Case {
    std::string_view items;
    int initial;
    std::vector<std::uint16_t> keys;
    int expected;
  } cases[] = {
      {AnalysisMenuText(), 3, {Down, Enter}, 5},     // " Композит" → over the bar → " Средние Точки"
      {AnalysisMenuText(), 9, {Down, Enter}, 11},    // " Ректификация" is 11
      {AnalysisMenuText(), 11, {Down, Enter}, 1},
      {AnalysisMenuText(), 1, {Up, Enter}, 11},
      {TransitMenuText(), 1, {Down, Enter}, 2},      // " Время транзита": the hidden items take no row
      {TransitMenuText(), 4, {Down, Enter}, 6},      // the caption row 5 is passed over
      {TransitMenuText(), 6, {Up, Enter}, 4},
      {TransitMenuText(), 8, {Down, Enter}, 9},      // " Сканирование" is 9
      {TransitMenuText(), 1, {Up, Enter}, 11},       // " Возвращения" is the last row, 11
  };
  for (const auto& c : cases) {
    test::InstallRecorder(c.keys);
    EXPECT_EQ(MenuBox(c.items,
                      {.x = 40, .y = 5, .normalAttr = plat::palette::kBlackOnGreen, .selectedAttr = plat::palette::kWhiteOnRed, .initial = c.initial}), c.expected) << c.initial;
    plat::ResetConsole();
  }
}

TEST_F(MenuBoxTest, DrawsFramedRowsAndMovesTheHighlight) {
  plat::FillRect(1, 1, 80, 25, 0xB0, 0x07);
  const plat::TextScreen before = plat::Screen();
  auto& rec = test::InstallRecorder({key::Down, key::Enter});
  EXPECT_EQ(MenuBox(" A& & BB@", {.x = 10, .y = 5, .title = "TITLE"}), 3);

  ASSERT_EQ(rec.screens.size(), 2u);
  const plat::TextScreen& first = rec.screens[0];
  // The frame (10,5)-(14,9) in double lines: 3 columns inside, 3 rows.
  EXPECT_EQ(RowText(first, 5, 10, 5), "╔TIT╗");  // the title is cut to the inner width
  EXPECT_EQ(RowText(first, 6, 10, 5), "║ A ║");
  EXPECT_EQ(RowText(first, 7, 10, 5), "║▓▓▓║");
  EXPECT_EQ(RowText(first, 8, 10, 5), "║ BB║");
  EXPECT_EQ(RowText(first, 9, 10, 5), "╚═══╝");
  EXPECT_TRUE(RowHasAttr(first, 5, 10, 5, 0x30));
  EXPECT_TRUE(RowHasAttr(first, 6, 11, 3, 0x47));  // the whole highlighted row
  EXPECT_TRUE(RowHasAttr(first, 7, 11, 3, 0x30));
  EXPECT_TRUE(RowHasAttr(first, 8, 11, 3, 0x30));
  EXPECT_EQ(first.at(6, 15).ch, 0xB0);  // nothing drawn beyond the frame
  const plat::TextScreen& second = rec.screens[1];
  EXPECT_TRUE(RowHasAttr(second, 6, 11, 3, 0x30));
  EXPECT_TRUE(RowHasAttr(second, 8, 11, 3, 0x47));
  // The screen is as it was, the cursor visible again.
  EXPECT_EQ(plat::Screen().cells, before.cells);
  EXPECT_TRUE(plat::CursorVisible());
}

TEST_F(MenuBoxTest, CentresTheTitleInTheTopLine) {
  auto& rec = test::InstallRecorder({key::Esc});
  MenuBox("123456789@", {.x = 1, .y = 1, .title = "ab"});
  EXPECT_EQ(RowText(rec.screens[0], 1, 1, 11), "╔═══ab════╗");
}

TEST_F(MenuBoxTest, ReturnsZeroAtOnceWhenTheScreenCannotBeSaved) {
  const plat::TextScreen before = plat::Screen();
  plat::SimulateSaveFailures(1);
  // No key is pushed: reading one would throw.
  EXPECT_EQ(MenuBox(" A& B@", {.x = 5, .y = 5}), 0);
  EXPECT_EQ(plat::Screen().cells, before.cells);
}

}  // namespace
}  // namespace nv::shell
