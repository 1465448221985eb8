// The page picture of an ESC/P stream: bit-image columns, line spacing, text and the margin.
#include <gtest/gtest.h>

#include "platform/escp_page.h"

namespace nv::plat {
namespace {

int Ink(const Framebuffer& fb) {
  int n = 0;
  for (auto p : fb.pixels) n += p == 0;
  return n;
}

TEST(EscpPage, BitImagesLineSpacingAndText) {
  // One 90-dpi column of all 8 dots, a line feed of 24/216" (8 dots), the same column again.
  const std::vector<std::uint8_t> b = {27, '@', 27, '3', 24, 27, '*', 6, 1, 0, 0xFF, '\r', '\n',
                                       27, '*', 6, 2, 0, 0x00, 0x81};
  const Framebuffer fb = RenderEscpPage(b);
  for (int y = 0; y < 8; ++y) EXPECT_EQ(fb.Get(0, y), 0) << y;
  EXPECT_EQ(fb.Get(0, 8), 15);   // the second line's first column is empty
  EXPECT_EQ(fb.Get(1, 8), 0);    // its second column: the top dot ...
  EXPECT_EQ(fb.Get(1, 15), 0);   // ... and the bottom dot
  EXPECT_EQ(Ink(fb), 10);
  EXPECT_NEAR(fb.pixelAspect, 0.8, 1e-9);
  const Framebuffer text = RenderEscpPage({'I', 'I'});
  EXPECT_GT(Ink(text), 4);
  EXPECT_EQ(Ink(text) % 2, 0);  // two equal characters
}

TEST(EscpPage, LinesLongerThanThePaperGoOnBelow) {
  std::vector<std::uint8_t> b = {27, '3', 24, 27, '*', 6, 0x00, 0x04};  // 1024 columns of 90 dpi
  b.insert(b.end(), 1024, 0x80);
  const Framebuffer fb = RenderEscpPage(b);
  EXPECT_EQ(fb.Get(fb.width - 1, 0), 0);
  EXPECT_EQ(fb.Get(0, 8), 0);  // the rest on the next line
  EXPECT_EQ(Ink(fb), 1024);
}

}  // namespace
}  // namespace nv::plat
