// The drawing state the graphics driver keeps between calls, shared by its source files.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/graph/framebuffer.h"
#include "platform/graph/graph.h"
#include "platform/graph/vector_picture.h"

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
  VectorPicture* recording = nullptr;  // where the shapes drawn are kept, while a capture records
};
GraphState& State();

// A screen pixel combined with a colour by the write mode.
inline void Combine(std::uint8_t& p, int colour, int mode) {
  const auto c = static_cast<std::uint8_t>(colour & 15);
  switch (mode) {
    case XorPut: p = static_cast<std::uint8_t>(p ^ c); break;
    case OrPut: p = static_cast<std::uint8_t>(p | c); break;
    case AndPut: p = static_cast<std::uint8_t>(p & c); break;
    case NotPut: p = static_cast<std::uint8_t>(~c & 15); break;
    default: p = c; break;
  }
}

// One pixel combined with the screen by the write mode (off-screen pixels are left out).
inline void Plot(Framebuffer& fb, int x, int y, int colour, int mode) {
  if (!fb.Inside(x, y)) return;
  Combine(fb.pixels[static_cast<std::size_t>(y * fb.width + x)], colour, mode);
}

// Puts a mark of text or a symbol whose pixels `inkAt` were just drawn into the record; an
// exclusive-or drawing that erased a mark of the same place takes that mark away instead.
// `before` is the colour each of those pixels had before the drawing.
void RecordMark(GraphMark mark, const std::vector<std::uint8_t>& before, int mode);

// The shapes of a capture that records (graph_capture.h); each takes the current colour.
void RecordLine(int x1, int y1, int x2, int y2);
void RecordEllipse(int x, int y, int xRadius, int yRadius);
// A filled area of pixel runs in a fill pattern (tiled from (0, 0)) and colour.
void RecordFill(std::vector<PixelRun> runs, int colour, const FillPattern& pattern);
// The non-zero pixels of an image put at (x, y), one shape per colour; an exclusive-or image
// over the same image at the same place takes that one away instead.
void RecordImage(int x, int y, const Image& image, int op);
void RecordText(int x, int y, std::u32string text);
inline bool Recording() { return State().recording != nullptr; }

// Marks an operation made before start-up.
inline bool NeedGraphics() {
  if (State().initialised) return true;
  State().lastError = grNoInitGraph;
  return false;
}

}  // namespace nv::plat::gr
