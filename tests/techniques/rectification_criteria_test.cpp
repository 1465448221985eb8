// The rectification criteria against cases worked by hand from their formulas: the situation
// of the birth Moon, the angle conjunction and its order, Bonati's first planet with and
// without an afflicted Sun, Gerich's point (with the 0°/360° seam left as it is), the Moon's
// passage and the Trutina of Hermes with their bounds and Esc.
#include "shell/program.h"
#include "techniques/rectification_criteria.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "chart/aspects.h"
#include "chart/aspects_catalogue.h"
#include "engine/angles.h"
#include "engine/calendar.h"
#include "engine/moon.h"
#include "engine/solver_progress.h"
#include "platform/files/cp866.h"
#include "radix_fixture.h"
#include "settings/settings.h"
#include "techniques/moon_passage.h"
#include "techniques/trutina.h"
#include "techniques/unfolding_angles.h"

using nv::engine::Ascendant, nv::engine::ComputeMoon, nv::engine::Descendant, nv::engine::Fold,
      nv::engine::JulianCenturies, nv::engine::Jupiter, nv::engine::Mars, nv::engine::Mercury,
      nv::engine::Moon, nv::engine::Nadir, nv::engine::Neptune, nv::engine::OneDay,
      nv::engine::OneMinute, nv::engine::ResetSolverProgress, nv::engine::Saturn,
      nv::engine::SolveOutcome, nv::engine::SolverProgress, nv::engine::SolverWindow,
      nv::engine::Sun, nv::engine::TheSolverProgress, nv::engine::Venus, nv::engine::Zenith,
      nv::engine::kOff;

using nv::chart::kConjunction, nv::chart::kOpposition, nv::chart::kSquare;

