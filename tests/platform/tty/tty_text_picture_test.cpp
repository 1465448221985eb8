// The graphics screen as terminal text: the record of text and glyphs drawn, the characters
// in their cells and colours, Braille lines and half-block areas, and the painter's handling
// of the two-cell signs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/console.h"
#include "platform/graph/framebuffer.h"
#include "platform/graph/graph.h"
#include "platform/headless/screen_dump.h"
#include "platform/tty/tty_paint.h"
#include "platform/tty/tty_text_picture.h"
#include "tests/platform/tty/tty_terminal_model.h"

namespace nv::plat {
namespace {

using namespace gr;

// The EGA screen on 80×25 cells: a cell is 8 × 14 pixels.
constexpr int kCellW = 8, kCellH = 14;

class TextPictureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetConsole();
    ResetGraph();
    ASSERT_EQ(InitGraph(false), grOk);
  }
  void TearDown() override { ResetGraph(); }

  static TermGrid Picture() { return TextPicture(Graphics(), kCols, kRows); }
  // The characters of a row from a column on (wide characters once).
  static std::u32string Row(const TermGrid& g, int row, int col, int count) {
    std::u32string s;
    for (int c = col; c < col + count; ++c)
      if (g.at(row, c).ch != kWideTail) s += g.at(row, c).ch;
    return s;
  }
  // A 16×16 glyph picture: a filled box in the colour, standing for the symbol.
  static Image Glyph(std::u32string symbol, std::uint8_t colour) {
    Image img{16, 16, std::vector<std::uint8_t>(256, 0), std::move(symbol), {}};
    for (int y = 3; y < 13; ++y)
      for (int x = 3; x < 13; ++x) img.pixels[static_cast<std::size_t>(y * 16 + x)] = colour;
    return img;
  }
};

TEST_F(TextPictureTest, TextAndGlyphsStandInTheCellsTheyCoverInTheirColours) {
  SetColor(14);
  OutTextXY(9 * kCellW + 1, 3 * kCellH - 1, "10gr46'53\"");  // a pixel off the cell grid
  PutImage(9, 36, Glyph(U"☉", 14), XorPut);
  PutImage(43, 36, Glyph(U"♈", 14), XorPut);  // a sign takes two cells
  PutImage(200, 36, Glyph(U"AS", 12), CopyPut);
  SetTextSize(2);
  OutTextXY(0, 10 * kCellH, "AB");  // magnified: a letter every two cells
  const TermGrid g = Picture();
  EXPECT_EQ(Row(g, 3, 9, 10), U"10gr46'53\"");
  EXPECT_EQ(g.at(3, 9).fg, 14);
  EXPECT_EQ(g.at(3, 9).bg, 0);
  EXPECT_EQ(g.at(3, 2).ch, U'☉');
  EXPECT_EQ(g.at(3, 5).ch, U'♈');
  EXPECT_EQ(g.at(3, 6).ch, kWideTail);
  EXPECT_EQ(Row(g, 3, 25, 2), U"AS");
  EXPECT_EQ(g.at(3, 25).fg, 12);
  EXPECT_EQ(Row(g, 10, 0, 4), U"A B ");
  // The pixels of the marks are not drawn again as dots around their characters.
  for (int c : {1, 3, 4, 7, 8, 19}) EXPECT_EQ(g.at(3, c).ch, U' ') << c;
}

TEST_F(TextPictureTest, AMarkShowsWhileItsPixelsAreOnTheScreen) {
  SetColor(15);
  OutTextXY(16, 28, "LABEL");
  const TermGrid before = Picture();
  ASSERT_EQ(Row(before, 2, 2, 5), U"LABEL");
  // A window cleared over the label hides it; the picture put back shows it again.
  const Image saved = GetImage(0, 20, 100, 50);
  SetFillStyle(FillStyle::Solid, 0);
  Bar(0, 20, 100, 50);
  EXPECT_EQ(Row(Picture(), 2, 2, 5), U"     ");
  PutImage(0, 20, saved, CopyPut);
  EXPECT_EQ(Picture().cells, before.cells);
  // A glyph put exclusive-or a second time is erased, and so is its mark.
  const Image sun = Glyph(U"☉", 14);
  PutImage(300, 100, sun, XorPut);
  const std::size_t marks = Graphics().record.Marks().size();
  PutImage(300, 100, sun, XorPut);
  EXPECT_EQ(Graphics().record.Marks().size(), marks - 1);
  EXPECT_EQ(Picture().cells, before.cells);
  // Text written over in another colour shows in that colour; text drawn in the background's
  // colour (to erase) leaves no character.
  SetColor(10);
  OutTextXY(16, 28, "LABEL");
  EXPECT_EQ(Picture().at(2, 2).fg, 10);
  SetColor(0);
  OutTextXY(16, 28, "LABEL");
  EXPECT_EQ(Row(Picture(), 2, 2, 5), U"     ");
  ClearDevice();
  EXPECT_TRUE(Graphics().record.Marks().empty());
}

