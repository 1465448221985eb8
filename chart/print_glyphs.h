// The glyphs of the printed position listing: 9 columns of 8 dots for the objects, the signs and
// the aspect kinds, and the 7-column exactness marks, each sent as a bit-image command of the
// printer (ESC K n 0 followed by the columns; bit 7 of a column is its top dot).
#pragma once

#include <array>
#include <cstdint>

namespace nv::chart {

inline constexpr int kPrinterGlyphCount = 29;  // glyphs 1..17 objects, 18..29 the signs
inline constexpr int kPrinterGlyphWidth = 9;
inline constexpr int kExactnessMarkWidth = 7;

using PrinterGlyph = std::array<std::uint8_t, kPrinterGlyphWidth>;
using ExactnessMark = std::array<std::uint8_t, kExactnessMarkWidth>;

// Glyph number 1..29: 1..10 Sun to Pluto, 11 the ascendant, 12..16 the cusps II, III, IV, V, VI,
// 17 the ascending node, 18..29 the signs Aries to Pisces.
const PrinterGlyph& PrinterGlyphColumns(int number);
// The glyph number of an object, 0 for an object the listing does not print.
int ObjectPrinterGlyphNumber(int object);
// The glyph number of a sign 0..11 (Aries = 0).
constexpr int SignPrinterGlyphNumber(int sign) { return 18 + sign; }
// The glyph of aspect kind 1..21.
const PrinterGlyph& AspectPrinterGlyph(int kind);
// The mark of exactness 1..3 (3 the closest), separating or applying.
const ExactnessMark& ExactnessMarkColumns(int exactness, bool applying);

}  // namespace nv::chart
