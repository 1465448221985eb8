// The graphics driver on its framebuffer: line ends and styles, write modes, ellipses, fills,
// images and the start-up result.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "platform/console.h"
#include "platform/graph/framebuffer.h"
#include "platform/graph/graph.h"

namespace nv::plat {
namespace {

using namespace gr;

// Draws through the driver's global calls and judges the result by the pixels left in the
// framebuffer, read back one at a time, counted by colour or compared as a whole. The fixture
// starts each of its tests on a 640×350 page with the driver reset. Colour, write mode, line
// style, fill and text size are shared state that stays in force until set again, so the order of
// calls within a test matters. The image and text tests also compare the marks the framebuffer
// records beside its pixels. The last test works without the fixture, on a front end that refuses
// pictures.
class GraphTest : public ::testing::Test {
 protected:
  // The fatal assertion keeps a test body from running when graphics did not start.
  void SetUp() override {
    ResetConsole();
    ResetGraph();
    ASSERT_EQ(InitGraph(false), grOk);
  }
  void TearDown() override { ResetGraph(); }
  // Counts over the whole page, so a test needs a colour nothing else on the page has, or a
  // ClearDevice first.
  static int Count(int colour) {
    int n = 0;
    for (auto p : Graphics().pixels) n += (p == colour);
    return n;
  }
};

TEST_F(GraphTest, EgaAndVgaGeometry) {
  int xasp = 0, yasp = 0;
  GetAspectRatio(xasp, yasp);
  EXPECT_EQ(GetMaxX(), 639);
  EXPECT_EQ(GetMaxY(), 349);
  // With the default screen factor 0.93 a circle's y-radius matches a 4:3 screen's pixels.
  EXPECT_NEAR(xasp * 0.93 / yasp, 350.0 * 4 / (640.0 * 3), 0.001);
  // A second start without a reset switches the page to 480 rows. There 480·4 / (640·3) = 1, so
  // the two aspect numbers are equal.
  ASSERT_EQ(InitGraph(true), grOk);
  GetAspectRatio(xasp, yasp);
  EXPECT_EQ(GetMaxY(), 479);
  EXPECT_EQ(xasp, yasp);
  EXPECT_EQ(Graphics().height, 480);
  EXPECT_EQ(CurrentMode(), DisplayMode::Graphics);
  RestoreCrtMode();
  EXPECT_EQ(CurrentMode(), DisplayMode::Text);
}

TEST_F(GraphTest, LinesTouchBothEndsAndNothingBeyond) {
  struct Case { int x1, y1, x2, y2, pixels; };
  // Both ends count: rows 50 to 80 make 31 pixels. Clipped lines count their visible part: x 0 to
  // 10 gives 11, and the diagonal from 630,340 leaves after 639,349, which gives 10.
  const Case cases[] = {
      {10, 10, 20, 10, 11},   // horizontal
      {20, 10, 10, 10, 11},   // the same, reversed
      {5, 5, 5, 30, 26},      // vertical
      {0, 0, 9, 9, 10},       // diagonal
      {100, 50, 103, 80, 31}, // steep: one pixel per row
      {7, 7, 7, 7, 1},        // a point
      {-10, 5, 10, 5, 11},    // from off the left edge: its part on the screen
      {630, 340, 650, 360, 10},  // off the bottom right corner
  };
  for (const Case& c : cases) {
    ClearDevice();
    SetColor(14);
    Line(c.x1, c.y1, c.x2, c.y2);
    // An end off the screen has no pixel to read; for such lines the count alone decides.
    if (c.x1 >= 0 && c.y1 >= 0 && c.x1 < 640 && c.y1 < 350) {
      EXPECT_EQ(GetPixel(c.x1, c.y1), 14) << c.x1 << "," << c.y1;
    }
    if (c.x2 >= 0 && c.y2 >= 0 && c.x2 < 640 && c.y2 < 350) {
      EXPECT_EQ(GetPixel(c.x2, c.y2), 14) << c.x2 << "," << c.y2;
    }
    EXPECT_EQ(Count(14), c.pixels) << c.x1 << "," << c.y1 << "-" << c.x2 << "," << c.y2;
  }
}

TEST_F(GraphTest, DottedLinesFollowThePatternFromTheFirstEnd) {
  SetColor(15);
  SetLineStyle(LineStyle::Dotted);
  Line(0, 0, 15, 0);
  std::string seen;
  for (int x = 0; x < 16; ++x) seen += GetPixel(x, 0) ? '#' : '.';
  EXPECT_EQ(seen, "##..##..##..##..");
  SetLineStyle(LineStyle::Solid);
  Line(0, 2, 15, 2);
  // Two pixels on and two off light 8 of 16 on row 0; the solid line adds all 16 on row 2, clear
  // of the first.
  EXPECT_EQ(Count(15), 8 + 16);
}

TEST_F(GraphTest, ExclusiveOrTwiceLeavesThePictureUnchanged) {
  SetColor(12);
  Ellipse(300, 170, 100, 73);
  SetFillPattern({0x08, 0x14, 0x22, 0x7F, 0, 0, 0, 0}, 10);
  Bar(10, 10, 60, 40);
  // The picture under the lines is not blank, so exclusive-or has to bring back colours 12 and 10
  // as well as black.
  const auto before = Graphics().pixels;
  SetWriteMode(XorPut);
  SetColor(9);
  // Crossings need no special care: a pixel hit by several shapes in one pass is hit as often in
  // the next, so its total is even.
  for (int pass = 0; pass < 2; ++pass) {
    Line(0, 0, 639, 349);
    Line(300, 0, 300, 349);  // crosses the first line and the ellipse
    Rectangle(5, 5, 200, 100);
    OutTextXY(40, 200, "XOR");
  }
  EXPECT_EQ(Graphics().pixels, before);
  // One line drawn once must change the page; otherwise a driver that drew nothing in this mode
  // would pass the check above.
  SetWriteMode(XorPut);
  Line(0, 0, 639, 349);
  EXPECT_NE(Graphics().pixels, before);
}

TEST_F(GraphTest, OrModeCombinesColours) {
  PutPixel(3, 3, 8);
  SetWriteMode(OrPut);
  SetColor(4);
  Line(0, 3, 6, 3);
  // 8 | 4 = 12 where the line crosses the earlier pixel; on black, 0 | 4 leaves the line's own
  // colour.
  EXPECT_EQ(GetPixel(3, 3), 12);
  EXPECT_EQ(GetPixel(0, 3), 4);
}

TEST_F(GraphTest, EllipseReachesItsRadiiAndIsSymmetric) {
  SetColor(15);
  Ellipse(320, 175, 225, 164);
  EXPECT_EQ(GetPixel(320 + 225, 175), 15);
  EXPECT_EQ(GetPixel(320 - 225, 175), 15);
  EXPECT_EQ(GetPixel(320, 175 - 164), 15);
  EXPECT_EQ(GetPixel(320, 175 + 164), 15);
  EXPECT_EQ(GetPixel(320 + 226, 175), 0);
  EXPECT_EQ(GetPixel(320, 175), 0);
  // The mirror of x about the centre 320 is 640 - x. For x = 0 that is column 640, one past the
  // edge, so the loop also needs GetPixel to give 0 there.
  for (int y = 0; y < 350; ++y)
    for (int x = 0; x < 320; ++x) ASSERT_EQ(GetPixel(x, y), GetPixel(640 - x, y)) << x << "," << y;
  // The outline is closed: a fill inside stays inside.
  SetFillStyle(FillStyle::Solid, 2);
  FloodFill(320, 175, 15);
  EXPECT_EQ(GetPixel(0, 0), 0);
  // Column 544 is the last one inside the outline, so the fill has to reach right up to it.
  EXPECT_EQ(GetPixel(320 + 224, 175), 2);
}

TEST_F(GraphTest, FloodFillStaysInsideTheBorderWithItsPattern) {
  SetColor(15);
  Rectangle(10, 10, 30, 20);
  Rectangle(50, 10, 70, 20);
  const FillPattern stripes = {0xFF, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0xFF, 0x00};
  SetFillPattern(stripes, 10);
  // The seed's row 15 is an unlit stripe. The fill must pass through rows it leaves black to reach
  // the lit rows 12, 14, 16 and 18.
  FloodFill(15, 15, 15);
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 80; ++x) {
      const bool inside = x > 10 && x < 30 && y > 10 && y < 20;
      if (inside) {
        ASSERT_EQ(GetPixel(x, y), (y % 2 == 0) ? 10 : 0) << x << "," << y;
      } else if (GetPixel(x, y) != 15) {
        ASSERT_EQ(GetPixel(x, y), 0) << x << "," << y;
      }
    }
  // Seeding on the border does nothing; a fill colour equal to the border does not leak.
  const auto before = Graphics().pixels;
  FloodFill(10, 10, 15);
  EXPECT_EQ(Graphics().pixels, before);
  SetFillStyle(FillStyle::Solid, 15);
  FloodFill(55, 15, 15);
  EXPECT_EQ(GetPixel(45, 15), 0);
  EXPECT_EQ(GetPixel(60, 15), 15);
}

TEST_F(GraphTest, BarFillsBothCornersWithThePattern) {
  SetFillPattern({0x80, 0, 0, 0, 0, 0, 0, 0}, 9);
  Bar(0, 0, 15, 15);
  // The bar covers 0 to 15 both ways, which is 2×2 tiles; the lit pixels are 0,0, 8,0, 0,8 and
  // 8,8.
  EXPECT_EQ(Count(9), 4);  // one lit pixel per 8×8 tile
  EXPECT_EQ(GetPixel(8, 8), 9);
  SetFillStyle(FillStyle::Solid, 3);
  Bar(20, 20, 22, 21);
  EXPECT_EQ(Count(3), 6);
}

TEST_F(GraphTest, ImagesCaptureAndPutBackWithEveryOperation) {
  PutPixel(1, 1, 14);
  PutPixel(16, 16, 9);
  const Image img = GetImage(1, 1, 16, 16);
  EXPECT_EQ(img.width, 16);
  EXPECT_EQ(img.height, 16);
  // 16 rows of 4 times 2 bytes make 128, and 6 more give 134.
  EXPECT_EQ(ImageSize(1, 1, 16, 16), 6u + 4u * 16u * 2u);
  PutImage(100, 100, img, CopyPut);
  EXPECT_EQ(GetPixel(100, 100), 14);
  EXPECT_EQ(GetPixel(115, 115), 9);
  // The same image over itself cancels to black. The OrPut below then combines 3 | 14 = 15.
  PutImage(100, 100, img, XorPut);
  EXPECT_EQ(GetPixel(100, 100), 0);
  EXPECT_EQ(GetPixel(115, 115), 0);
  PutPixel(200, 200, 3);
  PutImage(200, 200, img, OrPut);
  EXPECT_EQ(GetPixel(200, 200), 15);
  PutImage(635, 345, img, CopyPut);  // partly off the screen: no fault, the visible part drawn
  EXPECT_EQ(GetPixel(635, 345), 14);
}

// An image of odd width (words of eight pixels and a remainder), with colour bits above 15 and
// a glyph symbol, put with every mode at places inside and across each edge, against the same
// pixels combined one at a time; its mark holds the inked pixels that fell on the screen.
TEST_F(GraphTest, ImagesPutEveryPixelByTheModeAndClipAtEachEdge) {
  Image img;
  img.width = 21;
  img.height = 5;
  // Values reach 31, and every seventh pixel is 0. Pixel 16 holds 80 % 32 = 16, which is not zero
  // but has no colour in its low four bits.
  for (int i = 0; i < img.width * img.height; ++i) img.pixels.push_back(static_cast<std::uint8_t>(i % 7 == 0 ? 0 : (i * 5) % 32));
  img.symbol.assign(1, U'S');
  const struct {
    int x, y;
  } places[] = {{100, 100}, {-3, 50}, {-20, 50}, {630, 60}, {639, 70}, {50, -2}, {50, 347}, {-4, -4}, {628, 346}};
  for (int op : {CopyPut, XorPut, OrPut, AndPut, NotPut})
    for (const auto& at : places) {
      Framebuffer& fb = Graphics();
      // 640 is a multiple of 16, so without the row term all rows would be alike and a put landing
      // on the wrong row could go unnoticed.
      for (std::size_t i = 0; i < fb.pixels.size(); ++i) fb.pixels[i] = static_cast<std::uint8_t>((i * 13 + i / 640) % 16);
      // Drops the marks of the round before, so that the single mark expected below belongs to
      // this put.
      fb.record.Clear();
      std::vector<std::uint8_t> want = fb.pixels;
      std::vector<std::uint32_t> ink;
      for (int iy = 0; iy < img.height; ++iy)
        for (int ix = 0; ix < img.width; ++ix) {
          const int px = at.x + ix, py = at.y + iy;
          if (px < 0 || py < 0 || px >= fb.width || py >= fb.height) continue;
          const auto c = static_cast<std::uint8_t>(img.pixels[static_cast<std::size_t>(iy * img.width + ix)] & 15);
          std::uint8_t& p = want[static_cast<std::size_t>(py * fb.width + px)];
          // Ink is judged by the whole value, colour by its low four bits: a pixel of 16 counts as
          // ink though it puts colour 0. The indices are gathered row by row, the order the mark
          // must have.
          if (img.pixels[static_cast<std::size_t>(iy * img.width + ix)] != 0) ink.push_back(static_cast<std::uint32_t>(py * fb.width + px));
          p = op == XorPut ? p ^ c : op == OrPut ? p | c : op == AndPut ? p & c : op == NotPut ? ~c & 15 : c;
        }
      PutImage(at.x, at.y, img, op);
      ASSERT_EQ(fb.pixels, want) << "mode " << op << " at " << at.x << "," << at.y;
      // At 639,70 just column 0 of the image is visible, and its pixels 0, 21, 42, 63 and 84 are
      // multiples of 7, hence 0. The pixels are still compared, but no mark is asked for.
      if (ink.empty()) continue;
      ASSERT_EQ(fb.record.Marks().size(), 1u);
      EXPECT_EQ(fb.record.Marks()[0].inkAt, ink) << "mode " << op << " at " << at.x << "," << at.y;
    }
}

// Text wholly on the screen and text running off an edge set the same pixels where both are
// seen, in three write modes, and their marks hold exactly those pixels.
TEST_F(GraphTest, TextAcrossAnEdgeSetsTheSamePixelsAsTextInside) {
  const std::string_view text = "Sun 12\xF8";
  const struct {
    int x, y;
  } edges[] = {{640 - 20, 100}, {-13, 100}, {200, -3}, {200, 350 - 5}};
  for (int mode : {CopyPut, XorPut, OrPut})
    for (const auto& at : edges) {
      Framebuffer& fb = Graphics();
      const auto paint = [&] {
        // A ground of 6 tells the modes apart under colour 13: copy gives 13, exclusive-or 11, or
        // 15.
        std::fill(fb.pixels.begin(), fb.pixels.end(), std::uint8_t{6});
        fb.record.Clear();
      };
      SetColor(13);
      SetWriteMode(mode);
      paint();
      OutTextXY(300, 200, text);  // inside
      const std::vector<std::uint8_t> inside = fb.pixels;
      // Copied, because the next paint clears the record.
      const std::vector<std::uint32_t> insideInk = fb.record.Marks().at(0).inkAt;
      paint();
      OutTextXY(at.x, at.y, text);
      std::vector<std::uint32_t> wantInk;
      for (std::uint32_t i : insideInk) {
        // Turns the index into a column and row, moves it from 300,200 to the tested place, and
        // keeps it if it is still on the screen.
        const int px = static_cast<int>(i % 640) - 300 + at.x, py = static_cast<int>(i / 640) - 200 + at.y;
        if (px >= 0 && py >= 0 && px < 640 && py < 350) wantInk.push_back(static_cast<std::uint32_t>(py * 640 + px));
      }
      ASSERT_EQ(fb.record.Marks().size(), 1u);
      EXPECT_EQ(fb.record.Marks()[0].inkAt, wantInk) << mode << " at " << at.x << "," << at.y;
      for (int dy = 0; dy < 8; ++dy)
        for (int dx = 0; dx < TextWidth(text); ++dx) {
          const int px = at.x + dx, py = at.y + dy;
          if (px < 0 || py < 0 || px >= 640 || py >= 350) continue;
          ASSERT_EQ(fb.pixels[static_cast<std::size_t>(py * 640 + px)], inside[static_cast<std::size_t>((200 + dy) * 640 + 300 + dx)])
              << mode << " at " << px << "," << py;
        }
    }
}

TEST_F(GraphTest, TextSizesOneAndThree) {
  SetColor(15);
  OutTextXY(0, 0, "I");
  const int small = Count(15);
  EXPECT_GT(small, 0);
  EXPECT_EQ(TextWidth("AB"), 16);
  ClearDevice();
  SetTextSize(3);
  OutTextXY(0, 0, "I");
  // At size 3 each dot becomes a 3×3 block, hence nine times the pixels.
  EXPECT_EQ(Count(15), 9 * small);
  EXPECT_EQ(TextHeight(), 24);
  EXPECT_EQ(TextWidth("AB"), 48);
}

// A front end that does nothing and reports that it cannot show graphics, which is the answer the
// start-up test depends on.
class NoPictures : public Backend {
 public:
  void Present() override {}
  std::optional<std::uint16_t> PollKey() override { return std::nullopt; }
  void WaitForInput(int) override {}
  void Pause(int) override {}
  void Tone(int, int) override {}
  bool CanShowGraphics() const override { return false; }
  void Shutdown() override {}
  std::string Name() const override { return "no pictures"; }
};

// Uses no fixture, since that would demand a successful start before the refusing front end is
// installed.
TEST(GraphStartUp, FailsWhenTheFrontEndCannotShowPictures) {
  ResetGraph();
  EXPECT_EQ(GraphResult(), grNoInitGraph);
  InstallBackend(std::make_unique<NoPictures>());
  EXPECT_EQ(InitGraph(false), grNotDetected);
  EXPECT_FALSE(GraphicsReady());
  EXPECT_EQ(CurrentMode(), DisplayMode::Text);
  // Drawing after a failed start must be harmless: the page can still be read and stays black.
  Line(0, 0, 10, 10);
  EXPECT_EQ(Graphics().pixels[0], 0);
  // The front end and driver state outlast the test, so both are reset for whatever runs next in
  // the process.
  ResetConsole();
  ResetGraph();
}

}  // namespace
}  // namespace nv::plat
