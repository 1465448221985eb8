// The VGA-style bitmap fonts of code page 866: 8×16 glyphs for the text screen of the window
// front end and 8×8 glyphs for text on the graphics screen. A glyph is one byte per pixel row,
// top row first, bit 7 the leftmost pixel.
#pragma once

#include <cstdint>

namespace nv::plat {

inline constexpr int kGlyphWidth = 8;
inline constexpr int kGlyph16Height = 16;
inline constexpr int kGlyph8Height = 8;

// The 16 rows of the 8×16 glyph of a CP866 character.
const std::uint8_t* VgaGlyph16(std::uint8_t cp866);
// The 8 rows of the 8×8 glyph of a CP866 character.
const std::uint8_t* VgaGlyph8(std::uint8_t cp866);

// Whether pixel (x, y) of a glyph with rows `glyph` is set (x 0..7 from the left).
constexpr bool GlyphPixel(const std::uint8_t* glyph, int x, int y) {
  return (glyph[y] >> (7 - x)) & 1;
}

namespace font_data {
extern const std::uint8_t kVga16[256 * kGlyph16Height];
extern const std::uint8_t kVga8[256 * kGlyph8Height];
}  // namespace font_data

}  // namespace nv::plat
