// Single-pair queries and the orb of a pair.
#include <gtest/gtest.h>

#include "chart_fixture.h"
#include "shell/program.h"

using nv::engine::ChartSlot, nv::engine::Jupiter, nv::engine::Mercury, nv::engine::Moon,
      nv::engine::Saturn, nv::engine::Sun, nv::engine::Venus, nv::engine::kObjectCount;

using nv::chart::FillOrbTable, nv::chart::FindAspect, nv::chart::FindAspectByTable,
      nv::chart::PairOrb, nv::chart::kAllAspectKinds, nv::chart::kAntiscion,
      nv::chart::kConjunction, nv::chart::kOpposition, nv::chart::kQuintile,
      nv::chart::kSemisquare, nv::chart::kSesquiquadrate, nv::chart::kSextile, nv::chart::kSquare,
      nv::chart::kTrine;

namespace nv {
namespace {

using test::KindBit;

// Each test gets a program of its own from the fixture, with every object off, places two objects
// or writes single orb cells, and asks the query functions for the aspect kind of that pair, 0
// meaning none. Distances sit just inside or outside an orb, so the tests fix the strict
// comparison, the search order and which object comes first.
class QueryTest : public test::ChartFixture {};

TEST_F(QueryTest, PairOrbIsTheCellTimesTheFactor) {
  // Cells hold tenths of a degree: 80 gives the square 8.0°, and the two other kinds checked
  // against the same cell take 0.5 and 0.3 of it.
  program_.orbs(Mercury, Jupiter, 3) = 80;
  program_.orbs(Jupiter, Mercury, 3) = 20;
  EXPECT_DOUBLE_EQ(PairOrb(program_.orbs, kSquare, Mercury, Jupiter), 8.0);
  EXPECT_DOUBLE_EQ(PairOrb(program_.orbs, kSesquiquadrate, Mercury, Jupiter), 4.0);
  EXPECT_NEAR(PairOrb(program_.orbs, kSemisquare, Mercury, Jupiter), 2.4, 1e-12);
  EXPECT_DOUBLE_EQ(PairOrb(program_.orbs, kSquare, Jupiter, Mercury), 2.0);  // the table need not be symmetric
  EXPECT_DOUBLE_EQ(PairOrb(program_.orbs, kConjunction, Mercury, Jupiter), 3.0);
  // Kinds run from 1 to 21, so 0 and 22 fall just outside and get no orb.
  EXPECT_DOUBLE_EQ(PairOrb(program_.orbs, 0, Mercury, Jupiter), 0.0);
  EXPECT_DOUBLE_EQ(PairOrb(program_.orbs, 22, Mercury, Jupiter), 0.0);
}

TEST_F(QueryTest, FindAspectTakesTheFirstSearchedKind) {
  Put(1, Sun, 0);
  Put(2, Moon, 66);
  SearchOnly(kAllAspectKinds);
  // 66° lies 6° from both 60° and 72°, so with an orb of 7° only the search order decides.
  EXPECT_EQ(FindAspect(program_.slots[1], Sun, program_.slots[2], Moon, 7.0, program_.settings.AspectSet), kSextile);  // the quintile would pass as well
  SearchOnly(KindBit(kQuintile) | KindBit(kTrine));
  EXPECT_EQ(FindAspect(program_.slots[1], Sun, program_.slots[2], Moon, 7.0, program_.settings.AspectSet), kQuintile);
  EXPECT_EQ(FindAspect(program_.slots[1], Sun, program_.slots[2], Moon, 6.0, program_.settings.AspectSet), 0);  // strict orb
}

TEST_F(QueryTest, FindAspectTakesTheFirstLongitudeFirst) {
  // Only the antiscion is not symmetric in its two objects: reflect A, then compare with B.
  Put(1, Sun, 10);
  Put(1, Moon, 170);
  SearchOnly(KindBit(kAntiscion));
  // Antiscion: 180 - 10 = 170, an exact hit. It passes with an orb of 0.0 despite the strict
  // comparison, so the orb handed in is not the one used.
  EXPECT_EQ(FindAspect(program_.slots[1], Sun, program_.slots[1], Moon, 0.0, program_.settings.AspectSet), kAntiscion);
  EXPECT_EQ(FindAspect(program_.slots[1], Moon, program_.slots[1], Sun, 0.0, program_.settings.AspectSet), kAntiscion);
  Put(1, Moon, 171.5);
  // 171.5 is 1.5° past the reflected point; the 9.0 handed in does not widen the orb.
  EXPECT_EQ(FindAspect(program_.slots[1], Sun, program_.slots[1], Moon, 9.0, program_.settings.AspectSet), 0);
}

TEST_F(QueryTest, FindAspectByTableIndexesTheTableByObjectsWhateverTheCharts) {
  Put(1, Venus, 0);
  Put(3, Saturn, 175);
  FillOrbTable(program_.orbs, 10);
  program_.orbs(Venus, Saturn, 5) = 60;  // opposition column: 6°
  // 175° is 5° short of the opposition, inside the 6° of the cell [Venus, Saturn].
  EXPECT_EQ(FindAspectByTable(program_.slots[1], Venus, program_.slots[3], Saturn, program_.orbs, program_.settings.AspectSet), kOpposition);
  EXPECT_EQ(FindAspectByTable(program_.slots[3], Saturn, program_.slots[1], Venus, program_.orbs, program_.settings.AspectSet), 0);  // cell [Saturn, Venus] is 1°
}

TEST_F(QueryTest, InvalidIndicesFindNothing) {
  // Both objects stand at 0°, so a result of 0 must come from the bad index and not from the
  // distance.
  Put(1, Sun, 0);
  Put(1, Moon, 0);
  const ChartSlot& r = program_.slots[1];
  EXPECT_EQ(FindAspect(r, -1, r, Moon, 1.0, program_.settings.AspectSet), 0);
  EXPECT_EQ(FindAspect(r, Sun, r, kObjectCount, 1.0, program_.settings.AspectSet), 0);
  EXPECT_EQ(FindAspectByTable(r, -1, r, Moon, program_.orbs, program_.settings.AspectSet), 0);
  EXPECT_EQ(FindAspectByTable(r, Sun, r, 31, program_.orbs, program_.settings.AspectSet), 0);
}

}  // namespace
}  // namespace nv
