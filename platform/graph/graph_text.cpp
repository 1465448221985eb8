// Text on the graphics screen: the 8×8 CP866 bitmap font, magnified by the text size.
#include "platform/files/cp866.h"
#include "platform/graph/graph_state.h"
#include "platform/vga_font.h"

namespace nv::plat::gr {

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
  std::vector<std::uint8_t> before;
  for (unsigned char ch : text) {
    mark.text += cp866::kToUnicode[ch];
    const std::uint8_t* glyph = VgaGlyph8(ch);
    for (int gy = 0; gy < kGlyph8Height; ++gy)
      for (int gx = 0; gx < kGlyphWidth; ++gx)
        if (GlyphPixel(glyph, gx, gy))
          for (int dy = 0; dy < n; ++dy)
            for (int dx = 0; dx < n; ++dx) {
              const int px = x + gx * n + dx, py = y + gy * n + dy;
              if (!fb.Inside(px, py)) continue;
              mark.inkAt.push_back(static_cast<std::uint32_t>(py * fb.width + px));
              before.push_back(fb.Get(px, py));
              Plot(fb, px, py, s.colour, s.writeMode);
            }
    x += kGlyphWidth * n;
  }
  RecordText(mark.x, mark.y, mark.text);
  RecordMark(std::move(mark), before, s.writeMode);
}

}  // namespace nv::plat::gr
