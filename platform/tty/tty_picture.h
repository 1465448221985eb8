// The graphics screen as a terminal can show it: scaled to a size with the framebuffer's
// true aspect, then either as Unicode half blocks (two pixels a cell, 16 colours) or as a
// sixel image; or a PNG picture by the kitty or iTerm2 protocols. Pure functions: a framebuffer in, cells or bytes out.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/graph/framebuffer.h"
#include "platform/tty/tty_paint.h"

namespace nv::plat {

// A picture of colour indices 0..15.
struct IndexedImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;
  std::uint8_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

struct Size {
  int width = 0;
  int height = 0;
  friend bool operator==(const Size&, const Size&) = default;
};

// The largest size inside `room` (in units that are `unitAspect` as wide as tall) that shows
// the framebuffer with its true shape (4:3 for both EGA and VGA).
Size FitPicture(const Framebuffer& fb, Size room, double unitAspect);

// The framebuffer scaled to w×h. Where a target pixel covers several source pixels, a colour
// other than the picture's background wins, so that one-pixel lines and text stay visible.
IndexedImage Resample(const Framebuffer& fb, int w, int h);

// The framebuffer as half-block cells ("▀" in the upper pixel's colour over the lower one's),
// as large as fits in cols×rows terminal cells whose width is cellAspect of their height.
TermGrid BlockPicture(const Framebuffer& fb, int cols, int rows, double cellAspect);

// The image as a sixel sequence (DCS ... ST) in the 16 EGA colours, 1:1 pixel aspect.
std::string SixelImage(const IndexedImage& image);

// Bytes as base64 (RFC 4648, with padding).
std::string Base64(std::string_view bytes);
// A PNG picture by the kitty graphics protocol, scaled by the terminal into cols×rows cells
// from the cursor, which stays where it was; sent in chunks of at most 4096 characters.
std::string KittyImage(std::string_view png, int cols, int rows);
// The sequence that takes every kitty picture off the screen.
std::string KittyDeleteAll();
// A PNG picture as an iTerm2 inline image of cols×rows cells, its shape kept.
std::string ItermImage(std::string_view png, int cols, int rows);

// The part [x0, x1) × [y0, y1) in which two images of one size differ, widened to whole
// text cells of cellW × cellH pixels (a sixel patch starts at a text cell); empty when the
// images agree.
struct PixelSpan {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool empty() const { return x0 >= x1 || y0 >= y1; }
  friend bool operator==(const PixelSpan&, const PixelSpan&) = default;
};
PixelSpan ChangedArea(const IndexedImage& before, const IndexedImage& after, int cellW, int cellH);
// The part of an image inside the span.
IndexedImage ImagePart(const IndexedImage& image, const PixelSpan& span);

}  // namespace nv::plat
