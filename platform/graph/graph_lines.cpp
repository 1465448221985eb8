// Lines, rectangles and ellipses of the graphics driver.
#include <cstdlib>
#include <utility>

#include "platform/graph/graph_state.h"

namespace nv::plat::gr {

namespace {
// A line by Bresenham's steps; the style pattern advances one bit per pixel, starting with
// bit 15 at the first end, and a pixel is drawn when its bit is set. The write mode is a
// parameter of the loop, so that a pixel costs no choice of mode.
template <int Mode, bool OnScreen>
void PatternLineIn(Framebuffer& fb, int colour, int x1, int y1, int x2, int y2, std::uint16_t pattern, int& bit) {
  const int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
  const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
  int err = dx + dy;
  for (;;) {
    if (pattern & (1u << (15 - bit))) {
      if constexpr (OnScreen)
        Combine(fb.pixels[static_cast<std::size_t>(y1 * fb.width + x1)], colour, Mode);
      else
        Plot(fb, x1, y1, colour, Mode);
    }
    bit = (bit + 1) & 15;
    if (x1 == x2 && y1 == y2) break;
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x1 += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y1 += sy;
    }
  }
}

// Each mode's loop; a line with both ends on the screen has every pixel on it, and its loop
// tests none of them.
template <int Mode>
void PatternLineMode(Framebuffer& fb, int colour, int x1, int y1, int x2, int y2, std::uint16_t pattern, int& bit) {
  if (fb.Inside(x1, y1) && fb.Inside(x2, y2))
    PatternLineIn<Mode, true>(fb, colour, x1, y1, x2, y2, pattern, bit);
  else
    PatternLineIn<Mode, false>(fb, colour, x1, y1, x2, y2, pattern, bit);
}

void PatternLine(int x1, int y1, int x2, int y2, std::uint16_t pattern, int& bit) {
  Framebuffer& fb = Graphics();
  const GraphState& s = State();
  switch (s.writeMode) {
    case XorPut: return PatternLineMode<XorPut>(fb, s.colour, x1, y1, x2, y2, pattern, bit);
    case OrPut: return PatternLineMode<OrPut>(fb, s.colour, x1, y1, x2, y2, pattern, bit);
    case AndPut: return PatternLineMode<AndPut>(fb, s.colour, x1, y1, x2, y2, pattern, bit);
    case NotPut: return PatternLineMode<NotPut>(fb, s.colour, x1, y1, x2, y2, pattern, bit);
    default: return PatternLineMode<CopyPut>(fb, s.colour, x1, y1, x2, y2, pattern, bit);
  }
}
}  // namespace

void Line(int x1, int y1, int x2, int y2) {
  if (!NeedGraphics()) return;
  int bit = 0;
  PatternLine(x1, y1, x2, y2, State().linePattern, bit);
  RecordLine(x1, y1, x2, y2);
}

void Rectangle(int x1, int y1, int x2, int y2) {
  if (!NeedGraphics()) return;
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  RecordLine(x1, y1, x2, y1);
  if (y2 != y1) RecordLine(x1, y2, x2, y2);
  if (y2 - y1 >= 2) RecordLine(x1, y1 + 1, x1, y2 - 1);
  if (y2 - y1 >= 2 && x2 != x1) RecordLine(x2, y1 + 1, x2, y2 - 1);
  const std::uint16_t p = State().linePattern;
  int bit = 0;
  PatternLine(x1, y1, x2, y1, p, bit);
  if (y2 == y1) return;
  bit = 0;
  PatternLine(x1, y2, x2, y2, p, bit);
  if (y2 - y1 < 2) return;
  bit = 0;
  PatternLine(x1, y1 + 1, x1, y2 - 1, p, bit);
  if (x2 == x1) return;
  bit = 0;
  PatternLine(x2, y1 + 1, x2, y2 - 1, p, bit);
}

void Ellipse(int x, int y, int xRadius, int yRadius) {
  if (!NeedGraphics()) return;
  Framebuffer& fb = Graphics();
  const int c = State().colour;
  RecordEllipse(x, y, xRadius, yRadius);
  const long a = std::abs(xRadius), b = std::abs(yRadius);
  auto plot4 = [&](long px, long py) {
    const int ix = static_cast<int>(px), iy = static_cast<int>(py);
    Plot(fb, x + ix, y + iy, c, CopyPut);
    Plot(fb, x - ix, y + iy, c, CopyPut);
    Plot(fb, x + ix, y - iy, c, CopyPut);
    Plot(fb, x - ix, y - iy, c, CopyPut);
  };
  if (a == 0 || b == 0) {  // a degenerate ellipse is a line
    for (long i = -a; i <= a; ++i) Plot(fb, x + static_cast<int>(i), y, c, CopyPut);
    for (long i = -b; i <= b; ++i) Plot(fb, x, y + static_cast<int>(i), c, CopyPut);
    return;
  }
  // The midpoint method: region 1 where the slope is above −1 stepping in x, then region 2
  // stepping in y; decisions in integers scaled by 4.
  const long a2 = a * a, b2 = b * b;
  long px = 0, py = b;
  long d = 4 * b2 - 4 * a2 * b + a2;
  while (b2 * px <= a2 * py) {
    plot4(px, py);
    if (d >= 0) {
      d += 8 * b2 * px + 12 * b2 - 8 * a2 * py + 8 * a2;
      --py;
    } else {
      d += 8 * b2 * px + 12 * b2;
    }
    ++px;
  }
  d = b2 * (2 * px + 1) * (2 * px + 1) + 4 * a2 * (py - 1) * (py - 1) - 4 * a2 * b2;
  while (py >= 0) {
    plot4(px, py);
    if (d <= 0) {
      d += 8 * b2 * px + 8 * b2 - 8 * a2 * py + 12 * a2;
      ++px;
    } else {
      d += -8 * a2 * py + 12 * a2;
    }
    --py;
  }
}

}  // namespace nv::plat::gr
