// The changed-cells painter of the terminal front end.
#include "platform/tty/tty_paint.h"

#include "platform/files/cp866.h"

namespace nv::plat {

namespace {

// ANSI colour number (0 black, 1 red, 2 green, 3 yellow, 4 blue, 5 magenta, 6 cyan, 7 white)
// of each PC colour (0 black, 1 blue, 2 green, 3 cyan, 4 red, 5 magenta, 6 brown, 7 grey);
// PC colours 8..15 are the bright forms of 0..7.
constexpr int kAnsiOfPc[8] = {0, 4, 2, 6, 1, 5, 3, 7};

bool Blank(char32_t c) { return c == U' ' || c == 0x00A0; }

// Whether the terminal shows the two cells alike (a blank's foreground does not show).
bool LooksSame(const TermCell& a, const TermCell& b) {
  return a.ch == b.ch && a.bg == b.bg && (a.fg == b.fg || Blank(a.ch));
}

std::size_t Utf8Size(char32_t c) { return c < 0x80 ? 1 : c < 0x800 ? 2 : 3; }

// The symbols of U+2600..U+26FF (☺ ♥ ♪ ☼ ...) may be drawn two cells wide by terminals that
// take them for emoji: after one, the cursor is placed again rather than trusted.
bool MayBeWide(char32_t c) { return c >= 0x2600 && c <= 0x26FF; }

void AppendCursorTo(std::string& out, int row, int col) {
  out += "\x1b[" + std::to_string(row) + ";" + std::to_string(col) + "H";
}

}  // namespace

bool WideInTerminal(char32_t c) { return c >= U'♈' && c <= U'♓'; }

TermGrid GridOfText(const TextScreen& screen) {
  TermGrid g(kCols, kRows);
  for (int r = 0; r < kRows; ++r)
    for (int c = 0; c < kCols; ++c) {
      const Cell& cell = screen.at(r + 1, c + 1);
      g.at(r, c) = {cp866::kToUnicode[cell.ch], static_cast<std::uint8_t>(cell.attr & 0x0F),
                    static_cast<std::uint8_t>(cell.attr >> 4)};
    }
  return g;
}

std::string SgrOf(std::uint8_t fg, std::uint8_t bg, ColourMode mode) {
  if (mode == ColourMode::Rgb) {
    auto rgb = [](std::uint8_t c) {
      std::uint32_t v = kEgaPalette[c & 15];
      return std::to_string(v >> 16) + ";" + std::to_string((v >> 8) & 0xFF) + ";" + std::to_string(v & 0xFF);
    };
    return "\x1b[0;38;2;" + rgb(fg) + ";48;2;" + rgb(bg) + "m";
  }
  int f = (fg & 8 ? 90 : 30) + kAnsiOfPc[fg & 7];
  int b = (bg & 8 ? 100 : 40) + kAnsiOfPc[bg & 7];
  // The leading 0 clears bold, underline and the like that something else may have left on.
  return "\x1b[0;" + std::to_string(f) + ";" + std::to_string(b) + "m";
}

std::string TtyPainter::Paint(const TermGrid& grid, int top, int left, bool cursorVisible, int cursorRow,
                              int cursorCol) {
  std::string out;
  if (!valid_ || grid.width != shadow_.width || grid.height != shadow_.height || top != top_ || left != left_) {
    out += "\x1b[0m\x1b[?25l\x1b[2J";  // clear in the terminal's own colours, no cursor
    shadow_ = TermGrid(grid.width, grid.height);
    for (auto& c : shadow_.cells) c.ch = 0xFFFF;  // matches nothing: every cell is sent
    top_ = top;
    left_ = left;
    sgrFg_ = sgrBg_ = -1;
    cursorShown_ = false;
    cursorRow_ = cursorCol_ = 0;
    valid_ = true;
  }
  // Where the terminal's cursor stands (grid coordinates), -1 when not known.
  int atRow = -1, atCol = -1;
  // A cursor move costs about this many bytes; shorter gaps are bridged by rewriting the
  // unchanged cells in between when they need no change of colour.
  constexpr std::size_t kCursorMoveBytes = 8;
  auto needsSgr = [&](const TermCell& c) {
    return c.bg != sgrBg_ || (c.fg != sgrFg_ && !Blank(c.ch));
  };
  auto sgrFor = [&](const TermCell& cell) {
    if (needsSgr(cell)) {
      out += SgrOf(cell.fg, cell.bg, mode_);
      sgrFg_ = cell.fg;
      sgrBg_ = cell.bg;
    }
  };
  auto writeCell = [&](int r, int c) {
    const TermCell& cell = grid.at(r, c);
    sgrFor(cell);
    if (WideInTerminal(cell.ch) && c + 1 < grid.width) {
      // A blank in the right half first, for a terminal that shows the character narrow; the
      // wide character then covers it.
      AppendCursorTo(out, top_ + r, left_ + c + 1);
      out += ' ';
      AppendCursorTo(out, top_ + r, left_ + c);
      cp866::AppendUtf8(out, cell.ch);
      shadow_.at(r, c) = cell;
      shadow_.at(r, c + 1) = grid.at(r, c + 1);
      atRow = atCol = -1;
      return;
    }
    cp866::AppendUtf8(out, cell.ch == kWideTail ? U' ' : cell.ch);
    shadow_.at(r, c) = cell;
    atCol = c + 1;
    // At the last column the cursor stays (autowrap is off); after a symbol that may be
    // drawn wide its place is not sure.
    if (atCol >= grid.width || MayBeWide(cell.ch)) atRow = atCol = -1;
  };
  for (int r = 0; r < grid.height; ++r) {
    for (int c = 0; c < grid.width; ++c) {
      // A wide character and its right half are sent together, from the left half.
      const bool wideHere = WideInTerminal(grid.at(r, c).ch) && c + 1 < grid.width;
      if (grid.at(r, c).ch == kWideTail && c > 0 && WideInTerminal(grid.at(r, c - 1).ch)) continue;
      if (LooksSame(grid.at(r, c), shadow_.at(r, c)) &&
          (!wideHere || LooksSame(grid.at(r, c + 1), shadow_.at(r, c + 1))))
        continue;
      bool bridged = false;
      if (atRow == r && atCol >= 0 && atCol < c) {
        std::size_t bytes = 0;
        bool plain = true;
        for (int k = atCol; k < c && plain; ++k) {
          const TermCell& between = grid.at(r, k);
          plain = !needsSgr(between) && !MayBeWide(between.ch) && between.ch != kWideTail;
          bytes += Utf8Size(between.ch);
        }
        if (plain && bytes < kCursorMoveBytes) {
          for (int k = atCol; k < c; ++k) writeCell(r, k);
          bridged = atRow == r && atCol == c;
        }
      }
      if (!bridged && !(atRow == r && atCol == c)) AppendCursorTo(out, top_ + r, left_ + c);
      atRow = r;
      atCol = c;
      writeCell(r, c);
      if (atCol >= 0) atRow = r;
    }
  }
  // The cursor: shown where the program put it, hidden otherwise.
  bool moved = !out.empty();
  if (cursorVisible) {
    if (moved || !cursorShown_ || cursorRow != cursorRow_ || cursorCol != cursorCol_) {
      AppendCursorTo(out, top_ + cursorRow - 1, left_ + cursorCol - 1);
      if (!cursorShown_) out += "\x1b[?25h";
    }
  } else if (cursorShown_) {
    out += "\x1b[?25l";
  }
  cursorShown_ = cursorVisible;
  cursorRow_ = cursorRow;
  cursorCol_ = cursorCol;
  return out;
}

}  // namespace nv::plat
