// The page picture of the chart print: its 768-column bit-image rows fit the paper, so every
// band of 8 dots lies right under the one before (no band spills onto an extra line).
#include <gtest/gtest.h>

#include "platform/printer/printer_page.h"

namespace nv::plat {
namespace {

constexpr int kMargin = kPageDpi / 4;  // paper around the print
constexpr int kColumn = kPageDpi / 90;  // 4 pixels from one 90-dpi column to the next
constexpr int kPin = kPageDpi / 72;     // 5 pixels from one pin to the next

// Whether the dot of column c and dot row r (its centre) is inked.
bool Dot(const PrinterPage& page, int c, int r) { return page.Ink(kMargin + c * kColumn + 2, kMargin + r * kPin + 2); }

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
  const PrinterPage page = RenderPrinterPage(b);
  ASSERT_GE(page.width, 768 * kColumn);
  for (int c : {0, 1, 400, 764, 765, 767}) {
    EXPECT_TRUE(Dot(page, c, 0)) << c;    // band 1, top dot
    EXPECT_TRUE(Dot(page, c, 15)) << c;   // band 2 starts at dot row 8: its bottom dot is row 15
    EXPECT_FALSE(Dot(page, c, 8)) << c;
  }
  // Nothing below the second band: the ink ends with dot row 15.
  for (int y = kMargin + 16 * kPin; y < page.height; ++y)
    for (int x = 0; x < page.width; ++x) ASSERT_FALSE(page.Ink(x, y)) << x << "," << y;
}

}  // namespace
}  // namespace nv::plat
