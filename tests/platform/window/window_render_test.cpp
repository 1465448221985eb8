// The window's pictures: the text screen in the VGA font and EGA colours, the cursor, the
// graphics screen, and the 4:3 place of either in a window of any shape.
#include <gtest/gtest.h>

#include "platform/graph/framebuffer.h"
#include "platform/text_screen.h"
#include "platform/vga_font.h"
#include "platform/window/window_render.h"

namespace nv::plat {
namespace {

constexpr std::uint32_t Argb(std::uint32_t rgb) { return 0xFF000000u | rgb; }

TEST(WindowRender, CellsAreGlyphsInTheirColours) {
  TextScreen s;
  s.at(1, 1) = {0xDB, 0x1E};  // █ yellow on blue
  s.at(25, 80) = {'A', 0x4F}; // A white on red, the last cell
  s.at(3, 5) = {' ', 0x8F};   // the blink bit: bright background
  Rgb32Image img = RenderText(s, false, 1, 1);
  ASSERT_EQ(img.width, 640);
  ASSERT_EQ(img.height, 400);
  EXPECT_EQ(img.at(0, 0), Argb(0xFFFF55));
  EXPECT_EQ(img.at(7, 15), Argb(0xFFFF55));
  const std::uint8_t* a = VgaGlyph16('A');
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 8; ++x)
      ASSERT_EQ(img.at(79 * 8 + x, 24 * 16 + y), Argb(GlyphPixel(a, x, y) ? 0xFFFFFF : 0xAA0000)) << x << "," << y;
  EXPECT_EQ(img.at(4 * 8 + 3, 2 * 16 + 8), Argb(0x555555));
  EXPECT_EQ(img.at(100, 100), Argb(0x000000));  // a blank in attribute 7: black
}

TEST(WindowRender, TheCursorIsTheTwoBottomRowsOfItsCell) {
  TextScreen s;
  s.at(10, 20) = {' ', 0x1E};
  Rgb32Image hidden = RenderText(s, false, 10, 20);
  Rgb32Image shown = RenderText(s, true, 10, 20);
  int x = 19 * 8 + 3, y = 9 * 16;
  EXPECT_EQ(hidden.at(x, y + 15), Argb(0x0000AA));
  EXPECT_EQ(shown.at(x, y + 15), Argb(0xFFFF55));
  EXPECT_EQ(shown.at(x, y + 14), Argb(0xFFFF55));
  EXPECT_EQ(shown.at(x, y + 13), Argb(0x0000AA));
}

TEST(WindowRender, GraphicsInTheEgaColours) {
  Framebuffer fb;
  fb.Set(639, 349, 6);
  Rgb32Image img = RenderGraphics(fb);
  ASSERT_EQ(img.width, 640);
  ASSERT_EQ(img.height, 350);
  EXPECT_EQ(img.at(639, 349), Argb(0xAA5500));  // brown
  EXPECT_EQ(img.at(0, 0), Argb(0x000000));
}

TEST(WindowRender, TheScreenKeepsTheShapeOfA43Monitor) {
  struct Case {
    int w, h;
    PixelRect want;
  };
  const Case cases[] = {
      {800, 600, {0, 0, 800, 600}},      // exactly 4:3
      {1100, 450, {250, 0, 600, 450}},   // wide: bars left and right
      {640, 1000, {0, 260, 640, 480}},   // tall: bars above and below
      {1, 1, {0, 0, 1, 0}},              // a degenerate window does not divide by zero
  };
  for (const auto& c : cases) EXPECT_EQ(LetterboxRect(c.w, c.h), c.want) << c.w << "x" << c.h;
}

}  // namespace
}  // namespace nv::plat
