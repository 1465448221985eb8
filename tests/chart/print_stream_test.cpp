// The printout's ESC/P stream decoded back: the screen picture under the vertical correction,
// the modes, the position listing with its glyphs, marks and line ends, and the exactness.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <set>

#include "chart/aspects.h"
#include "chart/print_glyphs.h"
#include "chart/print_stream.h"
#include "chart_fixture.h"
#include "engine/calendar.h"
#include "engine/chart_objects.h"
#include "platform/graph/framebuffer.h"
#include "print_escp_decoder.h"
#include "settings/settings.h"
#include "shell/program.h"

using nv::engine::Ascendant, nv::engine::ChartOptions, nv::engine::ChartSlot, nv::engine::Chiron,
      nv::engine::ClearPositions, nv::engine::ComputeChartObjects, nv::engine::Descendant,
      nv::engine::House2, nv::engine::House3, nv::engine::House5, nv::engine::House6,
      nv::engine::Mars, nv::engine::Mercury, nv::engine::Moon, nv::engine::Nadir,
      nv::engine::NorthNode, nv::engine::Pluto, nv::engine::Sun, nv::engine::Venus,
      nv::engine::kOn;

using nv::chart::AppendPositionListing, nv::chart::AppendScreenPicture, nv::chart::AspectExactness,
      nv::chart::AspectMatrix, nv::chart::AspectPrinterGlyph, nv::chart::BuildPrintJob,
      nv::chart::ChartScreenSettingsOf, nv::chart::CollectListing, nv::chart::ExactnessMark,
      nv::chart::ExactnessMarkColumns, nv::chart::ListedObject, nv::chart::PrintJob,
      nv::chart::PrinterGlyph, nv::chart::PrinterGlyphColumns, nv::chart::kConjunction,
      nv::chart::kOpposition, nv::chart::kSemisextile, nv::chart::kSextile, nv::chart::kSquare,
      nv::chart::kTrine;