TEST_F(TextPictureTest, NoGlyphIsLostToTheLinesOverItOrToAnotherGlyphInItsCell) {
  // The glyph's box is 10×10 pixels at (203..212, 43..52): cell row 3, columns 25..26.
  PutImage(200, 40, Glyph(U"♇", 12), XorPut);
  SetColor(11);
  Line(150, 47, 260, 47);  // a line right through it, drawn afterwards
  Line(207, 0, 207, 100);
  TermGrid g = Picture();
  EXPECT_EQ(Row(g, 3, 22, 8).find(U'♇') != std::u32string::npos, true) << "the symbol under the lines";
  // Three glyphs whose middles fall into the same cell: each stands in a cell of its own.
  struct Case {
    std::u32string symbol;
    int row;  // the one row of the glyph's picture, apart from the others'
    int x;
  };
  for (const Case& c : {Case{U"Pr", 1, 201}, Case{U"○", 14, 202}}) {
    Image thin{16, 16, std::vector<std::uint8_t>(256, 0), c.symbol, {}};
    for (int x = 2; x < 14; ++x) thin.pixels[static_cast<std::size_t>(c.row * 16 + x)] = 14;
    PutImage(c.x, 40, thin, XorPut);
  }
  g = Picture();
  std::u32string near;
  for (int r = 1; r <= 5; ++r) near += Row(g, r, 18, 16);
  for (const char32_t* symbol : {U"♇", U"Pr", U"○"}) EXPECT_NE(near.find(symbol), std::u32string::npos) << static_cast<unsigned>(symbol[0]);
}

TEST_F(TextPictureTest, AGlyphsNoteStandsBesideItsSymbolWhereCellsAreFree) {
  Image saturn = Glyph(U"♄", 15);
  saturn.note = U"¹⁴";
  PutImage(200, 40, saturn, XorPut);
  EXPECT_EQ(Row(Picture(), 3, 26, 3), U"♄¹⁴");
  // a text right of it: the note goes to the left
  SetColor(10);
  OutTextXY(27 * kCellW, 3 * kCellH, "TEXT");
  EXPECT_EQ(Row(Picture(), 3, 24, 7), U"¹⁴♄TEXT");
  EXPECT_EQ(Picture().at(3, 24).fg, 15);
}

TEST_F(TextPictureTest, TheRecordStaysBoundedAndKeepsWhatIsShown) {
  SetColor(15);
  OutTextXY(0, 0, "KEEP");
  // Many labels, each written over by the next one a pixel further on.
  SetColor(9);
  for (int i = 0; i < static_cast<int>(GraphRecord::kMaxMarks) + 500; ++i) OutTextXY(100 + i % 400, 100 + i / 400, "x");
  EXPECT_LE(Graphics().record.Marks().size(), GraphRecord::kMaxMarks);
  EXPECT_EQ(Row(Picture(), 0, 0, 4), U"KEEP");
}

TEST_F(TextPictureTest, LinesBecomeBrailleDotsAndColourAreasHalfBlocks) {
  SetColor(15);
  Line(0, 5 * kCellH, GetMaxX(), 5 * kCellH);  // along the top of row 5
  Line(4 * kCellW + 7, 0, 4 * kCellW + 7, 2 * kCellH - 1);  // down the right of column 4
  SetFillStyle(FillStyle::Solid, 4);
  Bar(40 * kCellW, 12 * kCellH, 41 * kCellW - 1, 12 * kCellH + 6);  // red over
  SetFillStyle(FillStyle::Solid, 1);
  Bar(40 * kCellW, 12 * kCellH + 7, 41 * kCellW - 1, 13 * kCellH - 1);  // blue
  const TermGrid g = Picture();
  for (int c : {0, 39, 79}) {
    EXPECT_EQ(g.at(5, c).ch, U'⠉') << c;  // dots 1 and 4: the top of the cell
    EXPECT_EQ(g.at(5, c).fg, 15);
  }
  EXPECT_EQ(g.at(0, 4).ch, U'⢸');  // dots 4 5 6 8: the right column
  EXPECT_EQ(g.at(1, 4).ch, U'⢸');
  EXPECT_EQ(g.at(12, 40), (TermCell{U'▀', 4, 1}));
  EXPECT_EQ(g.at(20, 20), (TermCell{U' ', 0, 0}));
  // A cell of one colour is a blank in it.
  SetFillStyle(FillStyle::Solid, 2);
  Bar(0, 20 * kCellH, 79, 21 * kCellH - 1);
  EXPECT_EQ(Picture().at(20, 3), (TermCell{U' ', 2, 2}));
}

