// The terminal painter: what it sends makes the terminal show the screen, and a frame that
// changes little sends little (the running clock of the main screen above all).
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "platform/files/cp866.h"
#include "platform/text_screen.h"
#include "platform/tty/tty_paint.h"
#include "tests/platform/tty/tty_terminal_model.h"

namespace nv::plat {
namespace {

using testing::AnsiOfPc;
using testing::TerminalModel;

// Whether the model terminal shows the grid at (top, left) (from 1).
::testing::AssertionResult Shows(const TerminalModel& term, const TermGrid& g, int top = 1, int left = 1) {
  for (int r = 0; r < g.height; ++r)
    for (int c = 0; c < g.width; ++c) {
      const auto& want = g.at(r, c);
      const auto& got = term.at(top - 1 + r, left - 1 + c);
      bool blank = want.ch == U' ' || want.ch == 0x00A0;  // a blank's foreground does not show
      if (got.ch != want.ch || got.bg != AnsiOfPc(want.bg) || (!blank && got.fg != AnsiOfPc(want.fg)))
        return ::testing::AssertionFailure() << "cell row " << r + 1 << " col " << c + 1 << ": U+" << std::hex
                                             << static_cast<unsigned>(got.ch) << " fg " << got.fg << " bg " << got.bg
                                             << ", want U+" << static_cast<unsigned>(want.ch);
    }
  return ::testing::AssertionSuccess();
}

TextScreen MainScreenLike() {
  TextScreen s;
  for (auto& c : s.cells) c = {0xB2, 0x00};
  for (int col = 1; col <= kCols; ++col) {
    s.at(1, col) = {' ', 0x70};
    s.at(kRows, col) = {' ', 0x70};
  }
  std::string_view title = " F2-Включение  F3-Дата F4-Анализ"_cp;
  for (std::size_t i = 0; i < title.size(); ++i)
    s.at(1, 1 + static_cast<int>(i)) = {static_cast<std::uint8_t>(title[i]), static_cast<std::uint8_t>(i < 3 ? 0x74 : 0x70)};
  s.at(10, 10) = {0xC9, 0x1F};  // ╔
  s.at(10, 11) = {0xCD, 0x1F};  // ═
  return s;
}

void WriteClock(TextScreen& s, int seconds) {
  char text[64];
  std::snprintf(text, sizeof text, " 2026 г 12 мec 22 д - 17 ч. %02d мин. %02d с.  ", seconds / 60 % 60, seconds % 60);
  std::string cp = cp866::FromUtf8(text);
  for (std::size_t i = 0; i < cp.size() && i < 40; ++i)
    s.at(2, 31 + static_cast<int>(i)) = {static_cast<std::uint8_t>(cp[i]), 0x00};
}

TEST(TtyPaint, TheFirstFrameShowsTheWholeScreenAndAnUnchangedFrameSendsNothing) {
  TextScreen s = MainScreenLike();
  TtyPainter p;
  TerminalModel term(100, 30);
  term.Feed(p.Paint(GridOfText(s), 3, 11));
  EXPECT_TRUE(Shows(term, GridOfText(s), 3, 11));
  EXPECT_FALSE(term.cursorVisible());
  EXPECT_EQ(term.at(2, 10).ch, U' ');  // the frame of a larger terminal stays blank
  EXPECT_EQ(p.Paint(GridOfText(s), 3, 11), "");
}

TEST(TtyPaint, TheRunningClockSendsOnlyItsChangedCells) {
  TextScreen s = MainScreenLike();
  for (auto& c : s.cells) c.attr = 0x1E;  // visible clock cells: colours matter
  WriteClock(s, 0);
  TtyPainter p;
  TerminalModel term(80, 25);
  term.Feed(p.Paint(GridOfText(s), 1, 1));
  std::size_t bytes = 0;
  // One minute of the main screen's wait: the clock is written every 10 ms and the screen
  // presented after each write.
  for (int tenMs = 1; tenMs <= 6000; ++tenMs) {
    WriteClock(s, tenMs / 100);
    std::string out = p.Paint(GridOfText(s), 1, 1);
    bytes += out.size();
    term.Feed(out);
  }
  EXPECT_TRUE(Shows(term, GridOfText(s)));
  EXPECT_LT(bytes / 60, 30u) << bytes << " bytes in a minute";
  EXPECT_GT(bytes, 60u * 5);  // each second's new digit did go out
}

TEST(TtyPaint, RandomChangesLeaveTheTerminalShowingTheScreen) {
  std::mt19937 rng(866);
  TextScreen s = MainScreenLike();
  TtyPainter p;
  TerminalModel term(90, 27);
  term.Feed(p.Paint(GridOfText(s), 2, 5));
  for (int frame = 0; frame < 300; ++frame) {
    int changes = static_cast<int>(rng() % 40);
    for (int k = 0; k < changes; ++k) {
      int row = 1 + static_cast<int>(rng() % kRows), col = 1 + static_cast<int>(rng() % kCols);
      int run = 1 + static_cast<int>(rng() % 12);
      auto ch = static_cast<std::uint8_t>(rng() % 256), attr = static_cast<std::uint8_t>(rng() % 256);
      for (int i = 0; i < run && col + i <= kCols; ++i) s.at(row, col + i) = {ch, attr};
    }
    bool cursor = frame % 3 == 0;
    int crow = 1 + frame % kRows, ccol = 1 + (frame * 7) % kCols;
    term.Feed(p.Paint(GridOfText(s), 2, 5, cursor, crow, ccol));
    ASSERT_TRUE(Shows(term, GridOfText(s), 2, 5)) << "frame " << frame;
    ASSERT_EQ(term.cursorVisible(), cursor) << "frame " << frame;
    if (cursor) {
      EXPECT_EQ(term.cursorRow(), 2 - 1 + crow - 1);
      EXPECT_EQ(term.cursorCol(), 5 - 1 + ccol - 1);
    }
  }
}

TEST(TtyPaint, InvalidateRedrawsEverythingAfterTheTerminalWasCleared) {
  TextScreen s = MainScreenLike();
  TtyPainter p;
  TerminalModel term(80, 25);
  term.Feed(p.Paint(GridOfText(s), 1, 1));
  term.Feed("\x1b[2J");  // a resize or a graphics picture wiped it
  p.Invalidate();
  std::string out = p.Paint(GridOfText(s), 1, 1);
  EXPECT_GT(out.size(), 2000u);
  term.Feed(out);
  EXPECT_TRUE(Shows(term, GridOfText(s)));
}

TEST(TtyPaint, AttributesBecomeSixteenColours) {
  struct Case {
    std::uint8_t attr;
    const char* sgr;
  };
  const Case cases[] = {
      {0x07, "\x1b[0;37;40m"},   // grey on black
      {0x1E, "\x1b[0;93;44m"},   // yellow on blue
      {0x4F, "\x1b[0;97;41m"},   // white on red
      {0x74, "\x1b[0;31;47m"},   // red on grey (the status lines' keys)
      {0x36, "\x1b[0;33;46m"},   // brown on cyan
      {0x8F, "\x1b[0;97;100m"},  // the blink bit shows as a bright background
  };
  for (const auto& c : cases) EXPECT_EQ(SgrOf(c.attr & 15, static_cast<std::uint8_t>(c.attr >> 4)), c.sgr);
  // The exact EGA colours: brown is brown (0xAA5500), not the terminal's dark yellow.
  EXPECT_EQ(SgrOf(6, 1, ColourMode::Rgb), "\x1b[0;38;2;170;85;0;48;2;0;0;170m");
  EXPECT_EQ(SgrOf(15, 8, ColourMode::Rgb), "\x1b[0;38;2;255;255;255;48;2;85;85;85m");
}

TEST(TtyPaint, CodePageGlyphsGoOutAsUnicode) {
  TextScreen s;
  const std::uint8_t bytes[] = {0x10, 0x18, 0xB0, 0xC4, 0xC9, 0x8F, 0xE0, 0xF8, 0x01};
  const char32_t want[] = {U'►', U'↑', U'░', U'─', U'╔', U'П', U'р', U'°', U'☺'};
  for (int i = 0; i < 9; ++i) s.at(5, 1 + i) = {bytes[i], 0x07};
  TtyPainter p;
  TerminalModel term(80, 25);
  term.Feed(p.Paint(GridOfText(s), 1, 1));
  for (int i = 0; i < 9; ++i) EXPECT_EQ(term.at(4, i).ch, want[i]) << i;
}

}  // namespace
}  // namespace nv::plat
