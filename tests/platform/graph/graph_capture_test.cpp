// Drawing off the screen: the capture's page takes the drawing, the screen and the driver's
// state come back as they were, and the shapes recorded are those left on the page.
#include <gtest/gtest.h>

#include "platform/graph/framebuffer.h"
#include "platform/graph/graph.h"
#include "platform/graph/graph_capture.h"

namespace nv::plat::gr {
namespace {

using Kind = VectorShape::Kind;

class GraphCaptureTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetGraph(); }
  void TearDown() override { ResetGraph(); }
  static Image Glyph() {
    Image g;
    g.width = 3;
    g.height = 2;
    g.pixels = {0, 14, 14, 14, 0, 3};  // two colours: two shapes
    g.symbol = std::u32string(1, U'☉');
    return g;
  }
};

TEST_F(GraphCaptureTest, DrawsOnItsOwnPageAndGivesTheScreenAndStateBack) {
  ASSERT_EQ(InitGraph(false), grOk);
  Line(0, 0, 10, 0);
  SetColor(5);
  SetWriteMode(XorPut);
  SetLineStyle(LineStyle::Dotted);
  const std::vector<std::uint8_t> screen = Graphics().pixels;
  {
    PictureCapture capture(true);
    EXPECT_EQ(GetColor(), 15);  // a fresh drawing state
    EXPECT_EQ(GetWriteMode(), CopyPut);
    EXPECT_EQ(GetMaxY(), 479);
    Line(0, 5, 10, 5);
    EXPECT_EQ(capture.Page().Get(3, 5), 15);
    EXPECT_EQ(capture.Page().Get(3, 0), 0);
    EXPECT_EQ(capture.Page().height, 480);
  }
  EXPECT_EQ(Graphics().pixels, screen);
  EXPECT_EQ(GetColor(), 5);
  EXPECT_EQ(GetWriteMode(), XorPut);
  EXPECT_EQ(GetMaxY(), 349);
  // without a started screen (the batch) the capture still draws, and the driver stays unstarted
  ResetGraph();
  {
    PictureCapture capture(false);
    capture.Record();
    Line(1, 1, 4, 4);
    EXPECT_EQ(capture.TakePicture().shapes.size(), 1u);
  }
  EXPECT_FALSE(GraphicsReady());
}

TEST_F(GraphCaptureTest, RecordsEachKindOfShapeOnceRecordingStarts) {
  PictureCapture capture(false);
  Line(0, 0, 5, 5);  // before Record: not kept
  capture.Record();
  SetColor(12);
  SetLineStyle(LineStyle::Dotted);
  Line(1, 2, 30, 2);
  SetLineStyle(LineStyle::Solid);
  Rectangle(10, 10, 20, 15);
  Ellipse(100, 100, 40, 30);
  SetFillPattern({0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55}, 9);
  FloodFill(100, 100, 12);
  SetFillStyle(FillStyle::Solid, 2);
  Bar(200, 200, 202, 203);
  PutPixel(300, 300, 7);
  SetTextSize(2);
  OutTextXY(50, 60, "Ab");
  PutImage(400, 100, Glyph(), CopyPut);
  const VectorPicture p = capture.TakePicture();
  std::vector<Kind> kinds;
  for (const VectorShape& s : p.shapes) kinds.push_back(s.kind);
  const std::vector<Kind> expected = {Kind::Line, Kind::Line, Kind::Line, Kind::Line, Kind::Line, Kind::Ellipse,
                                      Kind::Area, Kind::Area, Kind::Area, Kind::Text, Kind::Area, Kind::Area};
  ASSERT_EQ(kinds, expected);
  EXPECT_EQ(p.shapes[0].line.pattern, kDottedPattern);
  EXPECT_EQ(p.shapes[0].colour, 12);
  EXPECT_EQ(p.shapes[5].ellipse.xRadius, 40);
  // the flood fill: the inside of the ellipse in its pattern and colour, row by row
  const VectorArea& fill = p.shapes[6].area;
  EXPECT_EQ(p.shapes[6].colour, 9);
  EXPECT_EQ(fill.pattern[1], 0x55);
  EXPECT_FALSE(fill.glyph);
  EXPECT_EQ(fill.runs.size(), 59u);  // rows 71..129 inside the outline
  EXPECT_EQ(p.shapes[7].area.runs.size(), 4u);  // the bar's rows
  EXPECT_EQ(p.shapes[8].colour, 7);
  EXPECT_EQ(p.shapes[9].text.text, U"Ab");
  EXPECT_EQ(p.shapes[9].text.size, 2);
  EXPECT_TRUE(p.shapes[10].area.glyph);
  EXPECT_EQ(p.shapes[10].area.symbol, U"☉");
  EXPECT_TRUE(capture.TakePicture().shapes.empty());  // taken: the capture goes on with none
}

TEST_F(GraphCaptureTest, AGlyphPutTwiceExclusiveOrLeavesNoShapeAsItLeavesNoPixel) {
  PictureCapture capture(false);
  capture.Record();
  PutImage(50, 50, Glyph(), XorPut);
  PutImage(80, 50, Glyph(), XorPut);
  PutImage(50, 50, Glyph(), XorPut);  // erases the first
  const VectorPicture p = capture.TakePicture();
  ASSERT_EQ(p.shapes.size(), 2u);
  for (const VectorShape& s : p.shapes) EXPECT_EQ(s.area.runs.front().left >= 80, true);
  EXPECT_EQ(capture.Page().Get(51, 50), 0);
  ClearDevice();
  PutImage(50, 50, Glyph(), XorPut);
  ClearDevice();
  EXPECT_TRUE(capture.TakePicture().shapes.empty());
}

}  // namespace
}  // namespace nv::plat::gr
