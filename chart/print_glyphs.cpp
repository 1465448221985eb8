// The printer glyphs as the column bytes the printer takes (generated from their pictures by
// tools/glyphs/make_glyph_files.py), the exactness marks, and which object has which glyph.
#include "chart/print_glyphs.h"

#include <iterator>

#include "engine/chart_slot.h"

using nv::engine::Ascendant, nv::engine::House2, nv::engine::House3, nv::engine::House5,
      nv::engine::House6, nv::engine::Jupiter, nv::engine::Mars, nv::engine::Mercury,
      nv::engine::Moon, nv::engine::Nadir, nv::engine::Neptune, nv::engine::NorthNode,
      nv::engine::Pluto, nv::engine::Saturn, nv::engine::Sun, nv::engine::Uranus,
      nv::engine::Venus;

namespace nv::chart {

namespace {

// The 29 object and sign glyphs, then the 21 aspect glyphs, drawn as pictures of 8 rows by 9
// columns in tools/glyphs/printer_glyphs.txt.
constexpr PrinterGlyph kPrinterGlyphs[] = {
#include "chart/printer_glyph_table.inc"
};
constexpr int kAspectGlyphCount = 21;
static_assert(std::size(kPrinterGlyphs) == kPrinterGlyphCount + kAspectGlyphCount);
constexpr PrinterGlyph kNoGlyph{};

// A vertical stroke with one, two or three ticks: pointing down while the aspect separates,
// up while it applies.
constexpr std::array<std::array<ExactnessMark, 2>, 4> kExactnessMarks = {{
    {{{}, {}}},                                                         // no exactness 0
    {{{0x00, 0x04, 0x02, 0xFF, 0x02, 0x04, 0x00}, {0x00, 0x20, 0x40, 0xFF, 0x40, 0x20, 0x00}}},  // 1
    {{{0x00, 0x14, 0x12, 0xFF, 0x12, 0x14, 0x00}, {0x00, 0x28, 0x48, 0xFF, 0x48, 0x28, 0x00}}},  // 2
    {{{0x00, 0x54, 0x52, 0xFF, 0x52, 0x54, 0x00}, {0x00, 0x2A, 0x4A, 0xFF, 0x4A, 0x2A, 0x00}}},  // 3
}};

// Object → glyph number: the planets, the ascendant, the cusps shown as Roman numerals, the node.
struct ObjectGlyphRow {
  int object;
  int glyph;
};
constexpr ObjectGlyphRow kObjectGlyphs[] = {
    {Sun, 1},        {Moon, 2},    {Mercury, 3}, {Venus, 4},  {Mars, 5},
    {Jupiter, 6},    {Saturn, 7},  {Uranus, 8},  {Neptune, 9}, {Pluto, 10},
    {Ascendant, 11}, {House2, 12}, {House3, 13}, {Nadir, 14},  {House5, 15},
    {House6, 16},    {NorthNode, 17},
};

}  // namespace

const PrinterGlyph& PrinterGlyphColumns(int number) {
  if (number < 1 || number > kPrinterGlyphCount) return kNoGlyph;
  return kPrinterGlyphs[static_cast<std::size_t>(number - 1)];
}

int ObjectPrinterGlyphNumber(int object) {
  for (const ObjectGlyphRow& row : kObjectGlyphs)
    if (row.object == object) return row.glyph;
  return 0;
}

const PrinterGlyph& AspectPrinterGlyph(int kind) {
  if (kind < 1 || kind > kAspectGlyphCount) return kNoGlyph;
  return kPrinterGlyphs[static_cast<std::size_t>(kPrinterGlyphCount + kind - 1)];
}

const ExactnessMark& ExactnessMarkColumns(int exactness, bool applying) {
  const std::size_t e = exactness >= 1 && exactness <= 3 ? static_cast<std::size_t>(exactness) : 0;
  return kExactnessMarks[e][applying ? 1 : 0];
}

}  // namespace nv::chart
