// Terminal text of the graphics screen.
#include "platform/tty/tty_text_picture.h"

#include <algorithm>
#include <array>

namespace nv::plat {

namespace {

constexpr char32_t kBrailleBlank = 0x2800;
constexpr int kFontWidth = 8;  // pixels of a character at text size 1
constexpr char32_t kUpperHalf = U'▀';
// Braille dots by column and row: dots 1 2 3 7 down the left column, 4 5 6 8 down the right.
constexpr std::array<std::array<std::uint8_t, 4>, 2> kDotBit = {{{0x01, 0x02, 0x04, 0x40}, {0x08, 0x10, 0x20, 0x80}}};
// A half of a cell counts as one colour area when this share of its pixels has that colour.
constexpr int kAreaPercent = 70;
// A cell is shaded when this share of its pixels belongs to hatched areas.
constexpr int kHatchPercent = 50;
constexpr char32_t kShade = U'░';
constexpr std::uint8_t kHatchGround = 0;  // the colour between a hatch's strokes
constexpr std::uint8_t kNoStroke = 0, kStrokeKept = 1, kStrokeGone = 2;

using Histogram = std::array<int, 16>;

int Majority(const Histogram& h) { return static_cast<int>(std::max_element(h.begin(), h.end()) - h.begin()); }

struct Box {
  int x0, y0, x1, y1;
};

class Painter {
 public:
  Painter(const Framebuffer& fb, int cols, int rows)
      : fb_(fb), cols_(cols), rows_(rows), grid_(cols, rows), consumed_(fb.pixels.size(), 0),
        areaOf_(fb.pixels.size(), 0), stroke_(fb.pixels.size(), kNoStroke),
        cellBg_(static_cast<std::size_t>(cols * rows), 0) {}

  TermGrid Run() {
    std::vector<const GraphMark*> shown;
    for (const GraphMark& m : fb_.record.Marks()) {
      if (m.area) {
        for (std::size_t i = 0; i < m.inkAt.size(); ++i) {
          const auto at = m.inkAt[i];
          if (at >= fb_.pixels.size()) break;
          const bool intact = fb_.pixels[at] == m.inkColour[i];
          areaOf_[at] = intact ? static_cast<std::uint8_t>(m.areaColour + 1) : 0;
          stroke_[at] = m.inkColour[i] == 0 ? kNoStroke : intact ? kStrokeKept : kStrokeGone;
        }
        continue;
      }
      // A glyph that lines were drawn across still stands; a text must be whole.
      if (m.symbol ? MarkMostlyShown(m, fb_.pixels) : MarkShown(m, fb_.pixels)) {
        shown.push_back(&m);
        for (auto at : m.inkAt) consumed_[at] = 1;
      }
    }
    Histogram all{};
    for (auto p : fb_.pixels) ++all[p & 15];
    background_ = static_cast<std::uint8_t>(Majority(all));
    for (int r = 0; r < rows_; ++r)
      for (int c = 0; c < cols_; ++c) PaintCell(r, c);
    // Texts stand where they were written; then the glyphs, each moved to free cells nearby
    // when another took its place; then the glyphs' notes where cells are left.
    for (const GraphMark* m : shown)
      if (!m->symbol) PutText(*m);
    std::vector<Placed> placed;
    for (const GraphMark* m : shown)
      if (m->symbol) PutSymbol(*m, placed);
    for (const Placed& p : placed) PutNote(p);
    return grid_;
  }

 private:
  Box CellBox(int r, int c) const {
    return {c * fb_.width / cols_, r * fb_.height / rows_, (c + 1) * fb_.width / cols_, (r + 1) * fb_.height / rows_};
  }

  // The colours of the pixels in the box that no mark drew; the total in `n`.
  Histogram Count(const Box& b, int& n) const {
    Histogram h{};
    n = 0;
    for (int y = b.y0; y < b.y1; ++y)
      for (int x = b.x0; x < b.x1; ++x) {
        const auto at = static_cast<std::size_t>(y * fb_.width + x);
        if (consumed_[at]) continue;
        ++h[fb_.pixels[at] & 15];
        ++n;
      }
    return h;
  }

