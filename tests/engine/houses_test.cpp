// House systems, the Placidus search, Koch's failure at polar latitudes, and the house of a
// longitude among a slot's cusps.
#include "engine/houses.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/angles.h"
#include "engine/calendar.h"
#include "engine/chart_slot.h"
#include "engine/sun.h"

using nv::engine::ArcTan2Deg, nv::engine::Ascendant, nv::engine::ChartSlot,
      nv::engine::ComputeHouseCusps, nv::engine::CosDeg, nv::engine::CuspObject,
      nv::engine::CuspObjectOfHouse, nv::engine::Descendant, nv::engine::Fold,
      nv::engine::GeoPlace, nv::engine::House12, nv::engine::House2, nv::engine::HouseCusps,
      nv::engine::HouseCuspsForMoment, nv::engine::HouseLocator, nv::engine::HouseOfCuspObject, nv::engine::HouseOfPosition,
      nv::engine::HouseOptions, nv::engine::HouseStatus, nv::engine::HousesCampanus,
      nv::engine::HousesEqualAsc, nv::engine::HousesEqualMc, nv::engine::HousesKoch,
      nv::engine::HousesPlacidus, nv::engine::HousesRegiomontanus, nv::engine::HousesSolar,
      nv::engine::HousesTopocentric, nv::engine::IsDayChart, nv::engine::JulianCenturies,
      nv::engine::Moon, nv::engine::Nadir, nv::engine::NormalizeAngle, nv::engine::NotComputed,
      nv::engine::OneDay, nv::engine::PlacidusSemiArc, nv::engine::ReduceModulo,
      nv::engine::SinDeg, nv::engine::Sun, nv::engine::TrueObliquity, nv::engine::Zenith,
      nv::engine::kRadPerDeg;

