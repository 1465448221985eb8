// The graphics driver of the chart screens: start-up with a result code, the adapter's aspect
// ratio and size, the switch between text and graphics, and the drawing operations the wheel
// uses (lines with styles, ellipses, bars, rectangles, fill patterns and flood fill, pixels,
// captured images, bitmap text, write modes) on the framebuffer plat::Graphics().
// Coordinates are pixels, (0, 0) at the top left; colours are the 16 EGA colours.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace nv::plat::gr {

// Result codes of the driver.
inline constexpr int grOk = 0;
inline constexpr int grNoInitGraph = -1;  // drawing before a successful start-up
inline constexpr int grNotDetected = -2;  // the front end cannot show pictures

// Write modes of lines, rectangles, text and images.
inline constexpr int CopyPut = 0, XorPut = 1, OrPut = 2, AndPut = 3, NotPut = 4;

enum class LineStyle { Solid, Dotted, Center, Dashed, User };
// The 16-pixel patterns of the line styles (bit 15 first along the line).
inline constexpr std::uint16_t kSolidPattern = 0xFFFF, kDottedPattern = 0xCCCC,
                               kCenterPattern = 0xFC78, kDashedPattern = 0xF8F8;

enum class FillStyle { Empty, Solid, User };
using FillPattern = std::array<std::uint8_t, 8>;  // 8 rows, top first, bit 7 the leftmost pixel

// The graphics start-up: an EGA screen (640×350) or, with vga, a VGA screen (640×480).
// Returns grOk, or grNotDetected when the installed front end cannot show graphics. On
// success the display is in graphics mode with a cleared screen.
int InitGraph(bool vga);
// The error of the last operation (grOk when there was none); reading it clears it. Before a
// successful InitGraph it is always grNoInitGraph.
int GraphResult();
bool GraphicsReady();
// The adapter's aspect ratio as the driver reports it: the wheel draws a circle of x-radius r
// with the y-radius r · xasp / yasp · ScreenFactor. The EGA figure is chosen so that with the
// program's default ScreenFactor of 0.93 the circles come out round on a 4:3 screen; the VGA
// screen has square pixels (xasp = yasp) and is used with ScreenFactor 1.
void GetAspectRatio(int& xasp, int& yasp);
int GetMaxX();
int GetMaxY();
// Back to the graphics mode found by InitGraph (a cleared screen) / back to the text screen.
void SetGraphMode();
void RestoreCrtMode();
// Clears the screen to colour 0 and resets the drawing state of the mode.
void ClearDevice();

void SetColor(int colour);
int GetColor();
int GetMaxColor();
void SetWriteMode(int mode);
int GetWriteMode();
void SetLineStyle(LineStyle style, std::uint16_t userPattern = kSolidPattern);

// A straight line from one end to the other, both ends included, in the current colour,
// line style and write mode; each pixel is touched once.
void Line(int x1, int y1, int x2, int y2);
// The outline of the rectangle, each pixel once.
void Rectangle(int x1, int y1, int x2, int y2);
// The outline of an ellipse around (x, y) with the two radii, in the current colour.
void Ellipse(int x, int y, int xRadius, int yRadius);

void PutPixel(int x, int y, int colour);
int GetPixel(int x, int y);

void SetFillStyle(FillStyle style, int colour);
void SetFillPattern(const FillPattern& pattern, int colour);
// Fills the rectangle (both corners included) with the fill pattern: pattern bits in the fill
// colour, the other pixels in colour 0.
void Bar(int x1, int y1, int x2, int y2);
// Fills the area around (x, y) bounded by the border colour (and the screen's edges) with the
// fill pattern; nothing happens when (x, y) itself has the border colour.
void FloodFill(int x, int y, int border);

// A captured rectangle of the screen.
struct Image {
  int width = 0, height = 0;
  std::vector<std::uint8_t> pixels;  // colours, row by row
  // The Unicode symbol (or the one or two letters) the picture stands for: a planet's or a
  // sign's glyph; empty for other pictures. Putting an image with a symbol leaves a mark in the
  // framebuffer's record.
  std::u32string symbol;
  // What a terminal's text picture writes beside the symbol where the cells allow (an
  // object's degree in its sign); it leaves no pixels.
  std::u32string note;
};
// The bytes the driver needs to keep an image of the rectangle (4 bit planes of whole bytes
// per row, and a small header).
unsigned ImageSize(int x1, int y1, int x2, int y2);
Image GetImage(int x1, int y1, int x2, int y2);
// Puts the image with its top-left corner at (x, y), combining it with the screen by op
// (CopyPut, XorPut, OrPut, AndPut, NotPut); pixels off the screen are left out.
void PutImage(int x, int y, const Image& image, int op);

// Text in the 8×8 bitmap font, magnified size times (1..10), in the current colour and write
// mode; the cell's top-left corner at (x, y). Text is CP866; it leaves a mark in the
// framebuffer's record.
void SetTextSize(int size);
int GetTextSize();
void OutTextXY(int x, int y, std::string_view text);
int TextWidth(std::string_view text);
int TextHeight();

// Puts the driver back to its state before start-up (tests).
void ResetGraph();

}  // namespace nv::plat::gr
