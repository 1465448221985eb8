// The page picture of the chart print: its 768-column bit-image rows fit the paper, so every
// band of 8 dots lies right under the one before (no band spills onto an extra line).
#include <gtest/gtest.h>

#include "platform/escp_page.h"

namespace nv::plat {
namespace {

TEST(EscpPictureWidth, TheChartPicturesBandsFollowEachOtherWithoutGaps) {
  // Two bands as the chart print sends them: ESC 3 24, then per band ESC * 6 768 columns and
  // CR LF. Every column of the first band has its top dot, of the second its bottom dot.
  std::vector<std::uint8_t> b = {27, '@', 27, '3', 24};
  for (std::uint8_t bits : {std::uint8_t{0x80}, std::uint8_t{0x01}}) {
    const std::vector<std::uint8_t> head = {27, '*', 6, 0x00, 0x03};  // 768 columns, 90 dpi
    b.insert(b.end(), head.begin(), head.end());
    b.insert(b.end(), 768, bits);
    b.push_back('\r');
    b.push_back('\n');
  }
  const Framebuffer fb = RenderEscpPage(b);
  ASSERT_GE(fb.width, 768);
  for (int x : {0, 1, 400, 764, 765, 767}) {
    EXPECT_EQ(fb.Get(x, 0), 0) << x;    // band 1, top dot
    EXPECT_EQ(fb.Get(x, 15), 0) << x;   // band 2 starts at dot row 8: its bottom dot is row 15
    EXPECT_EQ(fb.Get(x, 8), 15) << x;
  }
  for (int y = 16; y < fb.height; ++y)
    for (int x = 0; x < fb.width; ++x) ASSERT_EQ(fb.Get(x, y), 15) << x << "," << y;
}

}  // namespace
}  // namespace nv::plat
