// The drawing state the graphics driver keeps between calls, shared by its source files.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/graph/framebuffer.h"
#include "platform/graph/graph.h"

namespace nv::plat::gr {

struct GraphState {
  bool initialised = false;
  bool vga = false;
  int lastError = grNoInitGraph;
  int colour = 15;
  int writeMode = CopyPut;
  std::uint16_t linePattern = kSolidPattern;
  FillPattern fillPattern{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
  int fillColour = 15;
  int textSize = 1;
};
GraphState& State();

// One pixel combined with the screen by the write mode (off-screen pixels are left out).
inline void Plot(Framebuffer& fb, int x, int y, int colour, int mode) {
  if (!fb.Inside(x, y)) return;
  std::uint8_t& p = fb.pixels[static_cast<std::size_t>(y * fb.width + x)];
  const auto c = static_cast<std::uint8_t>(colour & 15);
  switch (mode) {
    case XorPut: p = static_cast<std::uint8_t>(p ^ c); break;
    case OrPut: p = static_cast<std::uint8_t>(p | c); break;
    case AndPut: p = static_cast<std::uint8_t>(p & c); break;
    case NotPut: p = static_cast<std::uint8_t>(~c & 15); break;
    default: p = c; break;
  }
}

// Puts a mark of text or a symbol whose pixels `inkAt` were just drawn into the record; an
// exclusive-or drawing that erased a mark of the same place takes that mark away instead.
// `before` is the colour each of those pixels had before the drawing.
void RecordMark(GraphMark mark, const std::vector<std::uint8_t>& before, int mode);

// Marks an operation made before start-up.
inline bool NeedGraphics() {
  if (State().initialised) return true;
  State().lastError = grNoInitGraph;
  return false;
}

}  // namespace nv::plat::gr