namespace nv {
namespace {

// Checks cusps against relations that can be stated independently: a separate midheaven formula,
// agreement between house systems, opposite cusps and a full turn of the zodiac. Most cases go
// through Cusps, which joins system, moment and place with the fixture's ellipsoid flag, and
// compare longitudes through Fold so that whole turns do not matter. Later cases call the semi-arc
// search directly, or fill a chart slot with cusps and ask which house a longitude falls in. The
// last one uses the entry point that finds the Sun and the time of day from T.
class Houses : public ::testing::Test {
 protected:
  // Cusps reads this at each call, so a test sets it just before the call it concerns. GoogleTest
  // builds a new fixture for each test, so a change never reaches the next one.
  bool ellipsoid = false;
  // The default Sun is an arbitrary computed longitude, so that solar houses have a start when a
  // test runs through the systems by number.
  HouseCusps Cusps(int system, double T, double lon, double lat, double hours, double sun = 123.0) const {
    return ComputeHouseCusps(T, hours, GeoPlace{lat, lon}, sun, HouseOptions{system, ellipsoid});
  }
  static double Ramc(double T, double lon, double hours) {
    // Sidereal time in hours, turned into degrees at 15 per hour, plus the east longitude. With T,
    // lon and hours all 0 this gives 6.6460659 · 15 = 99.691°. The sum is not reduced to one turn.
    return (hours + 6.6460659 + 2400.051262 * T + 0.00002581 * T * T) * 15.0 + lon;
  }
  static double Mc(double T, double lon, double hours) {
    const double r = Ramc(T, lon, hours);
    // Projects the right ascension onto the ecliptic. The two-argument arc tangent keeps the
    // quadrant, which a plain quotient would lose.
    return ArcTan2Deg(SinDeg(r), CosDeg(r) * CosDeg(TrueObliquity(T)));
  }
};

// Moments spread over a sidereal day and the centuries.
struct Moment { double T, lon, hours; };
const Moment kMoments[] = {{0.0, 0, 0}, {0.73, 37.6, 5.5}, {0.92, -74, 13.25}, {1.1, 151.2, 20.9},
                           {-0.6, 12.5, 9.1}, {2.3, -120, 17.7}};

TEST_F(Houses, AtTheEquatorAscendantAndDescendantOpposeAndCusp10IsTheMidheaven) {
  for (int system = 0; system <= 4; ++system)
    for (const auto& m : kMoments) {
      HouseCusps c = Cusps(system, m.T, m.lon, 0, m.hours);
      ASSERT_TRUE(c.complete()) << system;
      EXPECT_NEAR(Fold(c.cusp[7] - c.cusp[1]), 180, 1e-6) << "system " << system << " T " << m.T;
      EXPECT_NEAR(Fold(c.cusp[10] - Mc(m.T, m.lon, m.hours)), 0, 1e-6) << "system " << system << " T " << m.T;
    }
}

TEST_F(Houses, AtTheEquatorPlacidusDividesTheRightAscensionEqually) {
  for (const auto& m : kMoments) {
    HouseCusps c = Cusps(HousesPlacidus, m.T, m.lon, 0, m.hours);
    const double r = Ramc(m.T, m.lon, m.hours), ce = CosDeg(TrueObliquity(m.T));
    for (int k = 7; k <= 12; ++k) {
      // On the equator every semi-arc is 90°, so a third of it is 30° of right ascension: k = 10
      // gives the meridian itself, k = 7 gives r − 90 and k = 12 gives r + 60.
      const double ra = r + (k - 10) * 30.0;
      EXPECT_NEAR(Fold(c.cusp[k] - ArcTan2Deg(SinDeg(ra), CosDeg(ra) * ce)), 0, 2e-3) << k;
    }
  }
}

TEST_F(Houses, RegiomontanusTopocentricAndKochShareTheFourAngles) {
  // The latitudes stay inside the polar circles, at about 66.56°, because Koch and Placidus can
  // lose cusps beyond them.
  const double lats[] = {-60, -33.9, 0, 23.4, 45, 55.75, 64.9};
  for (double lat : lats)
    for (const auto& m : kMoments) {
      HouseCusps regio = Cusps(HousesRegiomontanus, m.T, m.lon, lat, m.hours);
      HouseCusps topo = Cusps(HousesTopocentric, m.T, m.lon, lat, m.hours);
      HouseCusps koch = Cusps(HousesKoch, m.T, m.lon, lat, m.hours);
      HouseCusps placidus = Cusps(HousesPlacidus, m.T, m.lon, lat, m.hours);
      for (int k : {1, 4, 7, 10}) {
        EXPECT_NEAR(Fold(regio.cusp[k] - topo.cusp[k]), 0, 1e-9) << lat << " cusp " << k;
        EXPECT_NEAR(Fold(regio.cusp[k] - koch.cusp[k]), 0, 1e-6) << lat << " cusp " << k;
        // The Placidus search stops at 1/2048° of semi-arc.
        EXPECT_NEAR(Fold(regio.cusp[k] - placidus.cusp[k]), 0, 2e-3) << lat << " cusp " << k;
      }
      // The intermediate cusps of the systems do differ away from the equator.
      if (lat != 0) {
        EXPECT_GT(Fold(regio.cusp[11] - topo.cusp[11]), 1e-4) << lat;
      }
    }
}

TEST_F(Houses, PlacidusCuspsOneToSixAreExactlyOppositeSevenToTwelve) {
  for (double lat : {-50.0, 10.0, 55.75, 66.0})
    for (const auto& m : kMoments) {
      HouseCusps c = Cusps(HousesPlacidus, m.T, m.lon, lat, m.hours);
      for (int k = 1; k <= 6; ++k) {
        // NotComputed is an ordinary large number, so adding 180 to it would fail the comparison
        // below.
        if (c.cusp[k + 6] == NotComputed) continue;
        // Exact equality holds because the sum is left unreduced: cusp 7 at 200° puts cusp 1 at
        // 380°, not 20°.
        EXPECT_EQ(c.cusp[k], c.cusp[k + 6] + 180) << k;
      }
    }
}

TEST_F(Houses, CuspsFollowEachOtherRoundTheZodiacAtModerateLatitudes) {
  for (int system = 0; system <= 7; ++system)
    for (double lat : {-45.0, 0.0, 30.0, 55.75})
      for (const auto& m : kMoments) {
        HouseCusps c = Cusps(system, m.T, m.lon, lat, m.hours);
        ASSERT_TRUE(c.complete());
        double total = 0;
        for (int k = 1; k <= 12; ++k) {
          // k % 12 + 1 leads from cusp 12 back to cusp 1. A step from 350° to 20° is −330 before
          // reduction and 30 after it.
          const double step = ReduceModulo(c.cusp[k % 12 + 1] - c.cusp[k], 360);
          EXPECT_GT(step, 0) << "system " << system << " lat " << lat << " cusp " << k;
          EXPECT_LT(step, 180) << "system " << system << " lat " << lat << " cusp " << k;
          total += step;
        }
        // Reduced steps round a closed ring add up to a multiple of 360. One turn means the cusps
        // are in order; a cusp out of place would add further turns.
        EXPECT_NEAR(total, 360, 1e-6) << "system " << system;
      }
}

TEST_F(Houses, EllipsoidAt45DegreesComputesWithTheGeocentricLatitude) {
  // The tangent of 45° is 1, so the geocentric latitude is the arc tangent of the axis factor
  // alone, about 44.81°.
  const double geocentric = std::atan(0.993305) / kRadPerDeg;
  EXPECT_NEAR(geocentric, 44.81, 0.005);
  for (int system : {HousesRegiomontanus, HousesCampanus, HousesPlacidus}) {
    ellipsoid = false;
    HouseCusps plain = Cusps(system, 0.9, 20, geocentric, 10);
    ellipsoid = true;
    HouseCusps onEllipsoid = Cusps(system, 0.9, 20, 45, 10);
    ellipsoid = false;
    HouseCusps at45 = Cusps(system, 0.9, 20, 45, 10);
    for (int k = 1; k <= 12; ++k) EXPECT_NEAR(onEllipsoid.cusp[k], plain.cusp[k], 1e-9) << k;
    // Guards against the flag being ignored: the shift of 0.19° in latitude has to show in the
    // Ascendant.
    EXPECT_GT(Fold(at45.cusp[1] - onEllipsoid.cusp[1]), 1e-3);
  }
}

TEST_F(Houses, EqualAndSolarHousesAreNotReduced) {
  HouseCusps asc = Cusps(HousesEqualAsc, 0.9, 20, 50, 10);
  HouseCusps regio = Cusps(HousesRegiomontanus, 0.9, 20, 50, 10);
  EXPECT_DOUBLE_EQ(asc.cusp[1], regio.cusp[1]);
  EXPECT_DOUBLE_EQ(asc.cusp[12], asc.cusp[1] + 330);
  HouseCusps solar = Cusps(HousesSolar, 0.9, 20, 50, 10, 300.0);
  EXPECT_DOUBLE_EQ(solar.cusp[1], 300.0);
  // 300 + 11 · 30 = 630, kept beyond 360, so a caller that needs a longitude within one turn has
  // to reduce it.
  EXPECT_DOUBLE_EQ(solar.cusp[12], 630.0);
  // Solar houses without the Sun say so.
  EXPECT_DOUBLE_EQ(Cusps(HousesSolar, 0.9, 20, 50, 10, 45.5).cusp[2], 75.5);
  HouseCusps none = Cusps(HousesSolar, 0.9, 20, 50, 10, NotComputed);
  EXPECT_EQ(none.status, HouseStatus::SunNotComputed);
  EXPECT_EQ(none.cusp[1], NotComputed);
}

TEST_F(Houses, EqualFromTheMidheavenTakesTheTimeFromTAlone) {
  const double T = JulianCenturies(1990, 6, 15, 7.5);
  HouseCusps mc = Cusps(HousesEqualMc, T, 30, 60, 99.0);  // the hours argument is not used
  // The expected value uses the 7.5 hours contained in T. Had the 99 been used, the right
  // ascension of the meridian would be off by 91.5 · 15 = 1372.5°, which is 292.5° after whole
  // turns.
  EXPECT_NEAR(mc.cusp[10], NormalizeAngle(Mc(T, 30, 7.5)), 1e-6);
  EXPECT_NEAR(mc.cusp[1], NormalizeAngle(mc.cusp[10] - 270), 1e-9);
  for (int k = 1; k <= 12; ++k) {
    // Unlike the houses counted from the Ascendant or the Sun, these cusps are reduced to one
    // turn.
    EXPECT_GE(mc.cusp[k], 0);
    EXPECT_LT(mc.cusp[k], 360);
  }
}

TEST_F(Houses, PolarLatitudesEndWithDefinedValues) {
  // Beyond the polar circles Koch and Placidus cannot give every cusp; nothing may loop, every
  // value is either a finite longitude or NotComputed with the status saying why, and the
  // four angles are always there.
  int kochFailures = 0, placidusFailures = 0;
  for (int system = 0; system <= 7; ++system)
    for (double lat : {-90.0, -89.9, -75.0, -66.7, 66.7, 70.0, 80.0, 89.99, 90.0})
      for (double hours = 0; hours < 24; hours += 0.75) {
        HouseCusps c = Cusps(system, 0.95, 25, lat, hours);
        for (int k = 1; k <= 12; ++k) {
          // NotComputed is finite too and passes here, so the next check ties it to an incomplete
          // status.
          ASSERT_TRUE(std::isfinite(c.cusp[k])) << system << " " << lat << " " << k;
          if (c.cusp[k] == NotComputed) {
            ASSERT_FALSE(c.complete());
          }
        }
        for (int k : {1, 4, 7, 10}) ASSERT_NE(c.cusp[k], NotComputed) << system << " " << lat;
        if (c.status == HouseStatus::KochNoAscensionalDifference) ++kochFailures;
        if (c.status == HouseStatus::PlacidusNoSemiArc) ++placidusFailures;
        if (system != HousesKoch && system != HousesPlacidus) {
          ASSERT_TRUE(c.complete());
        }
      }
  // Without these two counts the test would also pass if neither failure ever occurred in the
  // sweep.
  EXPECT_GT(kochFailures, 0);
  EXPECT_GT(placidusFailures, 0);
}

TEST_F(Houses, KochFailsExactlyWhereTheAscensionalDifferenceDoesNotExist) {
  const double T = 0.95, lat = 70;
  // K · sin(RAMC) is the sine of the ascensional difference of the midheaven. At 70° K is about
  // 1.19, so the angle exists only while |sin(RAMC)| is at most 0.84, that is, within about 57° of
  // 0° or 180°.
  const double K = std::tan(lat * kRadPerDeg) * std::tan(TrueObliquity(T) * kRadPerDeg);
  for (double hours = 0; hours < 24; hours += 0.25) {
    HouseCusps c = Cusps(HousesKoch, T, 0, lat, hours);
    const bool exists = std::fabs(SinDeg(Ramc(T, 0, hours)) * K) <= 1;
    EXPECT_EQ(c.complete(), exists) << hours;
    if (!exists) {
      EXPECT_NEAR(Fold(c.cusp[10] - Mc(T, 0, hours)), 0, 1e-6) << hours;
      EXPECT_NEAR(Fold(c.cusp[4] - c.cusp[10]), 180, 1e-9) << hours;
      EXPECT_NEAR(Fold(c.cusp[7] - c.cusp[1]), 180, 1e-9) << hours;
      EXPECT_EQ(c.cusp[11], NotComputed);
    }
  }
}

TEST(PlacidusSemiArc, FindsTheFirstRootOrNothing) {
  // K = 0: cos x has its first root at 90°.
  std::optional<double> x = PlacidusSemiArc(0, 10, 1.0 / 3, 0);
  ASSERT_TRUE(x);
  EXPECT_NEAR(*x, 90, 1.0 / 1024);
  EXPECT_LE(*x, 90);
  // A root at x: cos x + K·sin(R + f·x) changes sign within the last step.
  const double R = 200, f = -2.0 / 3, K = 0.6;
  // Here P is 0.795 at x = 0, still about 0.008 at 121° and about −0.003 at 122°, so the first
  // root lies near 121.7°.
  x = PlacidusSemiArc(0, R, f, K);
  ASSERT_TRUE(x);
  auto P = [&](double v) { return CosDeg(v) + K * SinDeg(R + f * v); };
  EXPECT_LE(P(*x) * P(*x + 1.0 / 1024), 0);  // the last bracket before the final halving
  // With f = 0 and |K·sin R| > 1 there is no root at all.
  EXPECT_FALSE(PlacidusSemiArc(0, 90, 0, 2.5));
}

// The semi-arc search walks its whole-degree steps by rotation; it must land on the very
// bracket that direct values of cos x + K·sin(R + f·x) give, at every latitude and cusp.
std::optional<double> DirectSemiArc(double R, double f, double K) {
  auto P = [&](double v) { return CosDeg(v) + K * SinDeg(R + f * v); };
  double x = 0, s = 1, p = 1, a = P(0);
  while (p > 0 || s > 0.0005) {
    if (x > 360) return std::nullopt;
    const double b = P(x + s);
    p = a * b;
    x += s;
    if (p < 0) {
      x -= s;
      s /= 2;
    } else {
      a = b;
    }
  }
  return x;
}

TEST(PlacidusSemiArc, LandsOnTheBracketOfDirectValues) {
  struct Case { double latitude, R; };
  const Case cases[] = {{0, 0},      {12.5, 33.3},  {-33.92, 187.4}, {51.5, 359.9},
                        {55.75, 90}, {64.1, 271.2}, {-66.0, 123.4},  {70.2, 10.7}};
  const double tanEps = std::tan(23.44 * kRadPerDeg);
  int found = 0;
  for (const Case& c : cases) {
    const double K = std::tan(c.latitude * kRadPerDeg) * tanEps;
    // The factors of the cusps 11, 12, 2 and 3 ((k − 10) / 3) and others.
    for (double f : {-8.0 / 3, -7.0 / 3, -1.0, -2.0 / 3, -1.0 / 3, 1.0 / 3, 2.0 / 3})
      for (double turn = 0; turn < 360; turn += 15) {
        const double R = c.R + turn;
        const std::optional<double> want = DirectSemiArc(R, f, K), got = PlacidusSemiArc(0, R, f, K);
        ASSERT_EQ(got.has_value(), want.has_value()) << c.latitude << " " << R << " " << f;
        if (!want) continue;
        EXPECT_EQ(*got, *want) << c.latitude << " " << R << " " << f;
        ++found;
      }
  }
  EXPECT_GT(found, 200);  // most of them have a semi-arc
}

// Where the root lies on a step's end (a whole degree or a 1/1024° step) within rounding, the
// sign of the direct value there decides the bracket; the search must decide as it does.
TEST(PlacidusSemiArc, DecidesARootOnAStepsEndAsTheDirectValues) {
  int before = 0, after = 0;
  // 1.8 and −3.1 lie beyond the polar circles, where only the Descendant's semi-arc (f = −1)
  // is found from its root.
  for (double K : {0.3, -0.45, 0.62, 1.8, -3.1})
    for (double f : {-1.0, -2.0 / 3, -1.0 / 3, 1.0 / 3, 2.0 / 3})
      for (double end : {80.0, 90.0 + 7.0 / 1024, 95.5, 100.0}) {
        // R putting the root of cos x + K·sin(R + f·x) on `end`, then moved by units of its
        // last digit.
        const double R0 = std::asin(-std::cos(end * kRadPerDeg) / K) / kRadPerDeg - f * end;
        double R = R0;
        for (int i = 0; i < 24; ++i) R = std::nextafter(R, -1e9);
        for (int ulps = -24; ulps <= 24; ++ulps, R = std::nextafter(R, 1e9)) {
          const std::optional<double> want = DirectSemiArc(R, f, K), got = PlacidusSemiArc(0, R, f, K);
          ASSERT_TRUE(want && got) << K << " " << f << " " << end << " " << ulps;
          EXPECT_EQ(*got, *want) << K << " " << f << " " << end << " " << ulps;
          if (*want == end) ++after;
          if (*want == end - 1.0 / 1024) ++before;
        }
      }
  // Both sides of the step's end are met.
  EXPECT_GT(before, 50);
  EXPECT_GT(after, 50);
}

class HouseOfPositionTest : public ::testing::Test {
 protected:
  static constexpr double kNext = 5.0;  // the usual nearness to the next cusp
  ChartSlot s;
  // Cusp h at first + (h − 1)·30.
  void PlaceCusps(double first) {
    // Reduction matters once the cusps pass 360°: with first = 350, cusp 2 is stored as 20, not
    // 380.
    for (int h = 1; h <= 12; ++h) s.Position[CuspObject(h)] = NormalizeAngle(first + (h - 1) * 30.0);
  }
};

TEST_F(HouseOfPositionTest, TableOfBodies) {
  PlaceCusps(350);  // house 1 from 350° to 20°, house 2 from 20° to 50°, …
  struct Case { double x; int house; };
  const Case cases[] = {
      {5, 1},      {350, 1},  {14.9999, 1}, {15, 2},   {17, 2},  // 3° before cusp 2 counts to house 2
      {44, 2},     {45, 3},   {344, 12},   {345, 1},  {359.9, 1}, {190, 7}, {200, 8}, {-10, 1},  {710, 1},
  };
  const HouseLocator locator(s);
  for (const auto& c : cases) {
    EXPECT_EQ(HouseOfPosition(s, c.x, kNext), c.house) << c.x;
    EXPECT_EQ(locator.HouseOf(c.x, kNext), c.house) << c.x;
  }
  EXPECT_EQ(HouseOfPosition(s, 17, 0), 1);
  EXPECT_EQ(HouseOfPosition(s, 20, 0), 2);
}

TEST_F(HouseOfPositionTest, NoHouseWhenTheCuspsAreMissingOrDegenerate) {
  s.Position.fill(NotComputed);
  EXPECT_EQ(HouseOfPosition(s, 10, kNext), 0);
  // Twelve equal cusps leave every house without width, so no house can be chosen.
  for (int h = 1; h <= 12; ++h) s.Position[CuspObject(h)] = 100;
  EXPECT_EQ(HouseOfPosition(s, 10, kNext), 0);
  EXPECT_EQ(CuspObjectOfHouse(s, Sun, kNext), -1);
}

// With cusp 4 missing, the houses before it still hold their bodies; from house 3 on (its
// end is the missing cusp) a body is in no house.
TEST_F(HouseOfPositionTest, AMissingCuspEndsTheHousesThatCanBeFound) {
  PlaceCusps(0);
  s.Position[CuspObject(4)] = NotComputed;
  const HouseLocator locator(s);
  struct Case { double x; int house; };
  const Case cases[] = {{10, 1}, {40, 2}, {70, 0}, {100, 0}, {200, 0}, {350, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(HouseOfPosition(s, c.x, 0), c.house) << c.x;
    EXPECT_EQ(locator.HouseOf(c.x, 0), c.house) << c.x;
  }
}

TEST_F(HouseOfPositionTest, DayChartAndCuspObjectOfTheHouse) {
  PlaceCusps(0);
  struct Case { double sun; bool day; int cuspObject; };
  // Houses 7 to 12 make a day chart, after the nearness rule: the Sun at 178° is 2° before cusp 7
  // and already counts as day, and 26° belongs to house 2.
  const Case cases[] = {{280, true, Zenith}, {100, false, Nadir}, {5, false, Ascendant},
                        {178, true, Descendant}, {350, true, House12}, {26, false, House2}};
  for (const auto& c : cases) {
    s.Position[Sun] = c.sun;
    EXPECT_EQ(IsDayChart(s, kNext), c.day) << c.sun;
    EXPECT_EQ(CuspObjectOfHouse(s, Sun, kNext), c.cuspObject) << c.sun;
  }
  EXPECT_EQ(HouseOfCuspObject(Zenith), 10);
  EXPECT_EQ(HouseOfCuspObject(House2), 2);
  EXPECT_EQ(HouseOfCuspObject(Moon), 0);
}

TEST(HouseCuspsForMoment, UsesTheSunAndTheTimeOfDayOfTheMoment) {
  const double T = JulianCenturies(1992, 10, 13, 0);
  HouseCusps c = HouseCuspsForMoment(T, GeoPlace{}, HouseOptions{HousesSolar, false});
  EXPECT_NEAR(c.cusp[1], 199.905, 0.002);
  // The other systems take the time of day from T.
  const HouseOptions regiomontanus{HousesRegiomontanus, false};
  HouseCusps regio = HouseCuspsForMoment(T + 0.25 * OneDay, GeoPlace{55, 37}, regiomontanus);
  // A quarter of a day after midnight is 6.0 hours, given here by hand. The Sun may be 0 because
  // Regiomontanus cusps do not depend on it.
  HouseCusps direct = ComputeHouseCusps(T + 0.25 * OneDay, 6.0, GeoPlace{55, 37}, 0, regiomontanus);
  for (int k = 1; k <= 12; ++k) EXPECT_NEAR(regio.cusp[k], direct.cusp[k], 1e-6);
}

}  // namespace
}  // namespace nv
