// The Hoff table: numbers of the three schemes, cells and sums, critical degrees, the "ЦТ"
// mark, and the row texts and file lines.
#include <gtest/gtest.h>

#include <string>

#include "chart/hoff_table.h"
#include "chart/hoff_text.h"
#include "platform/files/cp866.h"

using nv::engine::Mars, nv::engine::Mercury, nv::engine::Moon, nv::engine::NorthNode,
      nv::engine::NotComputed, nv::engine::SouthNode, nv::engine::Sun, nv::engine::Venus,
      nv::engine::kObjectCount;

using nv::chart::ComputeHoff, nv::chart::HoffColumnHeader, nv::chart::HoffCtMark,
      nv::chart::HoffFileLines, nv::chart::HoffHeading, nv::chart::HoffPass,
      nv::chart::HoffPassFromChart, nv::chart::HoffRow, nv::chart::HoffRowText,
      nv::chart::HoffWork, nv::chart::SignDistance, nv::chart::kHoffEarthly,
      nv::chart::kHoffHeadingMax, nv::chart::kHoffMarker, nv::chart::kHoffNodeRow,
      nv::chart::kHoffRows, nv::chart::kHoffTransit, nv::chart::kHoffZodiacRow,
      nv::chart::kHoffZodiacal;

namespace nv {
namespace {

constexpr int kMarsRow = 4, kSaturnRow = 6, kSunRow = 1;

// Every row's body in the middle of its home sign (the direct row of HomeNumbers), all direct:
// both numberings agree, so every cell is 0.
HoffPass HomePass() {
  HoffPass p;
  p.Position = {105, 135, 165, 195, 225, 255, 285, 315, 345, 15, 0, 75};
  p.Direct.fill(true);
  return p;
}

int RawSumOfZodiacRow(const HoffWork& w) {
  int rest = 0;
  for (int i = 0; i < kHoffRows; ++i)
    if (i != kHoffZodiacRow) rest += w.Rows[i].RowSum;
  return w.Total - rest;
}

std::string Marked(std::string_view cell) { return "\x01" + std::string(cell) + "\x01"; }

TEST(HoffTable, SignDistanceRunsRoundTheCircle) {
  struct Case { int a, b, d; };
  for (Case c : {Case{1, 1, 0}, Case{1, 7, 6}, Case{1, 12, 1}, Case{12, 1, 1}, Case{3, 11, 4}, Case{10, 4, 6}})
    EXPECT_EQ(SignDistance(c.a, c.b), c.d) << c.a << " " << c.b;
}

TEST(HoffTable, PassTakesTheNearerNodeAndTheMotions) {
  std::array<double, kObjectCount> pos{};
  pos.fill(NotComputed);
  pos[Moon] = 100;
  pos[NorthNode] = 10;
  pos[SouthNode] = 190;  // both 90° from the Moon: the descending node
  std::array<double, 10> motion{};
  motion[Sun] = 0;        // the Sun and the Moon count as direct whatever their motion
  motion[Moon] = -1;
  motion[Mercury] = 0;    // standing: retrograde
  motion[Venus] = -0.1;
  motion[Mars] = 0.5;
  HoffPass p = HoffPassFromChart(pos, motion);
  EXPECT_EQ(p.Position[kHoffNodeRow], 190);
  EXPECT_TRUE(p.Direct[0]);
  EXPECT_TRUE(p.Direct[kSunRow]);
  EXPECT_FALSE(p.Direct[2]);
  EXPECT_FALSE(p.Direct[3]);
  EXPECT_TRUE(p.Direct[kMarsRow]);
  EXPECT_TRUE(p.Direct[kHoffNodeRow]);
  EXPECT_EQ(p.Position[0], 100);  // row 0 is the Moon

  pos[NorthNode] = 50;
  pos[SouthNode] = 230;
  EXPECT_EQ(HoffPassFromChart(pos, motion).Position[kHoffNodeRow], 50);
}

TEST(HoffTable, AgreeingNumberingsGiveEmptyCells) {
  HoffWork w = ComputeHoff(HomePass(), HoffPass{}, kHoffZodiacal);
  for (int i = 0; i < kHoffRows; ++i) {
    SCOPED_TRACE(i);
    const HoffRow& r = w.Rows[i];
    EXPECT_EQ(r.RowSum, 0);
    // Twelve zero cells, the cell of the zodiac column counting twice; the zodiac row adds 1
    // and 1 more for its zero cell of the node column.
    EXPECT_EQ(r.ZeroSixCount, i == kHoffZodiacRow ? 14 : 13);
    EXPECT_FALSE(r.CtMark);
  }
  EXPECT_EQ(w.Rows[0].NumberA, 4);
  EXPECT_EQ(w.Rows[0].NumberB, 4);
  EXPECT_EQ(w.Rows[kHoffZodiacRow].NumberA, 0);
  EXPECT_EQ(w.Rows[kHoffZodiacRow].NumberB, 2);
  EXPECT_EQ(w.Total, 0);
}

TEST(HoffTable, RetrogradePlanetTakesItsRetrogradeHomeAndMirrorsWithTheSunInCancer) {
  HoffPass p = HomePass();
  p.Direct[kSaturnRow] = false;
  HoffWork w = ComputeHoff(p, HoffPass{}, kHoffZodiacal);
  EXPECT_EQ(w.Rows[kSaturnRow].NumberA, 10);
  EXPECT_EQ(w.Rows[kSaturnRow].NumberB, 11);
  EXPECT_EQ(w.Rows[kSaturnRow].RowSum, 11);  // ten cells of 1 and the zodiac column's 1
  EXPECT_EQ(w.Rows[kSaturnRow].ZeroSixCount, 1);
  EXPECT_EQ(w.Rows[kHoffZodiacRow].Cells[kSaturnRow], 1);

  p.Position[kSunRow] = 100;  // the Sun in the fourth sign: both numbers mirrored
  w = ComputeHoff(p, HoffPass{}, kHoffZodiacal);
  EXPECT_EQ(w.Rows[kSaturnRow].NumberA, 11);
  EXPECT_EQ(w.Rows[kSaturnRow].NumberB, 10);
  EXPECT_EQ(w.Rows[kMarsRow].NumberA, 8);  // direct planets keep theirs
}

TEST(HoffTable, TransitSchemeMirrorsTheRadixSignOfAChangedMotion) {
  HoffPass transit = HomePass(), radix = HomePass();
  transit.Direct[kSaturnRow] = false;
  radix.Position[kSaturnRow] = 10;  // 10° Aries in the radix, direct there
  HoffWork w = ComputeHoff(transit, radix, kHoffTransit);
  EXPECT_EQ(w.Rows[kSaturnRow].NumberA, 10);
  EXPECT_EQ(w.Rows[kSaturnRow].NumberB, 8);

  // With the transit Sun in Cancer only the transit number of a retrograde planet is mirrored.
  transit.Position[kSunRow] = 100;
  radix.Position[kSaturnRow] = 285;
  w = ComputeHoff(transit, radix, kHoffTransit);
  EXPECT_EQ(w.Rows[kSaturnRow].NumberA, 11);
  EXPECT_EQ(w.Rows[kSaturnRow].NumberB, 11);
}

TEST(HoffTable, EarthlySchemeNumbersHousesAndKnowsNoCriticalDegree) {
  HoffPass p = HomePass();
  p.House = {4, 5, 6, 7, 2, 9, 10, 11, 12, 1, 0, 3};
  p.Position[kMarsRow] = 207.0;  // critical in the other schemes
  HoffWork w = ComputeHoff(p, HoffPass{}, kHoffEarthly);
  EXPECT_EQ(w.Rows[kMarsRow].NumberA, 2);
  EXPECT_EQ(w.Rows[kMarsRow].NumberB, 8);
  EXPECT_EQ(w.Rows[0].NumberB, 4);
  EXPECT_EQ(w.Rows[9].NumberB, 1);
}

TEST(HoffTable, CriticalDegreeShiftIsKeptOnlyWhenItPays) {
  struct Case {
    double mars;
    int scheme;
    double radixMars;
    int numberA;
  };
  const Case cases[] = {
      {207.0, kHoffZodiacal, 0, 8},       // 27°00' Libra: shifted to Scorpio, its home, kept
      {206.99, kHoffZodiacal, 0, 7},      // 26°59' Libra: not critical
      {237.0, kHoffZodiacal, 0, 8},       // 27°00' Scorpio: the shift spoils the row, set back
      {170.0, kHoffTransit, 207.0, 7},    // critical in the radix only, kept
      {170.0, kHoffTransit, 206.99, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mars);
    HoffPass a = HomePass(), b = HomePass();
    a.Position[kMarsRow] = c.mars;
    if (c.scheme == kHoffTransit) b.Position[kMarsRow] = c.radixMars;  // the others agree
    HoffWork w = ComputeHoff(a, b, c.scheme);
    EXPECT_EQ(w.Rows[kMarsRow].NumberA, c.numberA);
  }
}

TEST(HoffTable, ZodiacRowShowsTwoThirdsOfItsSum) {
  HoffPass p = HomePass();
  // Moon, Sun, Mercury, Venus and Mars six signs from home, Jupiter one: a raw sum of 31.
  p.Position = {285, 315, 345, 15, 45, 285, 285, 315, 345, 15, 0, 75};
  HoffWork w = ComputeHoff(p, HoffPass{}, kHoffZodiacal);
  EXPECT_EQ(w.Rows[kHoffZodiacRow].RowSum, 21);
  EXPECT_EQ(RawSumOfZodiacRow(w), 31);
  // The matrix is symmetric.
  for (int i = 0; i < kHoffRows; ++i)
    for (int j = 0; j < kHoffRows; ++j) EXPECT_EQ(w.Rows[i].Cells[j], w.Rows[j].Cells[i]) << i << "," << j;
}

TEST(HoffTable, CtMarkReadsTheTotalLess100AsAByte) {
  struct Case { int total, rowSum, zeroSix; bool mark; };
  const Case cases[] = {
      {400, 12, 3, true},   // t = 44: the first pair of ranges
      {400, 12, 2, false},  // too few cells of 0 or 6
      {400, 14, 5, false},
      {136, 11, 3, true},   // t = 36, the lower edge
      {170, 13, 3, false},  // t = 70, beyond it
      {260, 20, 3, true},   // t = 160
      {277, 22, 3, true},   // t = 177
      {280, 21, 3, false},  // t = 180 wants 22..24
      {99, 12, 5, false},   // below 100 the byte wraps: t = 255
      {0, 20, 5, false},    // t = 156
      {50, 29, 5, true},    // t = 206
  };
  for (const Case& c : cases)
    EXPECT_EQ(HoffCtMark(c.total, c.rowSum, c.zeroSix), c.mark) << c.total << " " << c.rowSum << " " << c.zeroSix;
}

TEST(HoffTable, RowTextsMarkAspectsAndLeaveTheLowerTriangleBlank) {
  HoffWork w = ComputeHoff(HomePass(), HoffPass{}, kHoffZodiacal);
  // The Moon at 105° is in aspect with Mercury, Venus, Mars, Saturn, Neptune and Pluto.
  const std::string zero = "0   ", zeroA = Marked("0A  ");
  EXPECT_EQ(HoffRowText(w, 0), std::string("4   4   Лун  "_cp) + zero + zero + zeroA + zeroA + zeroA + zero + zeroA +
                                   zero + zeroA + zeroA + zero + zero + "=0   13      6 ");
  const std::string blank = "    ", blankA = Marked("    ");
  EXPECT_EQ(HoffRowText(w, kHoffNodeRow), std::string("3   3   Л/У  "_cp) + blank + blankA + blankA + blankA + blank +
                                              blankA + blank + blankA + blankA + blankA + blank + zero +
                                              "=0   13      7 ");
  EXPECT_EQ(HoffRowText(w, kHoffZodiacRow), std::string("0   2   Зод  "_cp) + std::string(40, ' ') + zero + zero +
                                                "=0   14      0 ");
  HoffPass p = HomePass();
  p.Direct[kSaturnRow] = false;
  EXPECT_EQ(HoffRowText(ComputeHoff(p, HoffPass{}, kHoffZodiacal), kSaturnRow).substr(0, 13),
            std::string("10  11  Сат* "_cp));
}

TEST(HoffTable, FileLinesDropTheMarkers) {
  HoffWork w = ComputeHoff(HomePass(), HoffPass{}, kHoffZodiacal);
  const std::string heading = HoffHeading(kHoffZodiacal, "12.3.1973 21h43m24s", "");
  EXPECT_EQ(heading, std::string("Зодиакальная схема 12.3.1973 21h43m24s радикс "_cp));
  const std::vector<std::string> lines = HoffFileLines(w, heading);
  ASSERT_EQ(lines.size(), 16u);
  EXPECT_EQ(lines[0], std::string(17, '-') + heading + std::string(17, '-'));
  EXPECT_EQ(lines[1], HoffColumnHeader(kHoffZodiacal));
  std::string moon = HoffRowText(w, 0);
  std::erase(moon, kHoffMarker);
  EXPECT_EQ(lines[2], "  " + moon);
  EXPECT_EQ(lines[14], "  " + std::string(49, ' ') + std::string(20, '-'));
  EXPECT_EQ(lines[15], "  " + std::string(48, ' ') + std::string("Итоговая сумма=0"_cp));
}

TEST(HoffTable, TransitHeadingNamesBothMomentsWithinAHundredCharacters) {
  EXPECT_EQ(HoffHeading(kHoffTransit, "12.3.1973 21h43m24s", "1.1.2000 0h0m0s"),
            std::string("Транзитная схема 12.3.1973 21h43m24s радикс - 1.1.2000 0h0m0s транзит "_cp));
  EXPECT_EQ(HoffHeading(kHoffTransit, std::string(90, 'x'), "y").size(), kHoffHeadingMax);
  EXPECT_NE(HoffColumnHeader(kHoffTransit), HoffColumnHeader(kHoffEarthly));
}

}  // namespace
}  // namespace nv
