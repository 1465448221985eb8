// The page picture of an ESC/P stream: bit-image columns, line spacing, text and the margin.
#include <gtest/gtest.h>

#include "platform/printer/printer_page.h"

namespace nv::plat {
namespace {

constexpr int kMargin = kPageDpi / 4;
constexpr int kDotArea = 5 * 5;  // a dot is 1/72 inch square: 5 × 5 pixels at 360 dpi

int Ink(const PrinterPage& page) {
  int n = 0;
  for (auto p : page.ink) n += p;
  return n;
}
// Whether the dot whose top left corner is (x, y) pixels into the printable area is inked.
bool Dot(const PrinterPage& page, int x, int y) { return page.Ink(kMargin + x + 2, kMargin + y + 2); }

TEST(EscpPage, BitImagesLineSpacingAndText) {
  // One 90-dpi column of all 8 dots, a line feed of 24/216" (8 dots), the same column again.
  const std::vector<std::uint8_t> b = {27, '@', 27, '3', 24, 27, '*', 6, 1, 0, 0xFF, '\r', '\n',
                                       27, '*', 6, 2, 0, 0x00, 0x81};
  const PrinterPage page = RenderPrinterPage(b);
  for (int k = 0; k < 8; ++k) EXPECT_TRUE(Dot(page, 0, 5 * k)) << k;
  EXPECT_FALSE(Dot(page, 0, 40));  // the second line's first column is empty
  EXPECT_TRUE(Dot(page, 4, 40));   // its second column (1/90 inch on): the top dot ...
  EXPECT_TRUE(Dot(page, 4, 75));   // ... and the bottom dot
  EXPECT_EQ(Ink(page), 10 * kDotArea);
  const PrinterPage text = RenderPrinterPage(std::vector<std::uint8_t>{'I', 'I'});
  EXPECT_GT(Ink(text), 4);
  EXPECT_EQ(Ink(text) % 2, 0);  // two equal characters
}

TEST(EscpPage, LinesLongerThanThePaperGoOnBelow) {
  std::vector<std::uint8_t> b = {27, '3', 24, 27, '*', 6, 0x78, 0x05};  // 1400 columns of 90 dpi
  b.insert(b.end(), 1400, 0x80);
  const PrinterPage page = RenderPrinterPage(b);
  constexpr int kColumnsOnALine = 1224;  // 13.6 inches of 90 dpi
  EXPECT_TRUE(Dot(page, 4 * (kColumnsOnALine - 1), 0));
  EXPECT_FALSE(Dot(page, 4 * kColumnsOnALine, 0));
  EXPECT_TRUE(Dot(page, 0, 40));  // the rest on the next line
  EXPECT_TRUE(Dot(page, 4 * (1400 - kColumnsOnALine - 1), 40));
  EXPECT_FALSE(Dot(page, 4 * (1400 - kColumnsOnALine), 40));
  EXPECT_LE(page.width, 4 * kColumnsOnALine + 1 + 2 * kMargin);
}

}  // namespace
}  // namespace nv::plat
