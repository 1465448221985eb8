// The glyphs of the objects, signs and aspects: 16×16 pictures read from P.img, Z.img and
// Asp.img at start-up, drawn once in their colours and kept as captured images.
// A record is 16 little-endian words, word k the column k, bit 15 the top row.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/chart_slot.h"
#include "platform/graph/graph.h"

namespace nv::gfx {

inline constexpr int kGlyphSize = 16;
inline constexpr int kGlyphRecordBytes = 32;
inline constexpr int kSignCount = 12;
inline constexpr int kAspectGlyphCount = 30;

struct GlyphImages {
  std::array<plat::gr::Image, engine::kObjectCount> objects;          // 0..30
  std::array<plat::gr::Image, kSignCount + 1> signs;          // 1..12
  std::array<plat::gr::Image, kAspectGlyphCount + 1> aspects;  // 1..30
};
GlyphImages& Glyphs();
const plat::gr::Image& ObjectGlyph(int object);
const plat::gr::Image& SignGlyph(int sign);
const plat::gr::Image& AspectGlyph(int kind);

// The colour in which the glyph of an object is drawn.
std::uint8_t ObjectGlyphColour(int object);

// Reads the three files (signs, objects, aspects) and captures their pictures, each named by
// its symbol (glyph_symbols.h) so that drawing it leaves a mark in the record; needs the
// graphics started. Files that are missing or short are not reported: a record that cannot be
// read becomes the outline of a small box, so the place of the glyph still shows. Only the
// records a file holds are read (992 bytes of P.img): for each longer file the result has a
// text (CP866) saying that the rest was not read.
std::vector<std::string> LoadGlyphs(std::string_view tableDir);
// Draws one 32-byte record at (1, 1)..(16, 16) in the colour, captures it and erases it again.
plat::gr::Image CaptureGlyphRecord(const std::uint8_t* record, int colour);

}  // namespace nv::gfx
