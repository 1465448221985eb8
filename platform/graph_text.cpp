// Text on the graphics screen: the 8×8 CP866 bitmap font, magnified by the text size.
#include "platform/graph_state.h"
#include "platform/vga_font.h"

namespace nv::plat::gr {

// Draws text straight into the framebuffer, using the text size, colour and write mode held in the
// shared State(). SetTextSize keeps the size within 1..10, and the width, height and drawing all
// scale by it.
void SetTextSize(int size) { State().textSize = size < 1 ? 1 : size > 10 ? 10 : size; }
int GetTextSize() { return State().textSize; }
int TextWidth(std::string_view text) { return static_cast<int>(text.size()) * kGlyphWidth * State().textSize; }
int TextHeight() { return kGlyph8Height * State().textSize; }

void OutTextXY(int x, int y, std::string_view text) {
  if (!NeedGraphics()) return;
  Framebuffer& fb = Graphics();
  const GraphState& s = State();
  const int n = s.textSize;
  // Only inked pixels are plotted, so the background stays. At size 2 and x = 10, glyph column 3
  // covers x = 16 and 17, and the next character starts at 26.
  for (unsigned char ch : text) {
    const std::uint8_t* glyph = VgaGlyph8(ch);
    for (int gy = 0; gy < kGlyph8Height; ++gy)
      for (int gx = 0; gx < kGlyphWidth; ++gx)
        if (GlyphPixel(glyph, gx, gy))
          for (int dy = 0; dy < n; ++dy)
            for (int dx = 0; dx < n; ++dx) Plot(fb, x + gx * n + dx, y + gy * n + dy, s.colour, s.writeMode);
    x += kGlyphWidth * n;
  }
}

}  // namespace nv::plat::gr
