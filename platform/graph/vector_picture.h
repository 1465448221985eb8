// A drawing kept as shapes beside its pixels: the lines, ellipses, filled areas, glyphs and
// texts the graphics driver drew while a picture was being captured (graph_capture.h), in the
// screen's pixel coordinates ((0, 0) the top-left pixel, a shape at a pixel covers the square
// from (x, y) to (x + 1, y + 1)) and in the 16 colours of the screen. A picture file is made
// from it at any size (picture_file.h).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace nv::plat {

// Pixels x = left..right of row y.
struct PixelRun {
  int y = 0, left = 0, right = 0;
};

struct VectorLine {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // both ends' pixels, both included
  std::uint16_t pattern = 0xFFFF;      // the line style: bit 15 first along the line, one bit a pixel
};

struct VectorEllipse {
  int x = 0, y = 0, xRadius = 0, yRadius = 0;  // the outline through the pixels at these radii
};

// A filled area (a bar, a flood fill) or the inked pixels of a glyph, as pixel runs. The pattern
// is tiled from the screen's (0, 0): a set bit is in the colour, a clear bit in colour 0.
struct VectorArea {
  std::vector<PixelRun> runs;
  std::uint8_t pattern[8] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};  // rows, bit 7 leftmost
  bool glyph = false;      // the ink of a glyph (a sharp shape), not a fill
  std::u32string symbol;   // what the glyph stands for (a planet's or a sign's symbol)
};

// Text in the 8×8 cell font magnified `size` times, the first cell's top-left corner at (x, y).
struct VectorText {
  int x = 0, y = 0, size = 1;
  std::u32string text;
};

struct VectorShape {
  enum class Kind { Line, Ellipse, Area, Text } kind = Kind::Line;
  std::uint8_t colour = 15;  // 0..15
  VectorLine line;
  VectorEllipse ellipse;
  VectorArea area;
  VectorText text;
};

struct VectorPicture {
  int width = 640, height = 350;  // the screen's pixels
  double pixelAspect = 1;         // a pixel's width over its height as the screen shows it
  std::vector<VectorShape> shapes;  // in drawing order, later ones on top
};

}  // namespace nv::plat