  void PaintCell(int r, int c) {
    const Box box = CellBox(r, c);
    int n = 0;
    Histogram h = Count(box, n);
    // Ties go to the screen's background.
    int bg = background_;
    for (int k = 0; k < 16; ++k)
      if (h[static_cast<std::size_t>(k)] > h[static_cast<std::size_t>(bg)]) bg = k;
    cellBg_[static_cast<std::size_t>(r * cols_ + c)] = static_cast<std::uint8_t>(bg);
    // Two colour areas, one over the other.
    const int mid = (box.y0 + box.y1) / 2;
    int nTop = 0, nBottom = 0;
    Histogram top = Count({box.x0, box.y0, box.x1, mid}, nTop), bottom = Count({box.x0, mid, box.x1, box.y1}, nBottom);
    const int ct = Majority(top), cb = Majority(bottom);
    if (ct != cb && nTop > 0 && nBottom > 0 && top[static_cast<std::size_t>(ct)] * 100 >= kAreaPercent * nTop &&
        bottom[static_cast<std::size_t>(cb)] * 100 >= kAreaPercent * nBottom) {
      grid_.at(r, c) = {kUpperHalf, static_cast<std::uint8_t>(ct), static_cast<std::uint8_t>(cb)};
      return;
    }
    // Mostly a hatched area (the element fills): the lines over it as dots, else a shade in
    // the hatch's colour on the colour between its strokes.
    // (A window cleared over the area took its strokes away: no shade there.)
    Histogram hatch{};
    int inArea = 0, kept = 0, gone = 0;
    for (int y = box.y0; y < box.y1; ++y)
      for (int x = box.x0; x < box.x1; ++x) {
        const auto at = static_cast<std::size_t>(y * fb_.width + x);
        kept += stroke_[at] == kStrokeKept;
        gone += stroke_[at] == kStrokeGone;
        if (const int a = areaOf_[at]) {
          ++hatch[static_cast<std::size_t>(a - 1)];
          ++inArea;
        }
      }
    if (kept > gone && inArea * 100 >= kHatchPercent * (box.x1 - box.x0) * (box.y1 - box.y0)) {
      bg = kHatchGround;
      cellBg_[static_cast<std::size_t>(r * cols_ + c)] = kHatchGround;
      if (!Dots(r, c, box, bg, true)) grid_.at(r, c) = {kShade, static_cast<std::uint8_t>(Majority(hatch)), kHatchGround};
      return;
    }
    const auto b = static_cast<std::uint8_t>(bg);
    if (!Dots(r, c, box, bg, false)) grid_.at(r, c) = {U' ', b, b};
  }

  // Lines as Braille dots: a dot for each part of the cell with a pixel off the background
  // (and, with skipArea, off the hatched areas); false when there is none.
  bool Dots(int r, int c, const Box& box, int bg, bool skipArea) {
    std::uint8_t dots = 0;
    Histogram ink{};
    for (int dc = 0; dc < 2; ++dc)
      for (int dr = 0; dr < 4; ++dr) {
        const int x0 = box.x0 + (box.x1 - box.x0) * dc / 2, x1 = box.x0 + (box.x1 - box.x0) * (dc + 1) / 2;
        const int y0 = box.y0 + (box.y1 - box.y0) * dr / 4, y1 = box.y0 + (box.y1 - box.y0) * (dr + 1) / 4;
        for (int y = y0; y < y1; ++y)
          for (int x = x0; x < x1; ++x) {
            const auto at = static_cast<std::size_t>(y * fb_.width + x);
            const int p = fb_.pixels[at] & 15;
            if (consumed_[at] || p == bg || (skipArea && areaOf_[at])) continue;
            dots = static_cast<std::uint8_t>(dots | kDotBit[static_cast<std::size_t>(dc)][static_cast<std::size_t>(dr)]);
            ++ink[static_cast<std::size_t>(p)];
          }
      }
    if (dots == 0) return false;
    grid_.at(r, c) = {kBrailleBlank + dots, static_cast<std::uint8_t>(Majority(ink)), static_cast<std::uint8_t>(bg)};
    return true;
  }

  // A character in a cell, keeping the cell's background; the halves of a wide character
  // that another one covers become blanks.
  void Put(int r, int c, char32_t ch, std::uint8_t fg) {
    const bool wide = WideInTerminal(ch);
    if (r < 0 || r >= rows_ || c < 0 || c + (wide ? 1 : 0) >= cols_) return;
    auto clear = [&](int col) {
      TermCell& cell = grid_.at(r, col);
      cell = {U' ', cell.bg, cell.bg};
    };
    auto take = [&](int col) {
      if (grid_.at(r, col).ch == kWideTail && col > 0) clear(col - 1);
      if (col + 1 < cols_ && grid_.at(r, col + 1).ch == kWideTail) clear(col + 1);
    };
    take(c);
    if (wide) take(c + 1);
    const std::uint8_t bg = cellBg_[static_cast<std::size_t>(r * cols_ + c)];
    grid_.at(r, c) = {ch, fg, bg};
    if (wide) grid_.at(r, c + 1) = {kWideTail, fg, bg};
  }

  int ColOf(int x) const { return std::clamp(x, 0, fb_.width - 1) * cols_ / fb_.width; }
  int RowOf(int y) const { return std::clamp(y, 0, fb_.height - 1) * rows_ / fb_.height; }
  bool Taken(int r, int c) const { return taken_[static_cast<std::size_t>(r * cols_ + c)] != 0; }
  void Take(int r, int c, int n) {
    for (int k = 0; k < n; ++k)
      if (c + k >= 0 && c + k < cols_) taken_[static_cast<std::size_t>(r * cols_ + c + k)] = 1;
  }
  // Whether n cells from (r, c) are on the grid and free of other marks.
  bool Free(int r, int c, int n) const {
    if (r < 0 || r >= rows_ || c < 0 || c + n > cols_) return false;
    for (int k = 0; k < n; ++k)
      if (Taken(r, c + k)) return false;
    return true;
  }