namespace nv::techniques {
namespace {

// 15 June 1990 14:30 UT in Moscow: the Sun at 84.1°, the Ascendant at 225.45°.
constexpr double kLatitude = 55.75, kLongitude = 37.6;
double MoscowMoment() { return JulianCenturies(1990, 6, 15, 14.5); }

TEST(BirthSituation, QuadrantsOfTheSunAndTheHorizon) {
  struct Case {
    double x;
    int situation;
    const char* why;
  };
  const Case cases[] = {
      {150, 1, "66° after the Sun, 285° after the Ascendant: above, waxing"},
      {60, 2, "336° after the Sun, 195° after the Ascendant: above, waning"},
      {240, 3, "156° after the Sun, 15° after the Ascendant: below, waxing"},
      {300, 4, "216° after the Sun, 75° after the Ascendant: below, waning"},
      {10, 4, "286° after the Sun, 145° after the Ascendant: below, waning across 0°"},
  };
  const double T = MoscowMoment();
  for (const Case& c : cases)
    EXPECT_EQ(BirthSituation(T, kLatitude, kLongitude, c.x, false), c.situation) << c.why;
  // A Moon exactly on the Ascendant has just set below the horizon.
  const double asc = AscendantAt(T, kLatitude, kLongitude, false);
  EXPECT_EQ(BirthSituation(T, kLatitude, kLongitude, asc, false), 3);
}

class CriteriaFixture : public RadixTest {
 protected:
  void SetUp() override {
    RadixTest::SetUp();
    // The angles: Ascendant 100°, Descendant 280°, lower meridian 190°, Midheaven 10°.
    Put(Ascendant, 100);
    Put(Descendant, 280);
    Put(Nadir, 190);
    Put(Zenith, 10);
  }
  static std::string Utf8(const std::string& cp) { return cp866::ToUtf8(cp); }
};

TEST_F(CriteriaFixture, AngleConjunctionTakesTheBoundAndTheFirstAngle) {
  struct Case {
    double x, orb;
    int angle;
  };
  const Case cases[] = {
      {101.0, 1.0, Ascendant},   // exactly the orb away counts
      {101.001, 1.0, 0},         // just beyond
      {279.5, 1.0, Descendant},
      {189.0, 1.0, Nadir},
      {9.5, 1.0, Zenith},
      {359.5, 11.0, Zenith},     // across 0°
      {145.0, 45.0, Ascendant},  // 45° from the Ascendant and from the lower meridian
      {55.0, 45.0, Ascendant},   // 45° from the Ascendant and from the Midheaven
      {235.0, 45.0, Descendant}, // 45° from the Descendant and from the lower meridian
  };
  for (const Case& c : cases)
    EXPECT_EQ(AngleConjunction(program_.slots[1], c.x, c.orb), c.angle) << c.x << " within " << c.orb;
}

TEST_F(CriteriaFixture, BonatiWithTheSunAfflictedReportsTheFirstPlanetOnAnAngle) {
  Put(Sun, 30);
  Put(Mars, 120.5);      // square the Sun
  Put(Moon, 100.2, kOff);  // on the Ascendant, but switched off
  Put(Venus, 10.8);      // on the Midheaven
  Put(Jupiter, 100.9);   // on the Ascendant, after Venus
  BonatiResult r = BonatiTest(program_.slots[1], program_.orbs, kBonatiOrb, program_.settings.AspectSet);
  ASSERT_TRUE(r.holds);
  EXPECT_FALSE(r.midpoint);
  EXPECT_EQ(r.planet, Venus);
  EXPECT_EQ(r.angle, Zenith);
  EXPECT_EQ(Utf8(BonatiText(r)), " ВЕНЕРА  соед.  ЗЕНИТ  ");
  // The Sun itself on an angle is never the answer.
  Put(Venus, 50);
  Put(Jupiter, 50);
  Put(Sun, 100);
  Put(Mars, 192);  // square the Sun again, 2° from the lower meridian
  EXPECT_FALSE(BonatiTest(program_.slots[1], program_.orbs, kBonatiOrb, program_.settings.AspectSet).holds);
}

TEST_F(CriteriaFixture, BonatiWithoutAfflictionTestsTheMidpointsOfTheSun) {
  Put(Sun, 30);
  Put(Saturn, 75);     // a semisquare: not an affliction
  Put(Mercury, 70);    // midpoint 50°: on no angle
  Put(Jupiter, 170.6); // midpoint 100.3°: on the Ascendant
  Put(Neptune, 350.5); // midpoint 10.25° (over 0°): on the Midheaven, but after Jupiter
  BonatiResult r = BonatiTest(program_.slots[1], program_.orbs, kBonatiOrb, program_.settings.AspectSet);
  ASSERT_TRUE(r.holds);
  EXPECT_TRUE(r.midpoint);
  EXPECT_EQ(r.planet, Jupiter);
  EXPECT_EQ(r.angle, Ascendant);
  EXPECT_EQ(Utf8(BonatiText(r)), "СP. ТЧК  СОЛНЦЕ  -  ЮПИТЕР  соед.  АСЦ.   ");
  Put(Jupiter, 200);
  r = BonatiTest(program_.slots[1], program_.orbs, kBonatiOrb, program_.settings.AspectSet);
  EXPECT_EQ(r.planet, Neptune);
  EXPECT_EQ(r.angle, Zenith);
  Put(Neptune, 300);
  EXPECT_FALSE(BonatiTest(program_.slots[1], program_.orbs, kBonatiOrb, program_.settings.AspectSet).holds);
  EXPECT_EQ(BonatiText(BonatiTest(program_.slots[1], program_.orbs, kBonatiOrb, program_.settings.AspectSet)), "");
}

TEST_F(CriteriaFixture, AspectBetweenGroupsUsesTheKindsAndNeverPairsAnObjectWithItself) {
  const std::uint32_t squares = Bit(kSquare);
  Put(Sun, 30);
  Put(Mars, 122);  // a square 2° wide
  EXPECT_TRUE(AspectBetweenGroups(program_.slots[1], Bit(Sun), squares, program_.slots[1], Bit(Mars) | Bit(Saturn), program_.orbs, program_.settings.AspectSet));
  EXPECT_FALSE(AspectBetweenGroups(program_.slots[1], Bit(Sun), Bit(kOpposition), program_.slots[1], Bit(Mars), program_.orbs, program_.settings.AspectSet));
  EXPECT_FALSE(AspectBetweenGroups(program_.slots[1], Bit(Sun), Bit(kConjunction), program_.slots[1], Bit(Sun), program_.orbs, program_.settings.AspectSet));
  // The same object in two slots is a pair.
  program_.slots[2] = program_.slots[1];
  EXPECT_TRUE(AspectBetweenGroups(program_.slots[1], Bit(Sun), Bit(kConjunction), program_.slots[2], Bit(Sun), program_.orbs, program_.settings.AspectSet));
}

TEST_F(CriteriaFixture, GerichPointTakesTheLongitudesAsPlainNumbers) {
  struct Case {
    double sun, moon, saturn, asc, mc;
    bool holds;
    double point;
  };
  const Case cases[] = {
      {350, 10, 10, 95, 200, true, 95},      // the seam is not handled: 95°, not near 0°
      {350, 10, 10, 0, 270, false, 95},      // so a point near 0° is not found
      {350, 10, 10, 40, 100, true, 95},      // on the Midheaven, 5° away (the bound counts)
      {350, 10, 10, 40, 100.01, false, 95},  // just beyond
      {120, 200, 40, 123, 0, true, 120},     // 30 + 75 + 15
  };
  for (const Case& c : cases) {
    Put(Sun, c.sun);
    Put(Moon, c.moon);
    Put(Saturn, c.saturn);
    Put(Ascendant, c.asc);
    Put(Zenith, c.mc);
    const GerichResult r = GerichTest(program_.slots[1], kGerichOrb);
    EXPECT_DOUBLE_EQ(r.point, c.point);
    EXPECT_EQ(r.holds, c.holds) << c.asc << " " << c.mc;
  }
}

TEST(MoonPassage, FindsTheFirstPassageInEitherDirection) {
  const double T0 = MoscowMoment();
  const double lunarMonth = 27.33 * OneDay;
  for (int direction : {1, -1}) {
    for (double target : {0.0, 95.5, 181.0, 359.99}) {
      const MoonPassageResult r = MoonPassage(target, T0, direction);
      ASSERT_TRUE(r.found()) << target;
      EXPECT_LT(Fold(ComputeMoon(r.T).longitude - target), kMoonTolerance);
      const double elapsed = (r.T - T0) * direction;
      EXPECT_GE(elapsed, 0) << target;
      EXPECT_LT(elapsed, lunarMonth) << target;
    }
  }
}

TEST(MoonPassage, EscStopsItAndTheWindowIsClosed) {
  int opened = 0, closed = 0, asked = 0;
  SolverProgress& p = TheSolverProgress();
  p.begin = [&](SolverWindow) { ++opened; };
  p.end = [&](SolverWindow) { ++closed; };
  p.shouldAbandon = [&] { return ++asked == 3; };
  const MoonPassageResult r = MoonPassage(10, MoscowMoment(), 1);
  ResetSolverProgress();
  EXPECT_EQ(r.outcome, SolveOutcome::Abandoned);
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(asked, 3);
}

TEST(Trutina, ConceptionAngleStandsOnTheBirthMoon) {
  int held = 0, failed = 0;
  for (double T : TrutinaTableMoments(MoscowMoment())) {
    const double moon = ComputeMoon(T).longitude;
    const TrutinaResult r = TrutinaHermetis(T, kLatitude, kLongitude, false);
    ASSERT_EQ(r.outcome, SolveOutcome::Found);
    const int s = BirthSituation(T, kLatitude, kLongitude, moon, false);
    EXPECT_EQ(r.situation, s);
    if (!r.holds) {
      ++failed;
      EXPECT_GT(r.orb, 0);
      continue;
    }
    ++held;
    const bool waxing = s == 1 || s == 3;
    const double asc = AscendantAt(r.conception, kLatitude, kLongitude, false);
    EXPECT_LT(Fold((waxing ? asc : asc + 180) - moon), kTrutinaTolerance);
    EXPECT_LT(r.orb, kTrutinaTolerance);
    // Situations 1 and 4 search forward from 273 days before birth, 2 and 3 backward; the
    // conception lies within two hours of the Moon's passage.
    const double fromStart = r.conception - (T - kConceptionOffsetDays * OneDay);
    const double slack = 2.0 / 24 * OneDay;
    if (s == 1 || s == 4)
      EXPECT_GT(fromStart, -slack);
    else
      EXPECT_LT(fromStart, slack);
  }
  EXPECT_GT(held, 0);  // the table of this birth has rows of both kinds
  EXPECT_GT(failed, 0);
}

TEST(Trutina, EscDuringTheRefinementStopsIt) {
  // A moment of the table that holds: its refinement runs in the second window opened.
  double held = 0;
  for (double T : TrutinaTableMoments(MoscowMoment()))
    if (TrutinaHermetis(T, kLatitude, kLongitude, false).holds) held = T;
  ASSERT_NE(held, 0);
  int opened = 0, closed = 0;
  SolverProgress& p = TheSolverProgress();
  p.begin = [&](SolverWindow) { ++opened; };
  p.end = [&](SolverWindow) { ++closed; };
  p.shouldAbandon = [&] { return opened == 2; };
  const TrutinaResult r = TrutinaHermetis(held, kLatitude, kLongitude, false);
  ResetSolverProgress();
  EXPECT_EQ(r.outcome, SolveOutcome::Abandoned);
  EXPECT_FALSE(r.holds);
  EXPECT_EQ(opened, 2);
  EXPECT_EQ(closed, 2);
}

TEST(Trutina, TheTableMomentsAreTwoMinutesApartAroundTheGivenOne) {
  const double T = MoscowMoment();
  const auto m = TrutinaTableMoments(T);
  EXPECT_DOUBLE_EQ(m[kTrutinaTableCentre - 1], T);
  EXPECT_NEAR(m.front(), T - 20 * OneMinute, 1e-15);
  EXPECT_NEAR(m.back(), T + 22 * OneMinute, 1e-15);
}

}  // namespace
}  // namespace nv::techniques