namespace nv {
namespace {

using test::DecodeEscp;
using test::EscpOp;
using test::PictureDots;

// Works on a fresh job, so the decoded operations are those of the picture alone, starting at
// index 0.
std::vector<EscpOp> Picture(const plat::Framebuffer& fb, int correction) {
  PrintJob job;
  AppendScreenPicture(job, fb, correction);
  return DecodeEscp(job.bytes);
}

// The dot columns and dot rows that show anything of a screen with one pixel lit.
struct LitDots {
  // A pixel that is printed twice gives two entries; one that is left out gives empty sets. Rows
  // and columns are collected separately, which is enough for a single pixel because its dots form
  // a rectangle.
  std::set<int> rows, columns;
};
// Every pixel but the one set must be black (0), since any dot found in the decoded picture is put
// down to that pixel.
LitDots OnePixel(int x, int y, int correction, std::uint8_t colour = 15) {
  plat::Framebuffer fb;
  fb.Set(x, y, colour);
  const test::DotImage img = PictureDots(Picture(fb, correction));
  LitDots lit;
  for (int r = 0; r < img.rows; ++r)
    for (int c = 0; c < img.columns; ++c)
      if (img.At(r, c)) {
        lit.rows.insert(r);
        lit.columns.insert(c);
      }
  return lit;
}

// Spacing 24 is 24/216 inch, the height of eight dots at 72 to the inch, so each image row of
// eight dots joins the one above without a gap.
TEST(PrintPicture, StartsWithResetAndSpacingThenRowsOf768ColumnsInMode6) {
  plat::Framebuffer fb;
  const auto ops = Picture(fb, 5);
  ASSERT_GE(ops.size(), 2u);
  EXPECT_EQ(ops[0].kind, EscpOp::Reset);
  EXPECT_EQ(ops[1].kind, EscpOp::Spacing216);
  EXPECT_EQ(ops[1].n, 24);
  int rows = 0;
  // After the two set-up operations, images stand at every second place; the operation between two
  // images is stepped over and not checked here.
  for (std::size_t k = 2; k < ops.size(); k += 2) {
    ASSERT_EQ(ops[k].kind, EscpOp::Image);
    EXPECT_EQ(ops[k].mode, 6);
    EXPECT_EQ(ops[k].columns.size(), 768u);
    ++rows;
  }
  EXPECT_EQ(rows, 62);  // dot rows 0..495 in rows of 8
}

// Five printer dots stand for four screen pixels: the pixels 4, 8, 12, ... are printed twice.
struct PixelCase {
  // The pixel and the correction go in; columns and rows are the dots expected to show it, both
  // empty when the correction drops the pixel.
  int x, y, correction;
  std::set<int> columns, rows;
};
// GoogleTest finds this overload by the argument's type and uses it to name the case in a failure
// message.
void PrintTo(const PixelCase& c, std::ostream* os) { *os << "(" << c.x << ", " << c.y << ") correction " << c.correction; }
class OnePixelPrint : public ::testing::TestWithParam<PixelCase> {};

TEST_P(OnePixelPrint, LightsTheDotsThatShowIt) {
  const PixelCase& c = GetParam();
  const LitDots lit = OnePixel(c.x, c.y, c.correction);
  EXPECT_EQ(lit.columns, c.columns);
  EXPECT_EQ(lit.rows, c.rows);
}

// Dot column i shows pixel i - i/5 in integer division, whatever the correction: dots 4 and 5 both
// show pixel 4, and dot 767 shows 767 - 153 = 614. With correction 5 the rows follow the same
// rule, so row 349 lands on dot row 436 (436 - 87). With -5, dot row r shows row r + r/5: dot 4
// shows row 4, dot 5 shows row 6, and dot 291 shows 291 + 58 = 349.
INSTANTIATE_TEST_SUITE_P(
    Corrections, OnePixelPrint,
    ::testing::Values(
        PixelCase{0, 0, 5, {0}, {0}},            // the corner
        PixelCase{3, 3, 5, {3}, {3}},
        PixelCase{4, 4, 5, {4, 5}, {4, 5}},      // printed twice each way
        PixelCase{5, 5, 5, {6}, {6}},
        PixelCase{8, 8, 5, {9, 10}, {9, 10}},
        PixelCase{614, 349, 5, {767}, {436}},     // the last column printed, the last screen row
        PixelCase{10, 5, -5, {}, {}},             // a negative correction leaves row 5 out ...
        PixelCase{10, 6, -5, {12}, {5}},          // ... and prints row 6 on dot row 5
        PixelCase{10, 349, -5, {12}, {291}},
        PixelCase{10, 7, 0, {12}, {7}}));         // no correction: one dot row per screen row

// The 768 dot columns are used up at pixel 614, so the pixels 615 to 639 at the right edge have no
// dot to show them.
TEST(PrintPicture, ColumnsRightOf614AreNotPrinted) {
  EXPECT_TRUE(OnePixel(615, 10, 5).columns.empty());
  EXPECT_TRUE(OnePixel(639, 10, 5).columns.empty());
}

// The printer has one ink, so the picture keeps just the difference between colour 0 and the other
// fifteen.
TEST(PrintPicture, EveryColourButBlackIsInk) {
  for (std::uint8_t colour = 0; colour < 16; ++colour)
    EXPECT_EQ(OnePixel(100, 100, 5, colour).columns.empty(), colour == 0) << int(colour);
}

// The pattern mixes black and coloured pixels along both axes, so that a picture shifted or
// stretched by a single dot disagrees in many places.
TEST(PrintPicture, DecodesToTheScreenUnderTheCorrection) {
  plat::Framebuffer fb;
  for (int y = 0; y < fb.height; ++y)
    for (int x = 0; x < fb.width; ++x) fb.Set(x, y, static_cast<std::uint8_t>((x * 7 + y * 13) % 5 == 0 ? 0 : (x + y) % 16));
  // Both signs are tried with two strengths. Zero cannot join this loop because the mapping below
  // divides by c; the one-pixel cases cover it.
  for (int c : {5, 3, -5, -2}) {
    const test::DotImage img = PictureDots(Picture(fb, c));
    ASSERT_EQ(img.rows, c < 0 ? 504 : 496) << c;  // 495 (500) dots in whole rows of 8
    // Mismatches are counted and reported once per correction, as a check on each dot could flood
    // the output with thousands of failures.
    int wrong = 0;
    for (int r = 0; r < img.rows; ++r)
      for (int i = 0; i < img.columns; ++i) {
        // A positive c repeats a screen row after every c dot rows and a negative one skips a row:
        // with 3, dots 2 and 3 both show row 2; with -2, dot 1 shows row 1 and dot 2 shows row 3.
        // Dot rows past the picture's end map below the screen, as 495 does to 396 with correction
        // 5, so Get is asked for those rows too.
        const int y = c > 0 ? r - r / c : r + r / -c;
        if (img.At(r, i) != (fb.Get(i - i / 5, y) != 0)) ++wrong;
      }
    EXPECT_EQ(wrong, 0) << "correction " << c;
  }
}

// ---- modes --------------------------------------------------------------------------------

class PrintModes : public test::ChartFixture {
 protected:
  // The mode has to be stored before ChartScreenSettingsOf derives the print settings from the
  // program's settings. It stays stored until the next call, so each call passes its own.
  PrintJob Job(int mode) {
    program_.settings.PrintMode = static_cast<std::uint8_t>(mode);
    return BuildPrintJob(fb_, program_.slots[1], matrix_, program_.orbs, ChartScreenSettingsOf(program_.settings, program_.orbs).Print, ChartOptionsOf(program_.settings));
  }
  // A negative mode counts operations of the kind whatever their mode; otherwise the image mode
  // must match as well.
  static int Count(const std::vector<EscpOp>& ops, EscpOp::Kind k, int mode = -1) {
    return static_cast<int>(std::count_if(ops.begin(), ops.end(), [&](const EscpOp& o) {
      return o.kind == k && (mode < 0 || o.mode == mode);
    }));
  }
  plat::Framebuffer fb_;
  // Zeroed, so the listed objects have no aspects in these tests.
  AspectMatrix matrix_{};
};

// Images in mode 6 identify the picture: the listing prints its glyphs in another mode, so a count
// of 0 there shows that no picture row slipped in.
TEST_F(PrintModes, ZeroPrintsOnlyThePictureTwoOnlyTheListingOneBoth) {
  Put(1, Sun, 10);
  Put(1, Moon, 100);
  const auto circle = DecodeEscp(Job(0).bytes);
  const auto both = DecodeEscp(Job(1).bytes);
  const auto listing = DecodeEscp(Job(2).bytes);

  EXPECT_EQ(Count(circle, EscpOp::Image, 6), 62);
  EXPECT_EQ(Count(circle, EscpOp::SpacingSixth), 0);
  EXPECT_EQ(Count(circle, EscpOp::Text), 0);

  EXPECT_EQ(Count(listing, EscpOp::Image, 6), 0);
  EXPECT_EQ(Count(listing, EscpOp::Reset), 0);
  ASSERT_GE(listing.size(), 5u);
  // The listing sends no reset, and its four line ends come before the change to 1/6 inch. After a
  // picture they therefore still advance by the picture's spacing.
  for (int k = 0; k < 4; ++k) EXPECT_EQ(listing[static_cast<std::size_t>(k)].kind, EscpOp::LineEnd);
  EXPECT_EQ(listing[4].kind, EscpOp::SpacingSixth);

  // Mode 1 is the picture followed by the very listing of mode 2.
  ASSERT_EQ(both.size(), circle.size() + listing.size());
  // The sizes were asserted equal first; without that, these comparisons could read past the end
  // of the shorter sequence.
  EXPECT_TRUE(std::equal(circle.begin(), circle.end(), both.begin()));
  EXPECT_TRUE(std::equal(listing.begin(), listing.end(), both.begin() + static_cast<std::ptrdiff_t>(circle.size())));
  EXPECT_EQ(Job(1).pauses.size(), 2u);  // one pause per listed object
  EXPECT_TRUE(Job(0).pauses.empty());
}

// ---- the listing --------------------------------------------------------------------------

std::vector<std::uint8_t> Columns(const PrinterGlyph& g) { return {g.begin(), g.end()}; }
// Marks and glyphs are arrays of different lengths; turning both into vectors lets them be
// compared with the columns of a decoded image.
std::vector<std::uint8_t> Columns(const ExactnessMark& m) { return {m.begin(), m.end()}; }

// Checks the whole stream operation by operation. The sun at 5°07'10" prints as "- 5.07*", the
// degree padded to two places and the star shown by "*". Mars at 200.5 lies 20.5° into sign 6,
// hence "-20.30R" and sign glyph 18 + 6.
TEST(PrintListing, AnObjectWithItsPositionSignAndAspects) {
  ListedObject sun{Sun, 5 + 7.0 / 60 + 10.0 / 3600, false, true, {}};  // 5°07'10" Aries, on a star
  sun.aspects.push_back({kSquare, Moon, true, true, 2});
  sun.aspects.push_back({kTrine, Mars, false, false, 1});  // neither moves: no mark
  ListedObject mars{Mars, 200.5, true, false, {}};       // 20°30' Libra, retrograde
  PrintJob job;
  AppendPositionListing(job, {sun, mars});
  const auto ops = DecodeEscp(job.bytes);

  using test::EmptyColumnsOp;
  using test::ImageOp;
  using test::LineEndOp;
  using test::TextOp;
  // Each aspect is its glyph, a mark and the other object's glyph. Where there is no mark, seven
  // empty columns, a mark's own width, take its place and keep the next glyph in position. The
  // last line end closes the listing; the one before it belongs to Mars.
  const std::vector<EscpOp> expected = {
      LineEndOp(), LineEndOp(), LineEndOp(), LineEndOp(), {EscpOp::SpacingSixth, "", 0, {}, 0},
      TextOp("     "), EmptyColumnsOp(3), ImageOp(Columns(PrinterGlyphColumns(1))), EmptyColumnsOp(3),
      TextOp("- 5.07*"), ImageOp(Columns(PrinterGlyphColumns(18))), EmptyColumnsOp(15),
      ImageOp(Columns(AspectPrinterGlyph(kSquare))), ImageOp(Columns(ExactnessMarkColumns(2, true))),
      ImageOp(Columns(PrinterGlyphColumns(2))), EmptyColumnsOp(15),
      ImageOp(Columns(AspectPrinterGlyph(kTrine))), EmptyColumnsOp(7),
      ImageOp(Columns(PrinterGlyphColumns(5))), EmptyColumnsOp(15), LineEndOp(),
      TextOp("     "), EmptyColumnsOp(3), ImageOp(Columns(PrinterGlyphColumns(5))), EmptyColumnsOp(3),
      TextOp("-20.30R"), ImageOp(Columns(PrinterGlyphColumns(18 + 6))), EmptyColumnsOp(15), LineEndOp(),
      LineEndOp()};
  EXPECT_EQ(ops, expected);

  // The pause comes after each object's glyph, just before its "-".
  ASSERT_EQ(job.pauses.size(), 2u);
  // A pause is stored as an offset into the job's bytes and not as an operation, so it is checked
  // against the raw stream.
  for (std::size_t p : job.pauses) EXPECT_EQ(job.bytes[p], '-');
}

// Rounding must come before the split into sign, degree and minute, or a value could print as 60
// minutes or 30 degrees. 45°59'31" becomes 2760 minutes, which is 46°00' or 16.00 in Taurus, and
// 359.9999 becomes 21600 minutes, a full circle that returns to 0.00 Aries.
TEST(PrintListing, PositionsAreRoundedToTheMinuteIntoTheNextDegreeAndSign) {
  struct Case {
    double lon;
    const char* text;
    int sign;
  } cases[] = {
      {0.0, " 0.00", 0},
      {29 + 59.0 / 60 + 40.0 / 3600, " 0.00", 1},    // 29°59'40" Aries is 0°00' Taurus
      {45 + 59.0 / 60 + 31.0 / 3600, "16.00", 1},    // 15°59'31" Taurus
      {45 + 59.0 / 60 + 29.0 / 3600, "15.59", 1},
      {359.9999, " 0.00", 0},
  };
  for (const Case& c : cases) {
    PrintJob job;
    AppendPositionListing(job, {ListedObject{Moon, c.lon, false, false, {}}});
    const auto ops = DecodeEscp(job.bytes);
    ASSERT_GE(ops.size(), 11u);
    // Index 9 follows from the fixed start: four line ends, the spacing, then the object's indent,
    // gap, glyph and gap at 5 to 8. The position is next, and the sign glyph after it.
    EXPECT_EQ(ops[9].text, std::string("-") + c.text) << c.lon;
    EXPECT_EQ(ops[10].columns, Columns(PrinterGlyphColumns(18 + c.sign))) << c.lon;
  }
}

// Which objects share a printed line: the line ends between them.
std::vector<std::vector<int>> Lines(const std::vector<int>& objects) {
  std::vector<ListedObject> listing;
  // All objects get the same plain position and no aspects, so the line breaks can depend only on
  // which objects follow each other.
  for (int o : objects) listing.push_back({o, 0.0, false, false, {}});
  PrintJob job;
  AppendPositionListing(job, listing);
  const auto ops = DecodeEscp(job.bytes);
  std::vector<std::vector<int>> lines{{}};
  std::size_t next = 0;
  for (std::size_t k = 5; k < ops.size(); ++k) {  // after the four line ends and ESC 2
    // Every line end opens a new entry, so the result has one entry more than there were line ends
    // and finishes with an empty one.
    if (ops[k].kind == EscpOp::LineEnd) lines.emplace_back();
    // The five-space indent is printed once per object, so it serves as the marker for the next
    // one. Objects are matched by count, which relies on the listing keeping the order given.
    if (ops[k].kind == EscpOp::Text && ops[k].text == "     ") lines.back().push_back(objects[next++]);
  }
  return lines;
}

// Planets, the node and the second cusp end their own line, while cusps 5 and 6 leave theirs open
// for the final line end to close. That is why one empty entry follows a list ending in House6.
TEST(PrintListing, LinesGroupTheAscendantICAndNodeAndTheCuspsThreeFiveSix) {
  using L = std::vector<std::vector<int>>;
  EXPECT_EQ(Lines({Sun, Pluto, Ascendant, Nadir, NorthNode, House2, House3, House5, House6}),
            (L{{Sun}, {Pluto}, {Ascendant, Nadir, NorthNode}, {House2}, {House3, House5, House6}, {}}));
  // Without the node the ascendant's line still ends before the cusp of house 2.
  EXPECT_EQ(Lines({Ascendant, Nadir, House2, House5}), (L{{Ascendant, Nadir}, {House2}, {House5}, {}}));
  EXPECT_EQ(Lines({}), (L{{}, {}}));  // only the final line end
}

// ---- what the listing is made of -------------------------------------------------------------

class PrintListingOfSlot : public test::ChartFixture {};

// An object needs to be listed, switched on and computed to appear, and an aspect needs a partner
// that meets the same conditions. Venus is on but has no position, so it is missing both as an
// entry and as the sun's partner; Chiron has a position but is not a listed object.
TEST_F(PrintListingOfSlot, TakesListedObjectsThatAreOnAndTheirAspectsToListedObjects) {
  Put(1, Sun, 10);
  Put(1, Moon, 100, 9);            // on but not aspected: still listed
  Put(1, Mars, 190);
  Put(1, Descendant, 190);         // not a listed object
  Put(1, Chiron, 10);              // not a listed object
  Put(1, House2, 40);
  program_.slots[1].ObjectOn[Venus] = kOn;  // on but never computed
  AspectMatrix m{};
  // Only the sun's row is read for the checks on listing[0], so the aspects below are entered in
  // that direction alone. Sun at 10 and Mars at 190 are exactly 180° apart, which gives exactness
  // 3.
  m[Sun][Mars] = m[Mars][Sun] = kOpposition;
  m[Sun][Chiron] = kConjunction;   // to an object the listing does not print
  m[Sun][House2] = kSemisextile;
  m[Sun][Venus] = kSextile;
  const auto listing = CollectListing(program_.slots[1], m, program_.orbs, ChartOptionsOf(program_.settings));
  std::vector<int> objects;
  for (const auto& o : listing) objects.push_back(o.object);
  EXPECT_EQ(objects, (std::vector<int>{Sun, Moon, Mars, House2}));
  ASSERT_EQ(listing[0].aspects.size(), 2u);
  EXPECT_EQ(listing[0].aspects[0].object, Mars);
  EXPECT_EQ(listing[0].aspects[0].kind, kOpposition);
  EXPECT_EQ(listing[0].aspects[0].exactness, 3);  // exact
  EXPECT_EQ(listing[0].aspects[1].object, House2);
}

// Runs the real calculation for two dates instead of placing positions, because the flag depends
// on computed motion.
TEST_F(PrintListingOfSlot, MarksMercuryRetrogradeFromItsMotion) {
  // Mercury stood retrograde in Virgo from late August to mid September 2023.
  ChartSlot& s = program_.slots[1];
  s.ObjectOn[Sun] = s.ObjectOn[Mercury] = kOn;
  auto retrograde = [&](int month, int day) {
    SetCalendar(s, {2023, month, day, 12});
    // The same slot serves both dates, so the positions of the first are cleared before the second
    // is computed.
    ClearPositions(program_.slots[1]);
    ComputeChartObjects(s, ChartOptions{});
    const auto listing = CollectListing(program_.slots[1], AspectMatrix{}, program_.orbs, ChartOptionsOf(program_.settings));
    EXPECT_EQ(listing.size(), 2u);
    // A failed EXPECT does not leave the lambda, so the size is tested again before index 1,
    // Mercury after the sun, is read.
    return listing.size() == 2 && listing[1].retrograde;
  };
  EXPECT_TRUE(retrograde(9, 1));
  EXPECT_FALSE(retrograde(10, 15));
}

// The result runs from 3, closest, down to 1. The angles 1000 and 2000 are not degrees but select
// antiscia and contra-antiscia.
struct ExactnessCase {
  double lonA, lonB, angle, orb;
  int expected;
};
void PrintTo(const ExactnessCase& c, std::ostream* os) {
  *os << c.lonA << " " << c.lonB << " angle " << c.angle << " orb " << c.orb;
}
class Exactness : public ::testing::TestWithParam<ExactnessCase> {};
// A deviation under 1/16 of the orb gives 3, under 1/4 gives 2, and anything wider 1. With orb 8
// the limits are 0.5° and 2°: 350 to 81.9 is 91.9° apart, 1.9° off the square, so 2, while 10 to
// 102 is exactly 2° off, so 1.
TEST_P(Exactness, FromTheDeviationAgainstTheOrb) {
  const ExactnessCase& c = GetParam();
  EXPECT_EQ(AspectExactness(c.lonA, c.lonB, c.angle, c.orb), c.expected);
}
// Antiscia measure how far the sum of the longitudes is from 180°, contra-antiscia from 360°. With
// the fixed orb of 1° the limits are 0.0625° and 0.25°: 10 + 170.2 is 0.2° off, so 2. In the last
// case 0.05° gives 3, where the passed orb of 0.1 would have given 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, Exactness,
    ::testing::Values(ExactnessCase{10, 100, 90, 8, 3},       // exact square
                      ExactnessCase{10, 100.49, 90, 8, 3},    // under 8/16
                      ExactnessCase{10, 100.5, 90, 8, 2},     // 8/16 itself is not under it
                      ExactnessCase{350, 81.9, 90, 8, 2},     // across 0°, under 8/4
                      ExactnessCase{10, 102, 90, 8, 1},
                      ExactnessCase{100, 10, 90, 8, 3},       // either order
                      ExactnessCase{10, 170, 1000, 8, 3},     // antiscia: 1° whatever the orb
                      ExactnessCase{10, 170.2, 1000, 8, 2},
                      ExactnessCase{10, 170.3, 1000, 8, 1},
                      ExactnessCase{10, 350, 2000, 8, 3},     // contra-antiscia
                      ExactnessCase{10, 349.95, 2000, 0.1, 3}));  // the given orb is not used

}  // namespace
}  // namespace nv
