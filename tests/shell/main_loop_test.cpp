// The main loop's commands at unit level: start-up, the F4 recompute, the sub-menus, the
// heliocentric table, the Delete menu, Alt-F and Alt-X, the free-memory figure, report names.
#include "shell/main_loop.h"

#include <gtest/gtest.h>

#include <cmath>

#include "chart/report_name.h"
#include "engine/angles.h"
#include "engine/calendar.h"
#include "engine/chart_slot.h"
#include "engine/sun.h"
#include "platform/console.h"
#include "platform/files/cp866.h"
#include "platform/keys.h"
#include "platform/text_screen.h"
#include "screen_recorder.h"
#include "settings/settings.h"
#include "shell/analysis_menu.h"
#include "shell/loop_state.h"
#include "shell/object_presets.h"
#include "shell/program.h"
#include "shell/program_state.h"
#include "shell/status_lines.h"
#include "shell_fixture.h"

using nv::engine::ChartSlot, nv::engine::Chiron, nv::engine::ComputeSun,
      nv::engine::NormalizeAngle, nv::engine::NotComputed, nv::engine::OneDay, nv::engine::Sun,
      nv::engine::kConjunctionOnly, nv::engine::kObjectCount;

using nv::chart::ReportFileName;

namespace nv::shell {
namespace {

using namespace key;
using test::RowHasAttr;
using test::RowText;

// Runs the main loop's commands by giving DispatchKey or a menu function its keys in advance and
// then checking the slots, the loop state and the screen. Keys come through PushKeys, or through
// InstallRecorder, which also keeps the screen as it stood at each key read, so screens[2] is what
// the third key was pressed on. MakeStale and Fresh work as a pair: one spoils a slot's positions,
// the other tells whether a command computed them again. Keys and recorder outlive a single
// command, so tests that run several call ResetConsole in between.
class MainLoopTest : public test::ShellTest {
 protected:
  void SetUp() override {
    test::ShellTest::SetUp();
    // StartUp names the slots and draws the main screen, so each test begins where a user would.
    StartUp(program_, {});
  }
  // Slot n moved to another moment, its positions left from before (stale).
  static void MakeStale(int n) {
    // A static member has no program_, so the slot is reached through the current program.
    ChartSlot& s = nv::shell::CurrentProgram().slots[n];
    SetCalendar(s, {1973, 3, 12, 18.72});
    // The moment changes together with the positions, so a result left from the former moment
    // would not pass for a new one either.
    s.Position.fill(123.0);
  }
  // Objects that are switched off are not looked at, so a slot with nothing on counts as fresh.
  static bool Fresh(int n) {
    const ChartSlot& s = nv::shell::CurrentProgram().slots[n];
    // Every object switched on is computed again for the new moment (no stale 123.0 left).
    for (int i = 0; i < kObjectCount; ++i)
      if (s.ObjectOn[i] != 0 && (s.Position[i] == NotComputed || s.Position[i] == 123.0)) return false;
    // Being neither stale nor empty is not enough: the Sun must also match a direct computation
    // for the slot's own time.
    return s.ObjectOn[Sun] == 0 || std::fabs(s.Position[Sun] - NormalizeAngle(ComputeSun(s.EpochT).longitude)) < 1e-9;
  }
};

TEST_F(MainLoopTest, StartUpShowsTheMainScreen) {
  EXPECT_EQ(program_.slots[2].Name, std::string("ТРАНЗИТ"_cp));
  EXPECT_EQ(program_.slots[1].Name, std::string("NonName"_cp));
  EXPECT_EQ(program_.slots[1].Tag, 1);
  EXPECT_EQ(program_.slots[2].Tag, 2);
  EXPECT_FALSE(plat::CursorVisible());
  // Rows 1 and 25 are left out because they hold the status lines.
  for (int row = 2; row <= 24; ++row)
    for (int col = 1; col <= 80; ++col) {
      ASSERT_EQ(plat::Screen().at(row, col).ch, kStartFill) << row << "," << col;
      ASSERT_EQ(plat::Screen().at(row, col).attr, 0x00) << row << "," << col;
    }
  EXPECT_EQ(RowText(1, 1, 13), " F2-Включение");
  EXPECT_EQ(RowText(25, 1, 14), "Alt-F3-Графика");
  EXPECT_EQ(program_.loop.TransitStep, OneDay);
  EXPECT_EQ(program_.loop.AnalysisChoice, 0);
}

TEST_F(MainLoopTest, StatusLinesHighlightTheKeyNames) {
  // The blank in front of some keys belongs to the expected text, because it is drawn in the key
  // colour as well.
  struct Case {
    std::string_view flex;
    std::vector<std::string> keys;
  } cases[] = {
      {MainTopLine(), {"F2", " F3", "F4", " F6", "(Alt,Ctrl)F7"}},
      {MainBottomLine(), {"Alt-F3", "Shift-F3", "F8", "F1-", "Alt-X"}},
      {ObjectListBottomLine(), {"Space", "Insert", "Delete", "Esc"}},
      {FormBottomLine(), {"↑↓", "<- ->", "F2", "F3"}},
  };
  for (const auto& c : cases) {
    plat::ResetScreen();
    // Each line is drawn in row 25 whatever its usual row, so that one scan serves all four.
    plat::FlexWrite(c.flex, 25, 1, kStatusPlain, kStatusKeys);
    std::string highlighted, pieceBreaks;
    bool inKey = false;
    std::vector<std::string> pieces;
    for (int col = 1; col <= 80; ++col) {
      bool key = plat::Screen().at(25, col).attr == kStatusKeys;
      // A change from plain to key colour opens a new piece, and further key cells are added to
      // it. The pieces therefore come out in screen order, one for each highlighted run.
      if (key && !inKey) pieces.emplace_back();
      if (key) pieces.back() += RowText(25, col, 1);
      inKey = key;
    }
    EXPECT_EQ(pieces, c.keys) << RowText(25);
  }
  const std::string top = " F2-Включение  F3-Дата F4-Анализ  F6-Конфигурация (Alt,Ctrl)F7-Работа с Б.Д.  ";
  plat::ResetScreen();
  WriteMainStatusLines();
  // size() counts UTF-8 bytes, not columns, but both strings are UTF-8, so the cut falls after the
  // same character.
  EXPECT_EQ(RowText(1, 1, 80).substr(0, top.size()), top);
  EXPECT_EQ(RowText(1, 79, 2), "  ");  // the text is 78 long; row 1 was blanked in 0x74 first
  // The text ends at column 78, so this cell still has the attribute from blanking the row.
  EXPECT_EQ(plat::Screen().at(1, 80).attr, kStatusKeys);
  // The bottom line is two characters longer than the row: its last blanks are cut.
  EXPECT_EQ(RowText(25), "Alt-F3-Графика Shift-F3-Информ.Файл F8-Сохр.конфиг. F1-Подсказка Alt-X-Выход    ");
}

TEST_F(MainLoopTest, AnalysisMenuLeftAtOnceStillRecomputesBothSlots) {
  MakeStale(1);
  MakeStale(2);
  // Esc is the only key, so no menu item runs and the recomputing comes from the visit to the menu
  // itself.
  auto& rec = test::InstallRecorder({Esc});
  EXPECT_TRUE(DispatchKey(program_, F4));
  EXPECT_TRUE(Fresh(1));
  EXPECT_TRUE(Fresh(2));
  // A visit that ends with Esc leaves the choice at 0, and the next F4 recomputes because of it.
  EXPECT_EQ(program_.loop.AnalysisChoice, 0);
  // The menu at (48, 4) in 0x30 with the first item in 0x47.
  const plat::TextScreen& s = rec.screens[0];
  EXPECT_EQ(RowText(s, 4, 48, 22), "╔════════════════════╗");
  EXPECT_EQ(RowText(s, 5, 48, 22), "║ Разворот Фигуры    ║");
  EXPECT_EQ(RowText(s, 8, 48, 22), "║▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓║");
  EXPECT_EQ(RowText(s, 15, 48, 22), "║ Ректификация       ║");
  EXPECT_EQ(RowText(s, 16, 48, 22), "╚════════════════════╝");
  // The attribute is checked over the 20 columns inside the frame, which itself is 22 wide and
  // starts at column 48.
  EXPECT_TRUE(RowHasAttr(s, 5, 49, 20, 0x47));
  EXPECT_TRUE(RowHasAttr(s, 6, 49, 20, 0x30));
}

TEST_F(MainLoopTest, TheMenuRemembersItsItemAndRecomputesOnlyAfterEsc) {
  // F4, Down to " Таблица Аспектов", Enter, Esc from its type menu: back in F4 on item 2.
  auto& rec = test::InstallRecorder({Down, Enter, Esc, Esc});
  DispatchKey(program_, F4);
  // One screen for each key: the F4 menu twice, the type menu, then the F4 menu again.
  ASSERT_EQ(rec.screens.size(), 4u);
  EXPECT_EQ(RowText(rec.screens[2], 10, 40, 19), "╔═══ТИП ТАБЛИЦЫ═══╗");
  EXPECT_TRUE(RowHasAttr(rec.screens[2], 10, 40, 19, 0x20));
  EXPECT_TRUE(RowHasAttr(rec.screens[2], 11, 41, 17, 0x4F));
  EXPECT_TRUE(RowHasAttr(rec.screens[2], 12, 41, 17, 0x20));
  EXPECT_TRUE(RowHasAttr(rec.screens[3], 6, 49, 20, 0x47));  // item 2 highlighted again
  plat::ResetConsole();
  // Positions made stale while the menu was open stay until the next visit after an Esc.
  program_.loop.AnalysisChoice = 2;
  MakeStale(1);
  test::InstallRecorder({Esc});
  DispatchKey(program_, F4);
  // The same Esc recomputes when the choice is 0, as in the test before. Here the choice is 2, so
  // the visit counts as a return to the menu and leaves the slot as it is.
  EXPECT_FALSE(Fresh(1));
}

TEST_F(MainLoopTest, TransitMenuShowsElevenRowsWithoutTheHiddenItems) {
  auto& rec = test::InstallRecorder({Esc});
  TransitAnalysisMenu(program_);
  const plat::TextScreen& s = rec.screens[0];
  // The eleven texts must stand in rows 6 to 16 with nothing between them.
  const char* rows[] = {" Перечень транзитных об ектов", " Время транзита", " Аспектирование", " Графика",
                        "-----Разворот Фигуры----------", " Тип Разворота", " Шаг по Времени Транзита",
                        " Шаг по Времени Радикса", " Сканирование", " События периода",
                        " Возвращения"};
  EXPECT_EQ(RowText(s, 5, 40, 32), "╔═════ Транзитный анализ ══════╗");
  for (int i = 0; i < 11; ++i) {
    // The length is taken in code page 866, where a character is one byte and one column: "
    // Графика" has 8 columns but 15 bytes in UTF-8. The other 22 of the 30 columns must then be
    // blank.
    const int len = static_cast<int>(cp866::FromUtf8(rows[i]).size());
    EXPECT_EQ(RowText(s, 6 + i, 41, len), rows[i]) << i;
    EXPECT_EQ(RowText(s, 6 + i, 41 + len, 30 - len), std::string(static_cast<std::size_t>(30 - len), ' ')) << i;
  }
  // The lower frame stands right below the eleventh item, which shows that no further row was
  // drawn.
  EXPECT_EQ(RowText(s, 17, 40, 1), "╚");
  EXPECT_TRUE(RowHasAttr(s, 6, 41, 30, 0x4F));
  EXPECT_TRUE(RowHasAttr(s, 7, 41, 30, 0x20));
}

TEST_F(MainLoopTest, HoffSchemeTwoWithoutHousesIsRefused) {
  // This preset leaves the houses off, which the second scheme cannot do without.
  program_.slots[1].ObjectOn = ObjectPresetRow(kPresetAllPlanets);
  // Down and Enter choose the second scheme, Space answers the message and Esc leaves the menu
  // that comes back.
  auto& rec = test::InstallRecorder({Down, Enter, Space, Esc});
  RunAnalysisItem(program_, 6);
  ASSERT_EQ(rec.screens.size(), 4u);
  const plat::TextScreen& s = rec.screens[2];  // the message waits for its key
  EXPECT_EQ(RowText(s, 11, 30, 20), "╔══════════════════╗");
  EXPECT_EQ(RowText(s, 12, 31, 17), "Необходимы Дома !");
  EXPECT_TRUE(RowHasAttr(s, 12, 30, 20, 0x4E));
  // The refused scheme must not be kept as the choice.
  EXPECT_EQ(program_.loop.HoffChoice, 0);
}

TEST_F(MainLoopTest, HeliocentricTablePutsTheRadixBack) {
  ChartSlot& r = program_.slots[1];
  // Chiron gets a value of its own, so that restoring the switches from some default row would
  // show in the comparison.
  r.ObjectOn[Chiron] = kConjunctionOnly;
  const auto objectOn = r.ObjectOn;
  // Set to true beforehand, so a command that turns it off for the table and does not put it back
  // is caught.
  program_.settings.PlutoFromFile = true;
  plat::PushKeys({Esc});  // leave the chart screen
  HeliocentricTable(program_);
  EXPECT_EQ(r.ObjectOn, objectOn);
  EXPECT_TRUE(program_.settings.PlutoFromFile);
  // The radix is geocentric again: the Earth seen from the Sun is gone.
  EXPECT_NEAR(r.Position[Sun], NormalizeAngle(ComputeSun(r.EpochT).longitude), 1e-9);
}

TEST_F(MainLoopTest, ArabicPointsAndHarmonicsRestoreTheElementHighlighting) {
  // Both items are checked from the same state: the setting is turned on again in each round, so
  // the second does not depend on the first.
  for (int item : {8, 9}) {
    program_.settings.ElementHighlight = true;
    test::InstallRecorder({Esc});
    RunAnalysisItem(program_, item);
    EXPECT_TRUE(program_.settings.ElementHighlight) << item;
    plat::ResetConsole();
  }
}

TEST_F(MainLoopTest, UnfoldTypeIsTheSmallestChosenKind) {
  struct Case {
    unsigned set;
    int kind;
  } cases[] = {{1u << 1, 1}, {(1u << 3) | (1u << 5), 3}, {1u << 8, 8}, {0, 0}, {1u << 0 | 1u << 9, 0}};
  // Bit k stands for kind k, and only kinds 1 to 8 count. Bits 3 and 5 together give 3, while bits
  // 0 and 9 alone give 0, the same as an empty set.
  for (const auto& c : cases) EXPECT_EQ(SmallestUnfoldKind(c.set), c.kind) << c.set;
}

TEST_F(MainLoopTest, DeleteMenuKeepsTheSlotEntriesAndClearsTheWorkArea) {
  // The cursor stands on entry 1: "ОЧИСТИТЬ ТЕКУЩУЮ ЗАПИСЬ" deletes nothing and clears nothing.
  auto& rec = test::InstallRecorder({Enter});
  DispatchKey(program_, Del);
  EXPECT_EQ(RowText(rec.screens[0], 4, 15, 28), "╔══════════════════════════╗");
  EXPECT_EQ(RowText(rec.screens[0], 5, 16, 23), "ОЧИСТИТЬ ТЕКУЩУЮ ЗАПИСЬ");
  EXPECT_TRUE(RowHasAttr(rec.screens[0], 5, 16, 26, 0x47));
  EXPECT_TRUE(RowHasAttr(rec.screens[0], 6, 16, 26, 0x30));
  // The work area still has its start-up fill, so the command left the screen below the menu as it
  // was.
  EXPECT_EQ(plat::Screen().at(10, 10).ch, kStartFill);
  plat::ResetConsole();
  // "ОЧИСТИТЬ ВСЕ ЗАПИСИ": the work area is cleared with 0xB1 in attribute 0.
  test::InstallRecorder({Down, Down, Enter});
  DispatchKey(program_, Del);
  for (int row = 2; row <= 24; ++row) {
    ASSERT_EQ(plat::Screen().at(row, 1).ch, kDeletedFill);
    ASSERT_EQ(plat::Screen().at(row, 80).attr, 0x00);
  }
  // The repainting covers rows 2 to 24, and the status line above must survive it.
  EXPECT_EQ(RowText(1, 1, 3), " F2");
}

TEST_F(MainLoopTest, AltFInvertsTheElementHighlightingAndAltXClearsTheScreen) {
  // The result of DispatchKey tells the loop whether to go on: true for Alt-F and F5, false for
  // Alt-X.
  EXPECT_TRUE(DispatchKey(program_, AltLetterF));
  EXPECT_FALSE(program_.settings.ElementHighlight);
  EXPECT_TRUE(DispatchKey(program_, AltLetterF));
  EXPECT_TRUE(program_.settings.ElementHighlight);
  EXPECT_TRUE(DispatchKey(program_, F5));
  EXPECT_FALSE(DispatchKey(program_, AltX));
  // Alt-X clears the whole screen, status rows included, to blanks in light grey on black.
  for (const auto& cell : plat::Screen().cells) {
    ASSERT_EQ(cell.ch, ' ');
    ASSERT_EQ(cell.attr, 0x07);
  }
}

TEST_F(MainLoopTest, AltF3AndTheTransitGraphicComputeTheSlotTheyShow) {
  MakeStale(1);
  plat::PushKeys({Esc});  // leave the chart screen
  // No F4 comes before this, so the graphic screen must compute the slot itself.
  DispatchKey(program_, AltF(3));
  EXPECT_TRUE(Fresh(1));
  EXPECT_EQ(program_.loop.ViewSlot, 1);
  MakeStale(1);
  // The transit graphic draws on both slots, so both are spoiled again to show that neither result
  // is left from the step before.
  MakeStale(2);
  // Three steps down from the first item reach the fourth, " Графика".
  test::InstallRecorder({Down, Down, Down, Enter, Esc, Esc});  // the chart screen, then the menu
  TransitAnalysisMenu(program_);
  EXPECT_TRUE(Fresh(1));
  EXPECT_TRUE(Fresh(2));
  EXPECT_EQ(program_.loop.ViewSlot, 2);
  EXPECT_EQ(program_.slots[2].Tag, 2);
}

TEST_F(MainLoopTest, F3InvalidatesTheRadixAndRestoresTheStatusLines) {
  // Real-looking values go in first, so that NotComputed below can come only from the command.
  program_.slots[1].Position.fill(10.0);
  auto& rec = test::InstallRecorder({Esc});
  DispatchKey(program_, F3);
  // While the form is open row 25 holds the form's keys and row 1 is blank.
  ASSERT_EQ(rec.screens.size(), 1u);
  EXPECT_EQ(RowText(rec.screens[0], 25, 1, 13), "↑↓-Вверх-Вниз");
  EXPECT_TRUE(RowHasAttr(rec.screens[0], 25, 1, 2, kStatusKeys));
  EXPECT_EQ(RowText(rec.screens[0], 1), std::string(80, ' '));
  EXPECT_TRUE(RowHasAttr(rec.screens[0], 1, 1, 80, kStatusKeys));
  // The form was left with Esc and nothing was typed, yet each position is dropped.
  for (double p : program_.slots[1].Position) ASSERT_EQ(p, NotComputed);
  EXPECT_EQ(RowText(25, 1, 6), "Alt-F3");
  EXPECT_EQ(RowText(1, 1, 3), " F2");
}

TEST_F(MainLoopTest, HoursAndLunarDaysNeedAPlaceInTheRecord) {
  // The three outcomes: no window at all, the message that asks for a place, or the table.
  enum Shown { kNothing, kMessage, kTable };
  struct Case {
    std::string_view record;
    Shown shown;
  } cases[] = {
      {"Петров_Иван 12.3.1973"_cp, kMessage},                       // no place
      {"Петров_Иван 12.3.1973.21:4324(0,0)"_cp, kMessage},
      {"Петров_Иван 12.3.1973.21:4324(55.45,37.35)"_cp, kTable},
      {"Петров_Иван 12.x.1973"_cp, kNothing},                       // does not parse: nothing
      {"", kNothing},
  };
  for (const auto& c : cases) {
    // Planetary hours and lunar days have the same demands on the record, so each one is run
    // through both.
    for (bool hours : {true, false}) {
      auto& rec = test::InstallRecorder({Esc});
      HoursOrLunarDays(program_, c.record, hours);
      // A record that does not parse returns without reading a key, so nothing is recorded. The
      // message and the table each wait once. A place of 0,0 counts as none.
      ASSERT_EQ(rec.screens.size(), c.shown == kNothing ? 0u : 1u) << cp866::ToUtf8(c.record);
      if (c.shown == kMessage) {
        EXPECT_EQ(RowText(rec.screens[0], 11, 26, 36), "Необходимо задать координаты места !");
        EXPECT_TRUE(RowHasAttr(rec.screens[0], 10, 25, 39, 0x4F));
      }
      if (c.shown == kTable) {
        EXPECT_NE(RowText(rec.screens[0], 3, 1, 80).find(hours ? "ПЛАНЕТАРНЫЕ ЧАСЫ" : "ЛУННЫЕ ДНИ"), std::string::npos);
      }
      // Where nothing was shown the Esc is still waiting, and it would answer the next case.
      plat::ResetConsole();
    }
  }
}

TEST(FreeMemoryText, FourColumnsWithTheUnit) {
  // The figure keeps to three digits and a unit: 999K stays, 1000K becomes 1M, and 1500M becomes
  // 1G. A negative count is shown as 0K, and 2 to the power of 50 bytes, which is 1048576G, is
  // held at 999G.
  struct Case {
    long long bytes;
    const char* text;
  } cases[] = {{0, "  0K"}, {1023, "  0K"}, {2048, "  2K"}, {-5, "  0K"}, {999LL * 1024, "999K"},
               {1000LL * 1024, "  1M"}, {1500LL << 20, "  1G"}, {24LL << 30, " 24G"}, {1LL << 50, "999G"}};
  for (const auto& c : cases) EXPECT_EQ(FreeMemoryText(c.bytes), c.text) << c.bytes;
}

TEST(ReportFileName, CutsTheNameToEightDotThreeWithoutAnyDirectory) {
  // The directory or drive goes first and the cut to eight and three comes after it. In the other
  // order directory\abcdefghij would be named after its directory. The ending .inf is added to
  // what is left, so evil.txt becomes evil.txt.inf.
  struct Case {
    std::string_view name, file;
  } cases[] = {
      {"Петров_Иван"_cp, "Петров_И.inf"_cp},
      {"abc", "abc.inf"},
      {"abcdefghij.klmnop", "abcdefgh.klm.inf"},
      // Directory and drive parts never lead the report out of its directory.
      {"directory\\abcdefghij", "abcdefgh.inf"},
      {"a.b/c", "c.inf"},
      {"../../x", "x.inf"},
      {"..\\..\\x", "x.inf"},
      {"C:x", "x.inf"},
      {"c:\\tmp\\evil.txt", "evil.txt.inf"},
      {"/etc/passwd", "passwd.inf"},
  };
  // The expected name is wrapped in an optional because the function returns an empty one for a
  // name it refuses.
  for (const auto& c : cases) EXPECT_EQ(ReportFileName(c.name), std::optional<std::string>(c.file)) << c.name;
  // Nothing usable is left: the report is refused.
  for (std::string_view name : {"", "..", ".", "x/", "../..", "C:", "a\\"})
    EXPECT_EQ(ReportFileName(name), std::nullopt) << name;
}

}  // namespace
}  // namespace nv::shell
