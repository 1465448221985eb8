// Pictures of the window front end: the text screen drawn with the 8×16 CP866 font into
// 640×400 pixels, the graphics screen in the EGA colours, and the place of either in a window
// of any size with the shape of a 4:3 monitor (letterboxed). Pure: no SDL here.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/graph/framebuffer.h"
#include "platform/text_screen.h"

namespace nv::plat {

inline constexpr int kTextPixelsW = kCols * 8;   // 640
inline constexpr int kTextPixelsH = kRows * 16;  // 400

struct Rgb32Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;  // 0xAARRGGBB, opaque
  std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

// The text screen in pixels: each cell's glyph in its foreground colour on its background
// colour (the blink bit as a bright background); the cursor, when shown, as the two bottom
// rows of its cell in the foreground colour.
Rgb32Image RenderText(const TextScreen& screen, bool cursorShown, int cursorRow, int cursorCol);
// The graphics screen in the EGA colours.
Rgb32Image RenderGraphics(const Framebuffer& fb);

struct PixelRect {
  int x = 0, y = 0, w = 0, h = 0;
  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};
// Where a screen shown as on a 4:3 monitor goes in a window of w×h pixels: as large as
// fits, centred, the rest black.
PixelRect LetterboxRect(int windowW, int windowH);

}  // namespace nv::plat
