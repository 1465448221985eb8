// The CP866 bitmap fonts: the glyphs stand in CP866 order and join where the PC's did.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/vga_font.h"

namespace nv::plat {
namespace {

struct FontCase {
  const char* name;
  const std::uint8_t* (*glyph)(std::uint8_t);
  int height;
};
const FontCase kFonts[] = {{"8x16", VgaGlyph16, kGlyph16Height}, {"8x8", VgaGlyph8, kGlyph8Height}};

bool Blank(const std::uint8_t* g, int height) {
  for (int y = 0; y < height; ++y)
    if (g[y]) return false;
  return true;
}

TEST(VgaFont, EveryVisibleCharacterHasInkAndBlanksHaveNone) {
  for (const auto& f : kFonts) {
    for (int b = 0; b < 256; ++b) {
      bool blank = b == 0x00 || b == 0x20 || b == 0xFF;  // NUL, space, no-break space
      EXPECT_EQ(Blank(f.glyph(static_cast<std::uint8_t>(b)), f.height), blank) << f.name << " byte " << b;
    }
  }
}

TEST(VgaFont, GlyphsStandInCodePageOrder) {
  for (const auto& f : kFonts) {
    auto g = [&](int b) { return f.glyph(static_cast<std::uint8_t>(b)); };
    // Full block, lower half and upper half block.
    for (int y = 0; y < f.height; ++y) EXPECT_EQ(g(0xDB)[y], 0xFF) << f.name;
    EXPECT_EQ(g(0xDC)[0], 0x00) << f.name;
    EXPECT_EQ(g(0xDC)[f.height - 1], 0xFF) << f.name;
    EXPECT_EQ(g(0xDF)[0], 0xFF) << f.name;
    EXPECT_EQ(g(0xDF)[f.height - 1], 0x00) << f.name;
    // Lines join their neighbours: ─ reaches both side edges, │ the top and the bottom row,
    // ═ has two full rows.
    int fullRowsH = 0, fullRowsD = 0;
    for (int y = 0; y < f.height; ++y) {
      fullRowsH += g(0xC4)[y] == 0xFF;
      fullRowsD += g(0xCD)[y] == 0xFF;
    }
    EXPECT_EQ(fullRowsH, 1) << f.name;
    EXPECT_EQ(fullRowsD, 2) << f.name;
    EXPECT_NE(g(0xB3)[0], 0) << f.name;
    EXPECT_EQ(g(0xB3)[0], g(0xB3)[f.height - 1]) << f.name;
    // Letters that only the Cyrillic half has differ from every ASCII glyph: Ж, Ф, Ш, я.
    for (int b : {0x86, 0x94, 0x98, 0xEF})
      for (int a = 0x21; a < 0x7F; ++a)
        EXPECT_NE(std::memcmp(g(b), g(a), static_cast<std::size_t>(f.height)), 0) << f.name << " " << b << " " << a;
    // The PC glyphs of the control range: ► (0x10) has its ink on the left, ◄ (0x11) on the right.
    auto ink = [&](int b, int x0, int x1) {
      int n = 0;
      for (int y = 0; y < f.height; ++y)
        for (int x = x0; x < x1; ++x) n += GlyphPixel(g(b), x, y);
      return n;
    };
    EXPECT_GT(ink(0x10, 0, 4), 2 * ink(0x10, 4, 8)) << f.name;
    EXPECT_GT(ink(0x11, 4, 8), 2 * ink(0x11, 0, 4)) << f.name;
  }
}

TEST(VgaFont, PixelAccessReadsBitSevenAsTheLeftColumn) {
  const std::uint8_t* g = VgaGlyph16(0xDD);  // ▌ left half block
  EXPECT_TRUE(GlyphPixel(g, 0, 8));
  EXPECT_TRUE(GlyphPixel(g, 3, 8));
  EXPECT_FALSE(GlyphPixel(g, 4, 8));
  EXPECT_FALSE(GlyphPixel(g, 7, 8));
}

}  // namespace
}  // namespace nv::plat
