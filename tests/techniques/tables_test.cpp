// The midpoint listing and the aspect table on small hand-placed charts: the 1° orb taken
// strictly, pairs once, the pair's own objects and switched-off objects left out; the full
// matrix with its diagonal, the orbs of one chart and of two, off objects and the cell colours.
#include <gtest/gtest.h>

#include "tests/chart/chart_fixture.h"
#include "techniques/aspect_table.h"
#include "techniques/midpoints.h"

using nv::engine::ChartSlotTable, nv::engine::Chiron, nv::engine::Jupiter, nv::engine::Mars,
      nv::engine::Moon, nv::engine::Saturn, nv::engine::Sun, nv::engine::Venus, nv::engine::Zenith,
      nv::engine::kOff;

namespace nv::techniques {
namespace {

using Fixture = nv::test::ChartFixture;
using nv::test::KindBit;

struct Hit {
  int a, b, third;
  bool operator==(const Hit&) const = default;
};
std::vector<Hit> Hits(const ChartSlotTable& slots, int pairSlot, int thirdSlot) {
  std::vector<Hit> out;
  for (const MidpointHit& h : FindMidpoints(slots[pairSlot], slots[thirdSlot])) out.push_back({h.a, h.b, h.third});
  return out;
}

TEST_F(Fixture, MidpointsWithinOneDegreeStrictly) {
  Put(1, Sun, 10);
  Put(1, Moon, 30);        // Sun/Moon midpoint 20
  Put(1, Mars, 20.999);    // 0.999° from it: listed
  Put(1, Venus, 19);       // exactly 1°: not listed
  Put(1, Zenith, 350);     // Zenith/Sun midpoint 0 across Aries
  Put(1, Chiron, 0.5);     // no midpoint object, but a third object
  Put(1, Jupiter, 20.5, kOff);  // switched off: never listed
  const std::vector<Hit> hits = Hits(program_.slots, 1, 1);
  // Moon/Zenith: 10, on the Sun.
  EXPECT_EQ(hits, (std::vector<Hit>{{Sun, Moon, Mars}, {Sun, Zenith, Chiron}, {Moon, Zenith, Sun}}));
  for (const MidpointHit& h : FindMidpoints(program_.slots[1], program_.slots[1])) {
    EXPECT_LT(h.distance, kMidpointOrb);
    EXPECT_LT(h.a, h.b);
  }
}

TEST_F(Fixture, MidpointsSkipThePairsOwnObjectsAndCrossCharts) {
  Put(1, Sun, 10);
  Put(1, Moon, 12);        // midpoint 11: within 1° of both Sun and Moon, who are the pair
  EXPECT_TRUE(Hits(program_.slots, 1, 1).empty());
  Put(2, Saturn, 11.2);
  Put(2, Sun, 11.1);       // the other chart's Sun is the pair's Sun by number: skipped too
  EXPECT_EQ(Hits(program_.slots, 1, 2), (std::vector<Hit>{{Sun, Moon, Saturn}}));
  // Chart 2's Sun/Saturn midpoint 11.15: chart 1's Moon is near it, chart 1's Sun is the pair's.
  EXPECT_EQ(Hits(program_.slots, 2, 1), (std::vector<Hit>{{Sun, Saturn, Moon}}));
}

TEST_F(Fixture, AspectTableIsFullWithItsDiagonalAndOffObjects) {
  SearchOnly(KindBit(1) | KindBit(3));
  Put(1, Sun, 10);
  Put(1, Moon, 102);       // square within 2°
  Put(1, Mars, 200, kOff);
  const AspectTableCells t = BuildAspectTable(program_.slots[1], program_.slots[1], program_.orbs, program_.settings.AspectSet);
  EXPECT_EQ(t.at(Sun, Sun).code, 1);
  EXPECT_EQ(t.at(Sun, Sun).angle, 0);
  EXPECT_EQ(t.at(Sun, Moon).code, 3);
  EXPECT_EQ(t.at(Moon, Sun).code, 3);
  EXPECT_NEAR(t.at(Sun, Moon).angle, 92, 1e-12);
  EXPECT_EQ(t.at(Sun, Mars).code, kNotIncluded);
  EXPECT_EQ(t.at(Mars, Sun).code, kNotIncluded);
  EXPECT_EQ(t.at(Jupiter, Jupiter).code, kNotIncluded);
}

TEST_F(Fixture, AspectTableOfTwoChartsUsesTheFixedOrb) {
  SearchOnly(KindBit(3));
  Put(1, Sun, 10);
  Put(2, Moon, 100.9);     // 90.9°: within 1°
  Put(2, Mars, 101.5);     // 91.5°: within the table's 3° but not the fixed 1°
  const AspectTableCells two = BuildAspectTable(program_.slots[1], program_.slots[2], program_.orbs, program_.settings.AspectSet);
  EXPECT_EQ(two.at(Sun, Moon).code, 3);
  EXPECT_EQ(two.at(Sun, Mars).code, 0);
  Put(1, Mars, 101.5);
  EXPECT_EQ(BuildAspectTable(program_.slots[1], program_.slots[1], program_.orbs, program_.settings.AspectSet).at(Sun, Mars).code, 3);
}

TEST(AspectTableColours, ByAspectCode) {
  struct {
    std::uint8_t code, attr;
  } const cases[] = {{0, 0x30}, {1, 0x7D}, {2, 0x20}, {3, 0x6F}, {4, 0x29}, {5, 0x4E}, {6, 0x1F}, {7, 0x5E},
                     {8, 0x4F}, {9, 0x4F}, {10, 0x2F}, {13, 0x2F}, {14, 0x0F}, {15, 0x1F}, {18, 0x1F},
                     {19, 0x7D}, {21, 0x7D}};
  for (const auto& c : cases) EXPECT_EQ(AspectCellColour(c.code), c.attr) << int{c.code};
}

}  // namespace
}  // namespace nv::techniques
