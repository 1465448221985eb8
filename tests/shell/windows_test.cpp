// The loop's own windows: the key wait with its clock and blanking, the help screen, the
// aspecting window, the start-up notice.
#include <gtest/gtest.h>

#include "platform/clock.h"
#include "platform/console.h"
#include "platform/files/cp866.h"
#include "platform/keys.h"
#include "platform/text_screen.h"
#include "screen_recorder.h"
#include "settings/settings.h"
#include "shell/aspecting_window.h"
#include "shell/help_screen.h"
#include "shell/key_clock.h"
#include "shell/program.h"
#include "shell/startup_notice.h"
#include "shell_fixture.h"

namespace nv::shell {
namespace {

using namespace key;
using test::NoKeys;
using test::RowHasAttr;
using test::RowText;

class WindowsTest : public test::ShellTest {};

std::vector<std::uint16_t> Join(std::vector<std::uint16_t> a, const std::vector<std::uint16_t>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST_F(WindowsTest, ClockTextFollowsTheDateAndTimePictures) {
  EXPECT_EQ(cp866::ToUtf8(ClockText({2026, 3, 1, 9, 5, 7, 0})), " 2026 г 03 мec 01 д - 09 ч. 05 мин. 07 с");
  EXPECT_EQ(ClockText({987, 12, 31, 23, 59, 59, 0}).size(), 40u);
}

TEST_F(WindowsTest, TheClockRunsWhileTheKeyIsAwaitedAndKeepsTheAttributes) {
  plat::FixClock({2026, 3, 1, 9, 0, 0, 37}, true);  // 370 ms into a second; 12:00 in Moscow
  plat::FillRect(1, 2, 80, 2, 0xB2, 0x1E);
  auto& rec = test::InstallRecorder(Join(NoKeys(2), {key::Typed(U'z')}));
  EXPECT_EQ(ReadKeyWithClock(), key::Typed(U'z'));
  // The first wait lasts to the next second, each later one a whole second: two waits, 1.63
  // seconds later, with the clock written at each change of its second.
  EXPECT_EQ(rec.waits, 2);
  EXPECT_EQ(plat::UtcNow(), (plat::DateTime{2026, 3, 1, 9, 0, 2, 0}));
  EXPECT_EQ(plat::LocalNow(), (plat::DateTime{2026, 3, 1, 12, 0, 2, 0}));
  EXPECT_EQ(RowText(rec.screens[0], 2, 31, 40), " 2026 г 03 мec 01 д - 12 ч. 00 мин. 02 с");
  EXPECT_EQ(RowText(rec.screens[0], 2, 30, 1), "▓");
  EXPECT_EQ(RowText(rec.screens[0], 2, 71, 1), "▓");
  EXPECT_TRUE(RowHasAttr(rec.screens[0], 2, 1, 80, 0x1E));
}

TEST_F(WindowsTest, OverTheBlackWorkAreaTheClockIsStillVisible) {
  plat::FillRect(1, 2, 80, 2, 0xB2, 0x00);
  auto& rec = test::InstallRecorder({key::Typed(U'z')});
  EXPECT_EQ(ReadKeyWithClock(), key::Typed(U'z'));
  EXPECT_TRUE(RowHasAttr(rec.screens[0], 2, 31, 40, kVisibleClockAttr));
  EXPECT_TRUE(RowHasAttr(rec.screens[0], 2, 1, 30, 0x00));
  EXPECT_TRUE(RowHasAttr(rec.screens[0], 2, 71, 10, 0x00));
}

TEST_F(WindowsTest, AHundredSecondsWithoutAKeyBlankTheScreenOnce) {
  plat::FillRect(1, 1, 80, 25, 'q', 0x1E);
  // 100 waits of a second blank the screen; the key that wakes it only restores it; 100 more
  // do not blank it again in the same call.
  auto& rec = test::InstallRecorder(Join(Join(Join(NoKeys(100), {key::Typed(U'w')}), NoKeys(100)), {key::Typed(U'z')}));
  EXPECT_EQ(ReadKeyWithClock(), key::Typed(U'z'));
  ASSERT_EQ(rec.screens.size(), 2u);
  for (const auto& cell : rec.screens[0].cells) {
    ASSERT_EQ(cell.ch, ' ');
    ASSERT_EQ(cell.attr, kBlankAttr);
  }
  EXPECT_EQ(RowText(rec.screens[1], 1, 1, 3), "qqq");
  EXPECT_EQ(RowText(rec.screens[1], 2, 31, 8), " 2026 г ");
  EXPECT_EQ(rec.screens[1].at(25, 80).attr, 0x1E);
  // 99 seconds are not enough.
  plat::FillRect(1, 1, 80, 25, 'q', 0x1E);
  auto& shorter = test::InstallRecorder(Join(NoKeys(99), {key::Typed(U'z')}));
  EXPECT_EQ(ReadKeyWithClock(), key::Typed(U'z'));
  ASSERT_EQ(shorter.screens.size(), 1u);
  EXPECT_EQ(RowText(shorter.screens[0], 1, 1, 3), "qqq");
}

TEST_F(WindowsTest, HelpScreenShowsItsLinesUntilEsc) {
  plat::FillRect(1, 1, 80, 25, 'q', 0x07);
  const plat::TextScreen before = plat::Screen();
  auto& rec = test::InstallRecorder({Enter, F1, Esc});
  HelpScreen();
  ASSERT_EQ(rec.screens.size(), 3u);  // Enter and F1 do not close it
  const plat::TextScreen& s = rec.screens[0];
  EXPECT_EQ(RowText(s, 1, 1, 80),
            "╔════════════════Астрологический процессор NUVESTRA версия 3.0═════════════════╗");
  EXPECT_EQ(s.at(1, 18).attr, 0x1F);
  EXPECT_EQ(s.at(1, 2).attr, 0x1E);
  struct Line {
    int row, col;
    std::uint8_t attr;
    const char* start;
  } lines[] = {
      {2, 5, 0x1E, "F3     - Задание  даты,времени"},
      {6, 3, 0x1B, "(В графическом режиме: S-картинки карты в PNG, SVG и PDF"},
      {7, 2, 0x1B, "F1-Листание в окне положений радикальных обектов"},
      {14, 25, 0x1F, "РАБОТА С БАЗАМИ ДАННЫХ:"},
      {18, 5, 0x1E, "↑↓     - Перемещение"},
      {24, 5, 0x1E, "\"H\"-Планетарные часы \"L\"-Лунные дни \"P\"-Разница во времени"},
  };
  for (const auto& l : lines) {
    const int len = static_cast<int>(cp866::FromUtf8(l.start).size());
    EXPECT_EQ(RowText(s, l.row, l.col, len), l.start) << l.row;
    EXPECT_TRUE(RowHasAttr(s, l.row, l.col, len, l.attr)) << l.row;
    EXPECT_EQ(s.at(l.row, l.col - 1).ch, l.col == 2 ? 0xBA : ' ') << l.row;
  }
  EXPECT_EQ(plat::Screen().cells, before.cells);
  plat::ResetConsole();
  plat::SimulateSaveFailures(1);
  HelpScreen();  // no screen to save: nothing, and no key read
}

TEST_F(WindowsTest, AspectingWindowTogglesItsThreeSwitches) {
  auto& rec = test::InstallRecorder({AltF(1), AltF(2), AltF(3), AltF(3), F1, Esc});
  AspectingWindow(program_.settings);
  ASSERT_EQ(rec.screens.size(), 6u);
  const plat::TextScreen& s = rec.screens[0];
  EXPECT_EQ(RowText(s, 7, 20, 32), "╔═══════ АСПЕКТИРОВАНИЕ ═══════╗");
  EXPECT_EQ(s.at(7, 20).attr, 0x30);
  EXPECT_TRUE(RowHasAttr(s, 7, 28, 16, 0x3F));
  EXPECT_EQ(RowText(s, 8, 21, 30), "Транзит_Транзит - ДА  (Alt-F1)");
  EXPECT_EQ(RowText(s, 9, 21, 30), "Радикс_ Радикс  - НЕТ (Alt-F2)");
  EXPECT_EQ(RowText(s, 10, 21, 30), "Транзит_ Радикс - ДА  (Alt-F3)");
  EXPECT_TRUE(RowHasAttr(s, 8, 21, 30, 0x4F));
  EXPECT_TRUE(RowHasAttr(s, 9, 21, 30, 0x31));
  EXPECT_EQ(RowText(s, 11, 20, 1), "╚");
  // After Alt-F1 and Alt-F2.
  EXPECT_EQ(RowText(rec.screens[2], 8, 21, 30), "Транзит_Транзит - НЕТ (Alt-F1)");
  EXPECT_TRUE(RowHasAttr(rec.screens[2], 8, 21, 30, 0x31));
  EXPECT_EQ(RowText(rec.screens[2], 9, 21, 30), "Радикс_ Радикс  - ДА  (Alt-F2)");
  EXPECT_TRUE(RowHasAttr(rec.screens[2], 9, 21, 30, 0x4F));
  EXPECT_FALSE(program_.settings.TransitTransit);
  EXPECT_TRUE(program_.settings.RadixRadix);
  EXPECT_TRUE(program_.settings.TransitRadix);  // inverted twice
  plat::ResetConsole();
  plat::SimulateSaveFailures(1);
  AspectingWindow(program_.settings);  // no screen to save: nothing, and no key read
  EXPECT_FALSE(program_.settings.TransitTransit);
}

TEST_F(WindowsTest, StartupNoticeIsFourLinesInItsBox) {
  auto& rec = test::InstallRecorder({Space});
  ShowStartupNotice();
  const plat::TextScreen& s = rec.screens[0];
  EXPECT_EQ(RowText(s, 8, 25, 1), "╔");
  EXPECT_NE(RowText(s, 8, 25, 80 - 24).find("════════════ v.3.00 "), std::string::npos);
  EXPECT_EQ(RowText(s, 13, 25, 1), "║");  // four lines and the margin row
  EXPECT_EQ(RowText(s, 14, 25, 1), "╚");
  EXPECT_TRUE(RowHasAttr(s, 9, 25, 10, 0x1F));
  EXPECT_NE(RowText(s, 9, 26, 50).find("NUVESTRA"), std::string::npos);
}

}  // namespace
}  // namespace nv::shell
