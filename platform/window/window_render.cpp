// Drawing the text and graphics screens into pixels for the window front end.
#include "platform/window/window_render.h"

#include "platform/vga_font.h"

namespace nv::plat {

namespace {
constexpr std::uint32_t Opaque(std::uint32_t rgb) { return 0xFF000000u | rgb; }
}  // namespace

Rgb32Image RenderText(const TextScreen& screen, bool cursorShown, int cursorRow, int cursorCol) {
  Rgb32Image img{kTextPixelsW, kTextPixelsH, std::vector<std::uint32_t>(kTextPixelsW * kTextPixelsH)};
  for (int row = 1; row <= kRows; ++row)
    for (int col = 1; col <= kCols; ++col) {
      const Cell& cell = screen.at(row, col);
      std::uint32_t fg = Opaque(kEgaPalette[cell.attr & 15]);
      std::uint32_t bg = Opaque(kEgaPalette[cell.attr >> 4]);
      const std::uint8_t* glyph = VgaGlyph16(cell.ch);
      bool cursorHere = cursorShown && row == cursorRow && col == cursorCol;
      for (int y = 0; y < kGlyph16Height; ++y) {
        bool cursorLine = cursorHere && y >= kGlyph16Height - 2;  // the VGA underline cursor
        std::uint32_t* out = &img.pixels[static_cast<std::size_t>(((row - 1) * 16 + y) * kTextPixelsW + (col - 1) * 8)];
        for (int x = 0; x < kGlyphWidth; ++x) out[x] = (cursorLine || GlyphPixel(glyph, x, y)) ? fg : bg;
      }
    }
  return img;
}

Rgb32Image RenderGraphics(const Framebuffer& fb) {
  Rgb32Image img{fb.width, fb.height, std::vector<std::uint32_t>(fb.pixels.size())};
  for (std::size_t i = 0; i < fb.pixels.size(); ++i) img.pixels[i] = Opaque(kEgaPalette[fb.pixels[i] & 15]);
  return img;
}

PixelRect LetterboxRect(int windowW, int windowH) {
  // 4:3: the wider window gets bars left and right, the taller one above and below.
  int w = windowW, h = windowW * 3 / 4;
  if (h > windowH) {
    h = windowH;
    w = windowH * 4 / 3;
  }
  return {(windowW - w) / 2, (windowH - h) / 2, w, h};
}

}  // namespace nv::plat
