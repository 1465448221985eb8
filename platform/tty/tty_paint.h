// Painting a grid of coloured character cells onto an xterm-compatible terminal: only the
// cells that changed since the last picture are sent, with the cursor moved and the colours
// switched only where needed. Pure: grids in, bytes out (the terminal front end writes them).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/graph/framebuffer.h"
#include "platform/text_screen.h"

namespace nv::plat {

// The right half of a character the terminal shows two cells wide (in the cell left of it).
inline constexpr char32_t kWideTail = 0x110000;
// Whether terminals show the character two cells wide (the zodiac signs, which are emoji).
bool WideInTerminal(char32_t c);

// One character cell as the terminal shows it: a Unicode character in PC colours 0..15.
struct TermCell {
  char32_t ch = U' ';
  std::uint8_t fg = 7;
  std::uint8_t bg = 0;
  friend bool operator==(const TermCell&, const TermCell&) = default;
};

struct TermGrid {
  int width = 0;
  int height = 0;
  std::vector<TermCell> cells;  // row after row
  TermGrid() = default;
  TermGrid(int w, int h) : width(w), height(h), cells(static_cast<std::size_t>(w * h)) {}
  TermCell& at(int row, int col) { return cells[static_cast<std::size_t>(row * width + col)]; }
  const TermCell& at(int row, int col) const { return cells[static_cast<std::size_t>(row * width + col)]; }
};

// The text screen as terminal cells: CP866 through the code page's Unicode glyphs, the
// attribute's low nibble as the foreground and its high nibble (blink bit = bright) as the
// background.
TermGrid GridOfText(const TextScreen& screen);

// How colours are sent: the terminal's 16 colours, or the exact EGA colours as 24-bit RGB
// (for terminals whose 16-colour palette shows brown as yellow and the like).
enum class ColourMode { Sixteen, Rgb };

// SGR that selects PC colours fg and bg: 16-colour codes 30-37/90-97 and 40-47/100-107, or
// 38;2;r;g;b and 48;2;r;g;b with the EGA palette.
std::string SgrOf(std::uint8_t fg, std::uint8_t bg, ColourMode mode = ColourMode::Sixteen);

class TtyPainter {
 public:
  explicit TtyPainter(ColourMode mode = ColourMode::Sixteen) : mode_(mode) {}
  // The next Paint clears the terminal and sends every cell (start, resize, after graphics).
  void Invalidate() { valid_ = false; }
  // The bytes that turn the last painted grid into `grid`, its top-left cell at terminal
  // row `top`, column `left` (from 1). Cursor: shown at (cursorRow, cursorCol) of the grid
  // (from 1) when cursorVisible, hidden otherwise. Nothing when nothing changed.
  std::string Paint(const TermGrid& grid, int top, int left, bool cursorVisible = false, int cursorRow = 1,
                    int cursorCol = 1);

 private:
  ColourMode mode_;
  bool valid_ = false;
  TermGrid shadow_;
  int top_ = 1, left_ = 1;
  bool cursorShown_ = false;
  int cursorRow_ = 0, cursorCol_ = 0;
  int sgrFg_ = -1, sgrBg_ = -1;  // the colours the terminal writes in; -1 unknown
};

}  // namespace nv::plat
