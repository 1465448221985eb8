// Printing the chart screen (F5): the ESC/P bit-image picture of the screen and the position
// listing with printer glyphs, sent to the printer's destination, and a picture of the page.
#pragma once

#include <cstdint>
#include <vector>

#include "graphics/wheel_drawing.h"
#include "platform/framebuffer.h"

namespace nv {

using PrinterBytes = std::vector<std::uint8_t>;

// The picture: reset, 24/216" spacing, then rows of 8 dots of 768 columns (ESC * 6) in which
// 5 dots stand for 4 screen pixels across, and down for the vertical correction c (1 of every
// c dots repeats a row when c > 0; when c < 0 one row of every −c is skipped; 0 prints rows as
// they are).
PrinterBytes ScreenPictureBytes(const plat::Framebuffer& screen, int correction);
// The listing of slot 1: each listed object with its position, sign and the aspects of the
// matrix, with printer glyphs.
PrinterBytes PositionListingBytes(const AspectMatrix& matrix);
// The printer glyph n: 1..17 objects, 18..29 the signs; the aspect glyph of kind 1..21.
PrinterBytes PrinterGlyph(int n);
PrinterBytes PrinterAspectGlyph(int kind);
// The exactness mark 1..3 of an applying or separating aspect.
PrinterBytes ExactnessMark(int exactness, bool applying);
// 1, 2 or 3 as the two longitudes come within a quarter or a sixteenth of the orb of the kind.
int AspectExactness(int kind, double lonA, double lonB, double orb);

// F5 on the chart screen: a beep when the printer is not ready (with PrinterCheck on), else
// the picture and/or the listing as PrintMode says; the page is also written as a picture.
void PrintChartScreen();

}  // namespace nv
