// The houses and rulers of the radix, the filters of the directed aspects, the list of the
// directed angles' aspects with its limits, and the birth-time search: the moment it finds
// makes the chosen directed aspect exact on the event's date.
#include "shell/program.h"
#include "techniques/directed_situations.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "chart/aspects.h"
#include "chart/aspects_catalogue.h"
#include "engine/angles.h"
#include "engine/calendar.h"
#include "engine/chart_objects.h"
#include "settings/settings.h"
#include "engine/solver_cusps.h"
#include "techniques/birth_time_search.h"
#include "techniques/house_rulership.h"
#include "radix_fixture.h"

using nv::engine::ChartSlot, nv::engine::Chiron, nv::engine::ClearPositions,
      nv::engine::ComputeChartObjects, nv::engine::CuspObject, nv::engine::Fold,
      nv::engine::GeoPlace, nv::engine::HouseCuspAt, nv::engine::HouseOptions,
      nv::engine::JulianCenturies, nv::engine::Jupiter, nv::engine::Mars, nv::engine::Mercury,
      nv::engine::Moon, nv::engine::Neptune, nv::engine::NormalizeAngle, nv::engine::OneMinute,
      nv::engine::PlanetNode, nv::engine::Pluto, nv::engine::Saturn, nv::engine::Sun,
      nv::engine::Venus, nv::engine::Zenith, nv::engine::kConjunctionOnly,
      nv::engine::kCuspTolerance, nv::engine::kNotAspected, nv::engine::kObjectCount,
      nv::engine::kOff, nv::engine::kOn;

using nv::chart::kAllAspectKinds, nv::chart::kAntiscion, nv::chart::kConjunction,
      nv::chart::kContraAntiscion, nv::chart::kDecile18, nv::chart::kSquare, nv::chart::kTrine;

