// The printer glyphs: the fixed patterns, and every glyph a distinct, non-empty picture.
#include <gtest/gtest.h>

#include <set>

#include "chart/print_glyphs.h"
#include "engine/chart_slot.h"

using nv::engine::Ascendant, nv::engine::Chiron, nv::engine::Descendant, nv::engine::House2,
      nv::engine::House3, nv::engine::House5, nv::engine::House6, nv::engine::Nadir,
      nv::engine::NorthNode, nv::engine::PlanetNode, nv::engine::Pluto, nv::engine::SouthNode,
      nv::engine::Sun, nv::engine::Zenith;

using nv::chart::AspectPrinterGlyph, nv::chart::ExactnessMark, nv::chart::ExactnessMarkColumns,
      nv::chart::ObjectPrinterGlyphNumber, nv::chart::PrinterGlyph, nv::chart::PrinterGlyphColumns,
      nv::chart::SignPrinterGlyphNumber, nv::chart::kPrinterGlyphCount;

namespace nv {
namespace {

// Each byte is one printed column of eight dots. Object, sign and aspect glyphs are nine columns
// wide and exactness marks seven, so the trailing or leading 0x00 columns belong to the pattern
// and must stay.
TEST(PrinterGlyphs, TheFixedPatterns) {
  EXPECT_EQ(PrinterGlyphColumns(1), (PrinterGlyph{0x18, 0x66, 0x81, 0x99, 0x99, 0x81, 0x66, 0x18, 0x00}));  // Sun
  EXPECT_EQ(PrinterGlyphColumns(12), (PrinterGlyph{0x00, 0x81, 0xBD, 0x81, 0x81, 0x81, 0xBD, 0x81, 0x00}));  // II
  EXPECT_EQ(AspectPrinterGlyph(3), (PrinterGlyph{0x7F, 0x41, 0x41, 0x41, 0x41, 0x41, 0x7F, 0x00, 0x00}));  // square
  EXPECT_EQ(AspectPrinterGlyph(19), (PrinterGlyph{0x00, 0x00, 0xFF, 0x00, 0x00, 0x00, 0xFF, 0x00, 0x00}));  // antiscion
  EXPECT_EQ(ExactnessMarkColumns(1, false), (ExactnessMark{0x00, 0x04, 0x02, 0xFF, 0x02, 0x04, 0x00}));
  EXPECT_EQ(ExactnessMarkColumns(3, true), (ExactnessMark{0x00, 0x2A, 0x4A, 0xFF, 0x4A, 0x2A, 0x00}));
}

// A set keeps equal patterns once, so a duplicated drawing shows as a size smaller than the count
// inserted. Objects and signs share one numbering and one set; aspects have their own and are not
// compared with them.
TEST(PrinterGlyphs, EveryGlyphIsDrawnAndNoTwoAreAlike) {
  std::set<PrinterGlyph> objectsAndSigns, aspects;
  for (int n = 1; n <= kPrinterGlyphCount; ++n) {
    EXPECT_NE(PrinterGlyphColumns(n), PrinterGlyph{}) << "glyph " << n;
    objectsAndSigns.insert(PrinterGlyphColumns(n));
  }
  for (int k = 1; k <= 21; ++k) {
    EXPECT_NE(AspectPrinterGlyph(k), PrinterGlyph{}) << "aspect " << k;
    aspects.insert(AspectPrinterGlyph(k));
  }
  EXPECT_EQ(objectsAndSigns.size(), 29u);
  EXPECT_EQ(aspects.size(), 21u);
  // Three exactness steps, each in two forms for the applying flag, must give six different marks.
  std::set<ExactnessMark> marks;
  for (int e = 1; e <= 3; ++e)
    for (bool applying : {false, true}) marks.insert(ExactnessMarkColumns(e, applying));
  EXPECT_EQ(marks.size(), 6u);
}

// Glyph number 0 means the object has no printer glyph, as for the descendant or Chiron.
TEST(PrinterGlyphs, ObjectNumbers) {
  const std::pair<int, int> table[] = {
      {Sun, 1},    {Pluto, 10}, {Ascendant, 11}, {House2, 12}, {House3, 13}, {Nadir, 14},
      {House5, 15}, {House6, 16}, {NorthNode, 17}, {Descendant, 0}, {Zenith, 0}, {SouthNode, 0},
      {Chiron, 0}, {PlanetNode, 0}};
  for (auto [object, glyph] : table) EXPECT_EQ(ObjectPrinterGlyphNumber(object), glyph) << object;
  // The twelve signs follow the seventeen object glyphs: sign 0 is 17 + 1 = 18 and sign 11 is 29.
  EXPECT_EQ(SignPrinterGlyphNumber(0), 18);
  EXPECT_EQ(SignPrinterGlyphNumber(11), 29);
}

}  // namespace
}  // namespace nv