  struct Placed {
    const GraphMark* mark;
    int row, noteCol, noteCells;  // where the note goes (noteCol −1: nowhere)
    std::uint8_t fg;
  };

  // The symbol's cells centred on the glyph's middle with its note right or left of it; when
  // other marks hold those cells, the nearest free ones along the row, then on the rows above
  // and below; when none are free near, the symbol alone in the nearest free cells.
  void PutSymbol(const GraphMark& m, std::vector<Placed>& placed) {
    const std::uint8_t fg = MarkColour(m);
    const int cellW = fb_.width / cols_;
    const int cells = m.text.size() == 1 && WideInTerminal(m.text[0]) ? 2 : static_cast<int>(m.text.size());
    const int r = RowOf(m.y + m.height / 2), c = ColOf(m.x + m.width / 2 - (cells - 1) * cellW / 2);
    if (fg == cellBg_[static_cast<std::size_t>(r * cols_ + c)]) return;
    static constexpr std::array<std::pair<int, int>, 21> kNear = {
        {{0, 0}, {0, 1}, {0, -1}, {0, 2}, {0, -2}, {-1, 0}, {1, 0}, {-1, 1}, {1, 1}, {-1, -1}, {1, -1},
         {0, 3}, {0, -3}, {-1, 2}, {1, 2}, {-1, -2}, {1, -2}, {0, 4}, {0, -4}, {-2, 0}, {2, 0}}};
    const int n = static_cast<int>(m.note.size());
    int row = r, col = c, noteCol = -1;
    bool found = false;
    for (auto [dr, dc] : kNear) {  // the symbol with its note
      if (Free(r + dr, c + dc, cells + n)) {
        row = r + dr, col = c + dc, noteCol = n > 0 ? col + cells : -1, found = true;
        break;
      }
      if (n > 0 && Free(r + dr, c + dc - n, cells + n)) {
        row = r + dr, col = c + dc, noteCol = col - n, found = true;
        break;
      }
    }
    for (auto [dr, dc] : kNear) {  // the symbol alone
      if (found) break;
      if (Free(r + dr, c + dc, cells)) row = r + dr, col = c + dc, found = true;
    }
    for (std::size_t i = 0; i < m.text.size(); ++i) Put(row, col + static_cast<int>(i), m.text[i], fg);
    Take(row, col, cells);
    if (noteCol >= 0) {
      Take(row, noteCol, n);
    }
    placed.push_back({&m, row, noteCol, n, fg});
  }

  // The glyph's note in the cells kept for it.
  void PutNote(const Placed& p) {
    if (p.noteCol < 0) return;
    for (int i = 0; i < p.noteCells; ++i) Put(p.row, p.noteCol + i, p.mark->note[static_cast<std::size_t>(i)], p.fg);
  }

  void PutText(const GraphMark& m) {
    const std::uint8_t fg = MarkColour(m);
    const int charWidth = kFontWidth * m.size;
    for (std::size_t i = 0; i < m.text.size(); ++i) {
      const char32_t ch = m.text[i];
      if (ch == U' ') continue;  // the screen shows through the blanks of a text
      // A magnified character stands in the first cell it covers.
      const int cx = m.x + static_cast<int>(i) * charWidth + kFontWidth / 2, cy = m.y + m.height / 2;
      if (cx < 0 || cx >= fb_.width || cy < 0 || cy >= fb_.height) continue;
      const int r = RowOf(cy), c = ColOf(cx);
      if (fg == cellBg_[static_cast<std::size_t>(r * cols_ + c)]) continue;  // text drawn to erase
      Put(r, c, ch, fg);
      Take(r, c, WideInTerminal(ch) ? 2 : 1);
    }
  }

  const Framebuffer& fb_;
  int cols_, rows_;
  TermGrid grid_;
  std::vector<std::uint8_t> consumed_;  // pixels drawn by a mark that is shown
  std::vector<std::uint8_t> areaOf_;    // 1 + the colour of the hatched area a pixel is still part of, 0 for none
  std::vector<std::uint8_t> stroke_;    // whether a hatch stroke was drawn at the pixel, and is still there
  std::vector<std::uint8_t> cellBg_;
  std::vector<std::uint8_t> taken_ = std::vector<std::uint8_t>(static_cast<std::size_t>(cols_ * rows_), 0);  // cells a mark holds
  std::uint8_t background_ = 0;
};

}  // namespace

TermGrid TextPicture(const Framebuffer& fb, int cols, int rows) {
  if (cols <= 0 || rows <= 0 || fb.width <= 0 || fb.height <= 0) return TermGrid(std::max(cols, 0), std::max(rows, 0));
  return Painter(fb, cols, rows).Run();
}

}  // namespace nv::plat