TEST_F(TextPictureTest, AHatchedFillIsShadedAndTheLinesOverItStayDots) {
  // A framed area filled with a sparse hatch (an element fill), then a line across it.
  SetColor(15);
  Rectangle(20 * kCellW, 5 * kCellH, 30 * kCellW - 1, 10 * kCellH - 1);
  SetFillPattern({0x00, 0x20, 0x00, 0x82, 0x00, 0x10, 0x04, 0x00}, 11);
  FloodFill(25 * kCellW, 7 * kCellH, 15);
  TermGrid g = Picture();
  EXPECT_EQ(g.at(7, 25), (TermCell{U'░', 11, 0}));
  EXPECT_EQ(g.at(7, 31), (TermCell{U' ', 0, 0}));  // outside the frame
  SetColor(14);
  Line(20 * kCellW, 8 * kCellH + 1, 30 * kCellW - 1, 8 * kCellH + 1);
  g = Picture();
  EXPECT_EQ(g.at(8, 25), (TermCell{U'⠉', 14, 0}));
  EXPECT_EQ(g.at(7, 25).ch, U'░');
  // A window cleared over the area: no shade under it.
  SetFillStyle(FillStyle::Solid, 0);
  Bar(24 * kCellW, 6 * kCellH, 27 * kCellW, 7 * kCellH + 13);
  EXPECT_EQ(Picture().at(7, 25), (TermCell{U' ', 0, 0}));
}

TEST_F(TextPictureTest, TheDumpHoldsTheTerminalTextRowByRow) {
  SetColor(14);
  OutTextXY(8, 14, "RADIX");
  PutImage(100, 10, Glyph(U"♓", 14), CopyPut);
  std::vector<std::string> rows;
  const std::string dump = GridDump(Picture());
  for (std::size_t at = 0, end; (end = dump.find('\n', at)) != std::string::npos; at = end + 1)
    rows.push_back(dump.substr(at, end - at));
  ASSERT_EQ(rows.size(), static_cast<std::size_t>(kRows));
  EXPECT_EQ(rows[1].substr(0, 6), " RADIX");
  // The sign once, though it covers two cells.
  EXPECT_EQ(rows[1].find("♓"), 13u);
  EXPECT_EQ(rows[1].size(), 13 + std::string("♓").size() + kCols - 15);
}

TEST(TtyPaintWide, ASignIsSentWholeAndShowsInANarrowTerminalToo) {
  TermGrid g(8, 1);
  const std::u32string row = U"ab♈?cd  ";
  for (int c = 0; c < 8; ++c) g.at(0, c) = {row[static_cast<std::size_t>(c)], 14, 0};
  g.at(0, 3).ch = kWideTail;
  TtyPainter painter;
  testing::TerminalModel term(8, 1);
  term.Feed(painter.Paint(g, 1, 1));
  // The terminal model shows every character one cell wide: the right half is a blank.
  EXPECT_EQ(term.at(0, 2).ch, U'♈');
  EXPECT_EQ(term.at(0, 3).ch, U' ');
  EXPECT_EQ(term.at(0, 4).ch, U'c');
  // A sign replaced by two letters: both halves are sent again.
  g.at(0, 2).ch = U'x';
  g.at(0, 3).ch = U'y';
  term.Feed(painter.Paint(g, 1, 1));
  EXPECT_EQ(term.at(0, 2).ch, U'x');
  EXPECT_EQ(term.at(0, 3).ch, U'y');
  // Nothing changed: nothing sent, the right half included.
  EXPECT_EQ(painter.Paint(g, 1, 1), "");
  g.at(0, 2).ch = U'♉';
  g.at(0, 3).ch = kWideTail;
  term.Feed(painter.Paint(g, 1, 1));
  EXPECT_EQ(term.at(0, 2).ch, U'♉');
  EXPECT_EQ(term.at(0, 3).ch, U' ');
  EXPECT_EQ(painter.Paint(g, 1, 1), "");
}

}  // namespace
}  // namespace nv::plat
