// Text on the graphics screen: the 8×8 CP866 bitmap font, magnified by the text size.
#include <bit>

#include "platform/files/cp866.h"
#include "platform/graph/graph_state.h"
#include "platform/vga_font.h"

namespace nv::plat::gr {

// Draws strings into the framebuffer glyph by glyph, combining each set font pixel with the screen
// by the current colour and write mode. The text size, held within 1 to 10, scales both the
// measurements and the drawing. OutTextXY gathers the touched offsets and their earlier colours as
// it draws, then hands the text to RecordText and the finished mark to RecordMark.
void SetTextSize(int size) { State().textSize = size < 1 ? 1 : size > 10 ? 10 : size; }
int GetTextSize() { return State().textSize; }
int TextWidth(std::string_view text) { return static_cast<int>(text.size()) * kGlyphWidth * State().textSize; }
int TextHeight() { return kGlyph8Height * State().textSize; }

void OutTextXY(int x, int y, std::string_view text) {
  if (!NeedGraphics()) return;
  Framebuffer& fb = Graphics();
  const GraphState& s = State();
  const int n = s.textSize;
  GraphMark mark;
  mark.x = x;
  mark.y = y;
  mark.width = TextWidth(text);
  mark.height = TextHeight();
  mark.size = n;
  mark.text.reserve(text.size());
  std::size_t ink = 0;  // the pixels the text sets, all of them when it is on the screen
  for (unsigned char ch : text) {
    const std::uint8_t* glyph = VgaGlyph8(ch);
    for (int gy = 0; gy < kGlyph8Height; ++gy) ink += static_cast<std::size_t>(std::popcount(glyph[gy]));
  }
  // A font pixel becomes a block of n by n, so 20 set pixels at size 3 reserve room for 180.
  ink *= static_cast<std::size_t>(n * n);
  mark.inkAt.reserve(ink);
  std::vector<std::uint8_t> before;
  before.reserve(ink);
  // Text of the common size all on the screen: its set pixels straight from the glyph rows.
  if (n == 1 && fb.Inside(x, y) && fb.Inside(x + mark.width - 1, y + mark.height - 1)) {
    for (unsigned char ch : text) {
      mark.text += cp866::kToUnicode[ch];
      const std::uint8_t* glyph = VgaGlyph8(ch);
      for (int gy = 0; gy < kGlyph8Height; ++gy)
        for (unsigned bits = glyph[gy]; bits != 0;) {
          const int gx = std::countl_zero(static_cast<std::uint8_t>(bits));  // from the left
          // Clears the bit just handled so the loop ends: 0x50 gives gx 1 and leaves 0x10, which
          // gives gx 3 and leaves 0.
          bits &= ~(0x80u >> gx);
          const auto at = static_cast<std::uint32_t>((y + gy) * fb.width + x + gx);
          mark.inkAt.push_back(at);
          // Read ahead of Combine, which overwrites the pixel; before and inkAt match index for
          // index.
          before.push_back(fb.pixels[at]);
          Combine(fb.pixels[at], s.colour, s.writeMode);
        }
      x += kGlyphWidth;
    }
    // x has moved past the text by now, so the origin comes from the mark, which is moved away
    // only afterwards.
    RecordText(mark.x, mark.y, mark.text);
    RecordMark(std::move(mark), before, s.writeMode);
    return;
  }
  for (unsigned char ch : text) {
    mark.text += cp866::kToUnicode[ch];
    const std::uint8_t* glyph = VgaGlyph8(ch);
    for (int gy = 0; gy < kGlyph8Height; ++gy) {
      if (glyph[gy] == 0) continue;
      for (int gx = 0; gx < kGlyphWidth; ++gx)
        if (GlyphPixel(glyph, gx, gy))
          for (int dy = 0; dy < n; ++dy)
            for (int dx = 0; dx < n; ++dx) {
              const int px = x + gx * n + dx, py = y + gy * n + dy;
              // Pixels skipped here stay out of inkAt, so clipped text is marked by its visible
              // part alone.
              if (!fb.Inside(px, py)) continue;
              const auto at = static_cast<std::uint32_t>(py * fb.width + px);
              mark.inkAt.push_back(at);
              before.push_back(fb.pixels[at]);
              Plot(fb, px, py, s.colour, s.writeMode);
            }
    }
    x += kGlyphWidth * n;
  }
  RecordText(mark.x, mark.y, mark.text);
  RecordMark(std::move(mark), before, s.writeMode);
}

}  // namespace nv::plat::gr