namespace nv::techniques {
namespace {

constexpr std::uint32_t B(int n) { return 1u << n; }
const HouseOptions kHouses = RectificationHouses(false);

// A radix with equal houses of 30° from 0° Aries: house h begins at (h − 1)·30°, so the sign
// on cusp h is sign h.
class RadixFixture : public RadixTest {
 protected:
  void SetUp() override {
    RadixTest::SetUp();
    for (int h = 1; h <= 12; ++h) Put(CuspObject(h), (h - 1) * 30.0);
    program_.settings.NextHouseDegrees = 0;
  }
  HouseRulershipTable Table() {
    HouseRulershipTable t;
    HouseRulership(program_.slots[1], program_.settings.NextHouseDegrees, t);
    return t;
  }
};

TEST_F(RadixFixture, HouseRulerTextNamesTheHouseAndTheRuledHouses) {
  struct Case {
    int object;
    double longitude;
    const char* text;
  };
  const Case cases[] = {
      {Mars, 100, "4  $1,8"},  // in Cancer = house 4; rules Aries (1) and Scorpio (8)
      {Venus, 70, "3  $2,7"},  // in house 3; Taurus and Libra
      {Saturn, 340, "12 $10,11"},
      {Sun, 125, "5  $5"},
      {Chiron, 335, "12 "},    // not a planet: no ruled houses
  };
  for (const Case& c : cases) Put(c.object, c.longitude);
  const HouseRulershipTable t = Table();
  for (const Case& c : cases) EXPECT_EQ(HouseRulerText(program_.slots[1], t, c.object), c.text) << c.object;
  EXPECT_EQ(HouseRulerText(program_.slots[1], t, Jupiter), "");  // switched off
  EXPECT_EQ(t.RulersOfHouse[8], B(Mars) | B(Pluto));
  EXPECT_EQ(t.RulersOfHouse[12], B(Jupiter) | B(Neptune));
}

TEST_F(RadixFixture, HouseOfAnObjectSwitchedOffIsKept) {
  Put(Mars, 100);
  HouseRulershipTable t = Table();
  Put(Mars, 200, kOff);
  HouseRulership(program_.slots[1], 0, t);
  EXPECT_EQ(t.HouseOf[Mars], 4);
}

TEST_F(RadixFixture, APlanetIsHiddenOnlyWhenAllThreeFiltersLeaveItOut) {
  Put(Mars, 100);  // house 4, rules 1 and 8
  const HouseRulershipTable t = Table();
  struct Case {
    std::uint32_t planets, houses, rulers;
    bool listed;
  };
  const std::uint32_t allHouses = 0x1FFE;
  const Case cases[] = {
      {0x3FF, allHouses, allHouses, true},
      {0x3FF & ~B(Mars), allHouses, allHouses, true},  // its house is still in
      {0x3FF & ~B(Mars), allHouses & ~B(4), allHouses, true},  // it still rules houses in
      {0x3FF & ~B(Mars), allHouses & ~B(4), allHouses & ~B(1), true},  // house 8 still in
      {0x3FF & ~B(Mars), allHouses & ~B(4), allHouses & ~B(1) & ~B(8), false},
      {0, 0, 0, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SituationFilter(Mars, t, {c.planets, c.houses, c.rulers}), c.listed)
        << std::hex << c.planets << " " << c.houses << " " << c.rulers;
  EXPECT_TRUE(SituationFilter(Chiron, t, {0, 0, 0}));  // objects above 9 always pass
}

TEST_F(RadixFixture, DirectedSituationsListMidheavenFirstAndKeepAtMost21) {
  program_.settings.AspectSet = kAllAspectKinds;
  // The directed Midheaven at 45°, the Ascendant at 135°.
  Put(Sun, 46);                         // MC conjunction, ASC square
  Put(Moon, 45.5, kConjunctionOnly);    // MC conjunction; its square to ASC is not listed
  Put(Mercury, 105, kConjunctionOnly);  // sextile MC: conjunction only, not listed
  Put(Venus, 225, kNotAspected);        // opposite the MC, but never aspected
  Put(PlanetNode, 45);                  // object 30 is not listed
  const HouseRulershipTable t = Table();
  SituationTable s = DirectedSituations(program_.slots[1], 45, 135, t, {}, kAllAspectKinds);
  // The houses stand on multiples of 30°: cusps 4 (90°), 6 (150°) and so on form aspects too.
  ASSERT_GE(s.count, 4);
  EXPECT_EQ(s.entries[0].Kind, kMidheavenSituation);
  EXPECT_EQ(s.entries[0].Object, Sun);
  EXPECT_EQ(s.entries[0].Aspect, kConjunction);
  EXPECT_EQ(s.entries[1].Object, Moon);
  int lastKind = kMidheavenSituation;
  bool sunSquareAsc = false;
  for (int i = 0; i < s.count; ++i) {
    const Situation& e = s.entries[static_cast<std::size_t>(i)];
    EXPECT_GE(e.Kind, lastKind);  // all Midheaven situations first
    lastKind = e.Kind;
    EXPECT_NE(e.Object, Mercury);
    EXPECT_NE(e.Object, Venus);
    EXPECT_NE(e.Object, PlanetNode);
    EXPECT_FALSE(e.Object == Moon && e.Kind == kAscendantSituation);
    EXPECT_NE(e.Aspect, kAntiscion);
    EXPECT_NE(e.Aspect, kContraAntiscion);
    EXPECT_NE(e.Aspect, kDecile18);
    sunSquareAsc |= e.Object == Sun && e.Kind == kAscendantSituation && e.Aspect == kSquare;
  }
  EXPECT_TRUE(sunSquareAsc);
  // Twenty objects on the Midheaven's conjunction fill the list before the Ascendant's turn.
  for (int j : {2, 3, 4, 5, 6, 7, 8, 9, 14, 15, 24, 25, 26, 27, 28, 29}) Put(j, 44.5);
  for (int h = 1; h <= 12; ++h) Put(CuspObject(h), 45 + (h % 2 ? 0.3 : -0.3));
  s = DirectedSituations(program_.slots[1], 45, 135, Table(), {}, B(kConjunction) | B(kSquare));
  EXPECT_EQ(s.count, kMaxSituations);
  for (const Situation& e : s.entries) EXPECT_EQ(e.Kind, kMidheavenSituation);
}

TEST(HouseDependentObjects, AnglesCuspsAndTheTwoPoints) {
  const std::uint32_t expected = B(10) | B(11) | B(12) | B(13) | B(16) | B(17) | B(18) | B(19) | B(20) | B(21) |
                                 B(22) | B(23) | B(28) | B(29);
  std::uint32_t got = 0;
  for (int j = 0; j < kObjectCount; ++j)
    if (HouseDependent(j)) got |= B(j);
  EXPECT_EQ(got, expected);
}

// A birth in Moscow computed in full, the event 30 years later.
class SearchFixture : public RadixTest {
 protected:
  void SetUp() override {
    RadixTest::SetUp();
    ChartSlot& r = program_.slots[1];
    r.Latitude = 55.75;
    r.Longitude = 37.6;
    SetCalendar(r, {1960, 4, 12, 6.25});
    r.ObjectOn.fill(kOn);
    ClearPositions(program_.slots[1]);
    ComputeChartObjects(r, ChartOptionsOf(program_.settings));
  }
};

TEST_F(SearchFixture, TheFoundBirthMakesTheDirectedAspectExactOnTheEvent) {
  const ChartSlot radix = program_.slots[1];
  const double eventT = JulianCenturies(1990, 9, 1, 0);
  const double age = AgeYears(radix.EpochT, eventT);
  // The directed angles at the event and one aspect of each near them, 1.5° off exact.
  const MomentResult directional = DirectionalMomentOfAge(radix, age, kHouses);
  ASSERT_TRUE(directional.found());
  const DirectedAnglesResult d = DirectedAngles(directional.T, radix.Latitude, radix.Longitude, kHouses);
  EXPECT_NEAR(DirectedAge(d.mc, radix.Position[Zenith]), age, 0.002);
  struct Case {
    Situation s;
    double angle;
  };
  for (const Case& c : {Case{{kMidheavenSituation, kSquare, Sun}, 90.0}, Case{{kAscendantSituation, kTrine, Sun}, 120.0},
                        Case{{kMidheavenSituation, kConjunction, Sun}, 0.0}}) {
    ChartSlot probe = radix;
    const double directed = SituationAngle(c.s, d.mc, d.asc);
    probe.Position[Sun] = NormalizeAngle(directed - c.angle + 1.5);  // the aspect 1.5° short
    const BirthTimeResult found = SearchBirthTime(probe, c.s, d.mc, d.asc, eventT, kHouses);
    ASSERT_TRUE(found.found()) << int(c.s.Aspect);
    EXPECT_NEAR(Fold(found.aspectPoint - directed), 1.5, 1e-9);
    // Born then, the direction to the same event puts the angle on the aspect point.
    ChartSlot reborn = probe;
    reborn.EpochT = found.birthMoment;
    reborn.Position[Zenith] = HouseCuspAt(found.birthMoment, GeoPlace{radix.Latitude, radix.Longitude}, 10, kHouses);
    const MomentResult again = DirectionalMomentOfAge(reborn, AgeYears(reborn.EpochT, eventT), kHouses);
    ASSERT_TRUE(again.found());
    const DirectedAnglesResult e = DirectedAngles(again.T, radix.Latitude, radix.Longitude, kHouses);
    EXPECT_NEAR(Fold(SituationAngle(c.s, e.mc, e.asc) - found.aspectPoint), 0, 2 * kCuspTolerance)
        << int(c.s.Aspect);
    // 1.5° of the Midheaven is about six minutes of birth time.
    EXPECT_LT(std::abs(found.birthMoment - radix.EpochT) / OneMinute, 12);
  }
}

}  // namespace
}  // namespace nv::techniques
