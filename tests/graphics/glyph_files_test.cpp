// The glyph records: their bit layout, the shipped files and files that are missing.
#include <cstdlib>
#include <filesystem>

#include "shell/program.h"
#include "tests/graphics/wheel_fixture.h"
#include "settings/settings.h"

using nv::engine::Chiron, nv::engine::House2, nv::engine::Moon, nv::engine::Saturn,
      nv::engine::Sun, nv::engine::kObjectCount;

using nv::gfx::AspectGlyph, nv::gfx::CaptureGlyphRecord, nv::gfx::LoadGlyphs, nv::gfx::ObjectGlyph,
      nv::gfx::SignGlyph;

namespace nv {
namespace {

namespace gr = plat::gr;

// Any non-zero pixel becomes '#', so pictures compare shape and not colour. A row of 16 pixels
// takes 17 characters with its newline, which is why the tests cut row n out at n * 17.
std::string Picture(const gr::Image& img) {
  std::string s;
  for (int y = 0; y < img.height; ++y) {
    for (int x = 0; x < img.width; ++x) s += img.pixels[static_cast<std::size_t>(y * img.width + x)] ? '#' : '.';
    s += '\n';
  }
  return s;
}

TEST_F(WheelTest, RecordWordsAreColumnsWithTheTopRowInBit15) {
  std::uint8_t bar[32] = {0xFF, 0xFF};  // word 1 = 0xFFFF: the leftmost column
  gr::Image img = CaptureGlyphRecord(bar, 14);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) EXPECT_EQ(img.pixels[static_cast<std::size_t>(y * 16 + x)], x == 0 ? 14 : 0);
  std::uint8_t top[32];
  for (int k = 0; k < 16; ++k) {
    // k counts columns. Each gets a word with only bit 15 set, low byte first, so the sixteen
    // columns together light one full row.
    top[2 * k] = 0x00;
    top[2 * k + 1] = 0x80;  // 0x8000 little-endian: the top row
  }
  img = CaptureGlyphRecord(top, 9);
  EXPECT_EQ(Picture(img).substr(0, 17), "################\n");
  // The search starts after the first row's 17 characters, so a lit pixel in a lower row fails
  // here.
  EXPECT_EQ(Picture(img).find('#', 17), std::string::npos);
  // Capturing leaves the screen as it was.
  EXPECT_EQ(Count(0), static_cast<int>(plat::Graphics().pixels.size()));
}

TEST_F(WheelTest, ShippedGlyphsAreDrawnInTheirColours) {
  struct Row { const gr::Image* img; int colour; };
  const Row rows[] = {{&ObjectGlyph(Sun), 14}, {&ObjectGlyph(Moon), 9}, {&ObjectGlyph(Saturn), 15},
                      {&ObjectGlyph(House2), 15}, {&ObjectGlyph(Chiron), 14}, {&SignGlyph(1), 14},
                      {&SignGlyph(12), 14}, {&AspectGlyph(3), 9}, {&AspectGlyph(2), 12}};
  for (const Row& r : rows) {
    int lit = 0;
    for (auto p : r.img->pixels) {
      EXPECT_TRUE(p == 0 || p == r.colour);
      lit += p != 0;
    }
    // The colour check above would also pass for a blank image; this count rules that out.
    EXPECT_GT(lit, 12);
    EXPECT_EQ(r.img->width, 16);
  }
  // Every glyph that is ever shown differs from every other of its file.
  for (int a = 0; a < kObjectCount; ++a)
    for (int b = a + 1; b < kObjectCount; ++b) EXPECT_NE(Picture(ObjectGlyph(a)), Picture(ObjectGlyph(b))) << a << " " << b;
  // Aspects are numbered from 1, objects from 0. Since Picture drops the colour, two glyphs that
  // differ only in colour would fail.
  for (int a = 1; a <= 21; ++a)
    for (int b = a + 1; b <= 21; ++b) EXPECT_NE(Picture(AspectGlyph(a)), Picture(AspectGlyph(b))) << a << " " << b;
}

TEST_F(WheelTest, MissingGlyphFilesGiveBoxesWithoutComplaint) {
  const auto empty = std::filesystem::temp_directory_path() / "nv_no_glyphs";
  std::filesystem::create_directories(empty);
  const char* old = std::getenv("NUVESTRA_DATA");
  // Copied before setenv, which may change or free the string that getenv pointed to.
  const std::string saved = old ? old : "";
  setenv("NUVESTRA_DATA", empty.c_str(), 1);
  // The variable has to name the empty directory during this call. The boxes do not reach other
  // tests, because SetUp loads the glyphs again.
  LoadGlyphs(program_.settings.TableDir);
  if (old) setenv("NUVESTRA_DATA", saved.c_str(), 1); else unsetenv("NUVESTRA_DATA");
  const std::string box = Picture(ObjectGlyph(Sun));
  EXPECT_EQ(box, Picture(SignGlyph(5)));
  // Row 3 is the upper edge of the box: 3 blank, 10 lit and 3 blank pixels.
  EXPECT_EQ(box.substr(3 * 17, 17), "...##########...\n");
  // Row 6 crosses only the two sides, at columns 3 and 12.
  EXPECT_EQ(box.substr(6 * 17, 17), "...#........#...\n");
  EXPECT_EQ(box.substr(0, 17), "................\n");
}

}  // namespace
}  // namespace nv
