// The two-chart aspect list: order of the searches, the switches, the orbs, the first passing
// kind, the 300 rows and the release.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "chart_fixture.h"
#include "shell/program.h"

using nv::engine::Jupiter, nv::engine::Mars, nv::engine::Moon, nv::engine::Sun, nv::engine::Venus,
      nv::engine::kConjunctionOnly, nv::engine::kNotAspected, nv::engine::kObjectCount,
      nv::engine::kOff;

using nv::chart::AspectCount, nv::chart::AspectListExists, nv::chart::AspectRecord,
      nv::chart::AspectsDropped, nv::chart::BuildAspectList, nv::chart::FillOrbTable,
      nv::chart::GetAspectRecord, nv::chart::ReleaseAspectList,
      nv::chart::SimulateAspectListFailure, nv::chart::kAntiscion, nv::chart::kAspectListRoom,
      nv::chart::kConjunction, nv::chart::kContraAntiscion, nv::chart::kQuintile,
      nv::chart::kSextile;

namespace nv {
namespace {

using test::KindBit;

// Exercises the list of aspects within and between two charts. Each test places objects in slots 1
// and 2, builds the list and reads its rows back in order through this helper. The records come
// from the cross search first, then the second chart, then the radix, and that order decides which
// survive when the room runs out. The helper reads the current program's list, so it sees a build
// only while the fixture's program_ is that program. Rows count from 1, and the first refused row
// ends the reading.
std::vector<AspectRecord> Records() {
  std::vector<AspectRecord> out;
  AspectRecord r;
  for (int row = 1; GetAspectRecord(nv::shell::CurrentProgram().aspectList, row, r); ++row) out.push_back(r);
  return out;
}

class ListTest : public test::ChartFixture {
 protected:
  // Radix: Sun 0, Moon 2 (conjunct within the table's 3°). Second chart: Sun 100, Moon 100.8
  // (conjunct within 1°), Mars 0.5 (conjunct the radix Sun within 1°).
  void PutTwoCharts() {
    Put(1, Sun, 0);
    Put(1, Moon, 2);
    Put(2, Sun, 100);
    Put(2, Moon, 100.8);
    // Mars is also 1.5° from the radix Moon, beyond the 1° allowed between charts, so this
    // placement adds one cross record, not two.
    Put(2, Mars, 0.5);
  }
};

// The flags switch the search inside the radix (rr), between the charts (tr) and inside the second
// chart (tt).
struct SwitchCase {
  bool rr, tr, tt;
  std::vector<std::pair<int, int>> slots;  // (SlotA, SlotB) of the records in order
};

void PrintTo(const SwitchCase& c, std::ostream* os) {
  *os << "rr" << c.rr << " tr" << c.tr << " tt" << c.tt;
}

class ListSwitchTest : public ListTest, public ::testing::WithParamInterface<SwitchCase> {};

// With the standard placement each search yields exactly one record, so the slot pairs alone show
// which searches ran and in what order.
TEST_P(ListSwitchTest, SearchesInTheirOrder) {
  const SwitchCase& c = GetParam();
  PutTwoCharts();
  ASSERT_TRUE(BuildAspectList(program_.aspectList, program_.slots, program_.orbs, 1, 2, c.rr, c.tr, c.tt, program_.settings.AspectSet));
  std::vector<std::pair<int, int>> got;
  for (const AspectRecord& r : Records()) got.emplace_back(r.SlotA, r.SlotB);
  EXPECT_EQ(got, c.slots);
  EXPECT_EQ(AspectCount(program_.aspectList), static_cast<int>(c.slots.size()));
}

INSTANTIATE_TEST_SUITE_P(
    Switches, ListSwitchTest,
    ::testing::Values(SwitchCase{false, true, true, {{1, 2}, {2, 2}}},  // the start-up switches
                      SwitchCase{true, true, true, {{1, 2}, {2, 2}, {1, 1}}},
                      SwitchCase{true, false, false, {{1, 1}}},
                      SwitchCase{false, true, false, {{1, 2}}},
                      SwitchCase{false, false, true, {{2, 2}}},
                      SwitchCase{false, false, false, {}}));

TEST_F(ListTest, OneDegreeBetweenChartsAndOutsideTheRadix) {
  PutTwoCharts();
  // Venus is also 1.7° from the transit Mars, so it adds no record inside the second chart either.
  Put(2, Venus, 358.8);  // 1.2° from the radix Sun: the table's 3° would count, 1° does not
  // Jupiter is 1.2° from the transit Moon as well, again just beyond 1°.
  Put(2, Jupiter, 102);  // 2° from the second chart's Sun: the table would count it
  ASSERT_TRUE(BuildAspectList(program_.aspectList, program_.slots, program_.orbs, 1, 2, true, true, true, program_.settings.AspectSet));
  auto recs = Records();
  ASSERT_EQ(recs.size(), 3u);
  EXPECT_EQ(recs[0].ObjectA, Sun);  // radix Sun – transit Mars
  EXPECT_EQ(recs[0].ObjectB, Mars);
  EXPECT_EQ(recs[1].SlotA, 2);      // transit Sun – transit Moon, 0.8°
  EXPECT_EQ(recs[1].ObjectB, Moon);
  EXPECT_EQ(recs[2].SlotA, 1);      // radix Sun – radix Moon, 2° within the table's 3°
  EXPECT_DOUBLE_EQ(recs[2].Arc, 2.0);
}

// At 66° the sextile (60°) and the quintile (72°) are both 6° off and inside the 10° orbs. The
// list keeps the lower kind number, whereas the single-chart matrix keeps the higher one for the
// same positions.
TEST_F(ListTest, LowestPassingKindIsKept) {
  Put(1, Sun, 0);
  Put(1, Moon, 66);
  FillOrbTable(program_.orbs, 100);
  SearchOnly(KindBit(kSextile) | KindBit(kQuintile));
  ASSERT_TRUE(BuildAspectList(program_.aspectList, program_.slots, program_.orbs, 1, 1, true, true, true, program_.settings.AspectSet));
  auto recs = Records();
  ASSERT_EQ(recs.size(), 1u);
  EXPECT_EQ(recs[0].Kind, kSextile);
  // Arc is the separation of the two objects, not the 6° deviation from the exact aspect.
  EXPECT_DOUBLE_EQ(recs[0].Arc, 66.0);
}

// With both slots equal, the cross and second-chart switches find nothing, even though Sun and
// Moon are conjunct. Only the radix switch searches the chart, so the pair is listed once instead
// of three times.
TEST_F(ListTest, SameSlotTwiceSearchesItOnceAndOnlyWithRadixRadix) {
  Put(1, Sun, 0);
  Put(1, Moon, 2);
  ASSERT_TRUE(BuildAspectList(program_.aspectList, program_.slots, program_.orbs, 1, 1, false, true, true, program_.settings.AspectSet));
  EXPECT_EQ(AspectCount(program_.aspectList), 0);
  ASSERT_TRUE(BuildAspectList(program_.aspectList, program_.slots, program_.orbs, 1, 1, true, true, true, program_.settings.AspectSet));
  EXPECT_EQ(AspectCount(program_.aspectList), 1);
}

// All four positions lie within 0.8° of each other, so only the object states can keep pairs out.
// Both Moons are excluded, which leaves the two Suns: 359.5 to 0.3 is 0.8° across 0 Aries.
TEST_F(ListTest, ExcludedObjectsAndArcAcrossAries) {
  Put(1, Sun, 359.5);
  Put(1, Moon, 0.1, kNotAspected);
  Put(2, Sun, 0.3);
  Put(2, Moon, 359.6, kConjunctionOnly);
  ASSERT_TRUE(BuildAspectList(program_.aspectList, program_.slots, program_.orbs, 1, 2, true, true, true, program_.settings.AspectSet));
  auto recs = Records();
  ASSERT_EQ(recs.size(), 1u);
  EXPECT_EQ(recs[0].Kind, kConjunction);
  EXPECT_NEAR(recs[0].Arc, 0.8, 1e-9);
}

// 10 + 170.5 = 180.5 is 0.5° from an exact antiscion and passes. 10 + 351.5 = 361.5 is 1.5° from
// an exact contra-antiscion and fails.
TEST_F(ListTest, ReflectionsBetweenChartsUseOneDegree) {
  Put(1, Sun, 10);
  Put(2, Sun, 170.5);
  Put(2, Moon, 351.5);
  SearchOnly(KindBit(kAntiscion) | KindBit(kContraAntiscion));
  ASSERT_TRUE(BuildAspectList(program_.aspectList, program_.slots, program_.orbs, 1, 2, false, true, false, program_.settings.AspectSet));
  auto recs = Records();
  ASSERT_EQ(recs.size(), 1u);
  EXPECT_EQ(recs[0].Kind, kAntiscion);
  // For a reflection too, Arc is the plain separation, 170.5 − 10, not the distance from the
  // mirror point.
  EXPECT_DOUBLE_EQ(recs[0].Arc, 160.5);
}

TEST_F(ListTest, KeepsTheFirst300AndCountsTheRest) {
  // Every object of both charts at 0°: 31 × 31 cross conjunctions, then 465 in each chart.
  for (int o = 0; o < kObjectCount; ++o) {
    Put(1, o, 0);
    Put(2, o, 0);
  }
  // Running out of room is not a failure: the build still returns true and the surplus is only
  // counted.
  ASSERT_TRUE(BuildAspectList(program_.aspectList, program_.slots, program_.orbs, 1, 2, true, true, true, program_.settings.AspectSet));
  EXPECT_EQ(AspectCount(program_.aspectList), kAspectListRoom);
  // 31 × 31 = 961 cross pairs and 31 × 30 / 2 = 465 pairs per chart make 1891 in all, so 1591 are
  // dropped.
  EXPECT_EQ(AspectsDropped(program_.aspectList), 961 + 465 + 465 - 300);
  AspectRecord r;
  ASSERT_TRUE(GetAspectRecord(program_.aspectList, 300, r));
  EXPECT_EQ(r.SlotA, 1);  // still cross pairs: row 300 is radix object 9 with transit object 20
  // Each radix object fills 31 rows. Objects 0 to 8 take rows 1 to 279, so row 300 is the 21st of
  // object 9, which is transit object 20 counting from 0.
  EXPECT_EQ(r.ObjectA, 9);
  EXPECT_EQ(r.ObjectB, 20);
  EXPECT_FALSE(GetAspectRecord(program_.aspectList, 301, r));
  EXPECT_FALSE(GetAspectRecord(program_.aspectList, 0, r));
  EXPECT_FALSE(GetAspectRecord(program_.aspectList, -1, r));
}

TEST_F(ListTest, ReleaseAndFailure) {
  PutTwoCharts();
  ASSERT_TRUE(BuildAspectList(program_.aspectList, program_.slots, program_.orbs, 1, 2, true, true, true, program_.settings.AspectSet));
  AspectRecord r;
  ASSERT_TRUE(GetAspectRecord(program_.aspectList, 1, r));
  // After release the list reads as empty: its rows are refused and its count is 0.
  ReleaseAspectList(program_.aspectList);
  EXPECT_FALSE(AspectListExists(program_.aspectList));
  EXPECT_FALSE(GetAspectRecord(program_.aspectList, 1, r));
  EXPECT_EQ(AspectCount(program_.aspectList), 0);

  // The simulated failure stays in force until it is switched off, so it must be cleared before
  // the last build can succeed.
  SimulateAspectListFailure(program_.aspectList, true);
  EXPECT_FALSE(BuildAspectList(program_.aspectList, program_.slots, program_.orbs, 1, 2, true, true, true, program_.settings.AspectSet));
  EXPECT_FALSE(AspectListExists(program_.aspectList));
  EXPECT_FALSE(GetAspectRecord(program_.aspectList, 1, r));
  SimulateAspectListFailure(program_.aspectList, false);
  EXPECT_TRUE(BuildAspectList(program_.aspectList, program_.slots, program_.orbs, 1, 2, true, true, true, program_.settings.AspectSet));
}

TEST_F(ListTest, RebuildStartsAfresh) {
  PutTwoCharts();
  ASSERT_TRUE(BuildAspectList(program_.aspectList, program_.slots, program_.orbs, 1, 2, true, true, true, program_.settings.AspectSet));
  int first = AspectCount(program_.aspectList);
  // The first build must have had a second row, or the refusal of row 2 at the end would prove
  // nothing about leftovers.
  ASSERT_GT(first, 1);
  // With the whole second chart off, only the radix Sun and Moon pair remains.
  program_.slots[2].ObjectOn.fill(kOff);
  ASSERT_TRUE(BuildAspectList(program_.aspectList, program_.slots, program_.orbs, 1, 2, true, true, true, program_.settings.AspectSet));
  EXPECT_EQ(AspectCount(program_.aspectList), 1);
  AspectRecord r;
  EXPECT_FALSE(GetAspectRecord(program_.aspectList, 2, r));
}

}  // namespace
}  // namespace nv
