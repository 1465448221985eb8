// The record of what the graphics screen shows as characters: every text written with
// OutTextXY and every glyph image that names its symbol leaves a mark with its place, its
// characters, its magnification and the pixels it set; a flood fill with a hatch pattern
// leaves a mark of its area. A front end that shows the screen as
// terminal text uses the marks whose pixels are still on the screen (a window cleared over
// a label hides the label's mark; the picture put back when the window closes shows it again).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace nv::plat {

struct GraphMark {
  int x = 0, y = 0;           // top-left pixel of the first character
  int width = 0, height = 0;  // pixels covered
  int size = 1;               // magnification: a character is 8·size pixels wide
  bool symbol = false;        // a glyph: `text` holds its symbol, centred in the rectangle
  // A hatched fill (no text): `inkAt` are its pixels, those of them still as filled show
  // the area in `areaColour`.
  bool area = false;
  std::uint8_t areaColour = 0;
  std::u32string text;        // the characters as Unicode
  std::u32string note;        // a glyph's words beside it (an object's degree in its sign)
  std::vector<std::uint32_t> inkAt;     // framebuffer offsets of the pixels the mark set
  std::vector<std::uint8_t> inkColour;  // their colours right after drawing
};

class GraphRecord {
 public:
  // Most marks kept; beyond it the marks no longer on the screen go first, then those a later
  // mark covers, then the oldest.
  static constexpr std::size_t kMaxMarks = 4096;

  // Adds a mark drawn on `pixels`; a mark of the same rectangle is replaced.
  void Add(GraphMark mark, const std::vector<std::uint8_t>& pixels);
  // Takes away a mark of the same rectangle, characters and pixels as `like` whose pixels had
  // the colours `before` (it was on the screen when `like` was drawn over it); true when there
  // was one. Drawing a glyph exclusive-or over itself erases it.
  bool RemoveCovered(const GraphMark& like, const std::vector<std::uint8_t>& before);
  void Clear() { marks_.clear(); }
  const std::vector<GraphMark>& Marks() const { return marks_; }

 private:
  std::vector<GraphMark> marks_;
};

// Whether every pixel the mark set still has the colour it was given.
bool MarkShown(const GraphMark& mark, const std::vector<std::uint8_t>& pixels);
// Whether at least half of them do: a glyph that lines were drawn across is still there.
bool MarkMostlyShown(const GraphMark& mark, const std::vector<std::uint8_t>& pixels);
// The colour most of the mark's pixels have (the text's or the glyph's colour).
std::uint8_t MarkColour(const GraphMark& mark);

}  // namespace nv::plat
