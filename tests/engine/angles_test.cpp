// Angle helpers, sidereal time, obliquity, the equatorial conversion and Kepler's equation.
#include "engine/angles.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "engine/calendar.h"

using nv::engine::ArcSin, nv::engine::ArcTan2, nv::engine::ArcTan2Deg,
      nv::engine::EclipticToEquatorial, nv::engine::Equatorial, nv::engine::FloorPart,
      nv::engine::Fold, nv::engine::FracPart, nv::engine::GreenwichSiderealHours,
      nv::engine::MeanObliquity, nv::engine::NormalizeAndSplit, nv::engine::NormalizeAngle,
      nv::engine::OneDay, nv::engine::ReduceModulo, nv::engine::SiderealTime, nv::engine::SinDeg,
      nv::engine::SolveKepler, nv::engine::TrueObliquity, nv::engine::kDegPerRad, nv::engine::kPi,
      nv::engine::kRadPerDeg, nv::engine::CosDeg, nv::engine::KeplerSolution,
      nv::engine::SolveKeplerWithTrig, nv::engine::TrueAnomaly, nv::engine::SinCos, nv::engine::TurnBy,
      nv::engine::kSmallTurn;

namespace nv {
namespace {

// Checks the numeric helpers against tables of known values and, where there is no simple value to
// list, against the equation or inverse the result must satisfy. Angles are in degrees except for
// the results of ArcTan2 and ArcSin, which are radians; sidereal time is in hours. Times are
// Julian centuries from 1900, so 1.0 is noon on 2000 January 1. The edge cases matter most: values
// just below zero, whole turns, and arguments outside a function's domain.
TEST(ReduceModulo, TableOfCases) {
  struct Case { double x; int n; double want; };
  const Case cases[] = {
      {-30.5, 360, 329.5}, {-360, 360, 0},    {725, 360, 5},     {0, 360, 0},
      {360, 360, 0},       {-359.5, 360, 0.5}, {-1, 360, 359},    {-0.25, 24, 23.75},
      {49.5, 24, 1.5},     {-1e-17, 360, 0},   {5.5, 4, 1.5},     {-720.75, 360, 359.25},
  };
  for (const auto& c : cases) {
    double got = ReduceModulo(c.x, c.n);
    EXPECT_NEAR(got, c.want, 1e-12) << c.x << " mod " << c.n;
    // The range is checked apart from the value because -1e-17 + 360 rounds to 360 itself, which
    // must come out as 0.
    EXPECT_GE(got, 0);
    EXPECT_LT(got, c.n);
  }
}

// The reduction takes the remainder of the whole part without fmod where it can: the result
// must be the same bits as the fmod form at every size, sign and zero.
TEST(ReduceModulo, SameBitsAsTheRemainderByFmod) {
  auto byFmod = [](double x, int n) {
    const double k = std::fmod(FloorPart(x), static_cast<double>(n));
    double r = x >= 0 ? k + FracPart(x) : (k == 0 ? FracPart(x) : k + FracPart(x) + n);
    return r >= n ? 0.0 : r;
  };
  std::vector<double> xs = {0.0, -0.0, 1e-300, -1e-300, 359.999999999, 360, -360, 720, -720, -720.5,
                            1e15 + 0.5, -1e15 - 0.25, 3.9e18, -3.9e18, 4.1e18, -5e18, 1e300, -1e300};
  std::mt19937_64 random(25);
  std::uniform_real_distribution<double> spread(-1e6, 1e6);
  for (int k = 0; k < 2000; ++k) xs.push_back(spread(random) / (k % 7 == 0 ? 1 : 1000));
  for (int n : {360, 24, 4, 7}) {
    for (double x : xs) {
      const double want = byFmod(x, n), got = ReduceModulo(x, n);
      EXPECT_EQ(std::bit_cast<std::uint64_t>(got), std::bit_cast<std::uint64_t>(want)) << x << " mod " << n;
    }
  }
}

TEST(FloorAndFracPart, SplitEveryValueWithAPositiveFraction) {
  struct Case { double x, floor, frac; };
  // A negative whole number goes one lower than std::floor would take it: -3 splits into -4 and a
  // fraction of 1. The two parts still add up to the value, but the fraction can reach 1.
  const Case cases[] = {{2.25, 2, 0.25}, {-2.25, -3, 0.75}, {-3, -4, 1}, {0, 0, 0}, {7, 7, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(FloorPart(c.x), c.floor) << c.x;
    EXPECT_NEAR(FracPart(c.x), c.frac, 1e-15) << c.x;
    EXPECT_NEAR(FloorPart(c.x) + FracPart(c.x), c.x, 1e-15);
  }
}

TEST(NormalizeAngle, AlwaysInsideTheCircle) {
  const double xs[] = {-1e-17, -360, -0.5, 0, 359.999, 360, 720.5, -1e6 - 0.25, 1.0e9};
  for (double x : xs) {
    double r = NormalizeAngle(x);
    EXPECT_GE(r, 0) << x;
    EXPECT_LT(r, 360) << x;
    // The result may differ from the input only by whole turns, so the remainder of the difference
    // by 360 is near 0.
    EXPECT_NEAR(std::remainder(r - x, 360.0), 0, 1e-6) << x;
  }
  EXPECT_DOUBLE_EQ(NormalizeAngle(-0.5), 359.5);
}

// A value already inside the circle is returned as it is, with the same bits the reduction by
// whole turns gives it; a zero of either sign becomes +0.
TEST(NormalizeAngle, SameBitsAsTheReductionByWholeTurns) {
  auto byTurns = [](double x) {
    double r = x - 360.0 * std::floor(x / 360.0);
    return r >= 360.0 || r < 0 ? 0.0 : r;
  };
  std::vector<double> xs = {0.0, -0.0, 1e-300, -1e-300, 359.99999999999994, 360, -360, 1e-17, -1e-17, 720.25};
  std::mt19937_64 random(25);
  std::uniform_real_distribution<double> spread(-1e6, 1e6);
  for (int k = 0; k < 2000; ++k) xs.push_back(spread(random) / (k % 3 == 0 ? 1 : 2000));
  for (double x : xs)
    EXPECT_EQ(std::bit_cast<std::uint64_t>(NormalizeAngle(x)), std::bit_cast<std::uint64_t>(byTurns(x))) << x;
}

// Fold gives the shorter way round to 0, from 0 to 180: 190 becomes 360 - 190 = 170, and 540 is
// one turn and 180.
TEST(Fold, DistanceFromZeroOnTheCircle) {
  struct Case { double x, want; };
  const Case cases[] = {{10, 10}, {190, 170}, {-10, 10}, {180, 180}, {540, 180}, {359, 1}, {-181, 179}};
  for (const auto& c : cases) EXPECT_NEAR(Fold(c.x), c.want, 1e-12) << c.x;
}

TEST(NormalizeAndSplit, ReducesInPlaceAndSplitsDegreesAndMinutes) {
  double lon = 370.5;
  std::int16_t deg = 0;
  double min = 0;
  NormalizeAndSplit(lon, deg, min);
  EXPECT_DOUBLE_EQ(lon, 10.5);
  EXPECT_EQ(deg, 10);
  EXPECT_NEAR(min, 30, 1e-9);
  // The minutes come from the reduced longitude, not the one passed in: -0.25 becomes 359.75,
  // which is 359 degrees and 45 minutes.
  lon = -0.25;
  NormalizeAndSplit(lon, deg, min);
  EXPECT_DOUBLE_EQ(lon, 359.75);
  EXPECT_EQ(deg, 359);
  EXPECT_NEAR(min, 45, 1e-9);
}

TEST(ArcTan2, QuadrantsAndAxes) {
  struct Case { double y, x, want; };
  const Case cases[] = {
      {1, 0, kPi / 2},       {0, -1, kPi},         {-1, -1, -3 * kPi / 4}, {-1, 0, -kPi / 2},
      {1, 1, kPi / 4},       {1, -1, 3 * kPi / 4}, {-1, 1, -kPi / 4},      {0, 1, 0},
      {0, 0, 0},
  };
  for (const auto& c : cases) EXPECT_NEAR(ArcTan2(c.y, c.x), c.want, 1e-15) << c.y << "," << c.x;
  // The degrees variant uses the program's own factor, not 180/π.
  EXPECT_DOUBLE_EQ(ArcTan2Deg(1, 0), kPi / 2 * 57.29577951307874);
}

TEST(ArcSin, EndsAndOutsideValuesAreDefined) {
  EXPECT_DOUBLE_EQ(ArcSin(1), kPi / 2);
  EXPECT_DOUBLE_EQ(ArcSin(-1), -kPi / 2);
  EXPECT_NEAR(ArcSin(0.5), kPi / 6, 1e-15);
  // Rounding can push a computed sine slightly past 1, where std::asin gives NaN; such values are
  // taken as the nearest end.
  EXPECT_DOUBLE_EQ(ArcSin(1.0000001), kPi / 2);
  EXPECT_DOUBLE_EQ(ArcSin(-3), -kPi / 2);
}

TEST(SolveKepler, SolvesTheEquationForOrbitsOfThePlanets) {
  struct Case { double M, e; };
  const Case cases[] = {{0, 0}, {30, 0.0167}, {200, 0.2056}, {359, 0.248}, {1, 0.9}, {-45, 0.6}, {720.5, 0.1}};
  for (const auto& c : cases) {
    bool ok = false;
    double E = SolveKepler(c.M, c.e, &ok);
    EXPECT_TRUE(ok) << c.M << " " << c.e;
    // Both anomalies are in degrees, so the eccentricity term is converted from radians. The mean
    // anomaly is not reduced first: for 720.5 the solution lies near 720.5 too.
    EXPECT_NEAR(E - c.e * kDegPerRad * SinDeg(E), c.M, 1e-4) << c.M << " " << c.e;
  }
}

TEST(SolveKepler, EndsForEveryEccentricityAndFlagsWhatItCouldNotSolve) {
  // Pluto's eccentricity polynomial grows beyond 1 far from 1900: the loop must still end, and
  // a result it calls solved must solve the equation.
  int unsolved = 0;
  for (double e = 0.9; e <= 3.0; e += 0.1)
    for (double M = -350; M <= 350; M += 7) {
      bool ok = false;
      double E = SolveKepler(M, e, &ok);
      // Even a result flagged as unsolved must be a finite number.
      ASSERT_TRUE(std::isfinite(E)) << M << " " << e;
      if (ok)
        EXPECT_NEAR(E - e * kDegPerRad * SinDeg(E), M, 1e-3) << M << " " << e;
      else
        ++unsolved;
    }
  // This shows that the flag really reports failure; if it were always true, the branch above
  // would never run.
  EXPECT_GT(unsolved, 0);  // beyond e = 1 some starts find no root
}

// The fixed point as the program defines it, each sine computed anew: what the solver with
// carried sines must reproduce, with the same number of steps.
struct PlainFixedPoint {
  double E;
  int steps;
  double closest;
};
PlainFixedPoint SolvePlainly(double M, double e) {
  double E = M, closest = INFINITY;
  for (int step = 1; step <= 1000; ++step) {
    const double next = M + e * kDegPerRad * SinDeg(E);
    const double difference = std::fabs(E - next);
    closest = std::fmin(closest, std::fabs(difference - 0.00001));
    E = next;
    if (difference <= 0.00001) return {E, step, closest};
  }
  return {E, 0, closest};
}

// One unit in the last place of x.
double Ulp(double x) { return std::nextafter(std::fabs(x), INFINITY) - std::fabs(x); }

// The planets' eccentricities (Venus, the Earth, Jupiter, Mars, Mercury, Pluto) and a few
// larger ones, at mean anomalies near 0 and 180°, unreduced ones as the planets give them
// (Mercury's passes 10⁵ degrees within a century of 1900) and random ones; and where a step
// lands near the tolerance, so that a sine a little off would change the count.
TEST(SolveKeplerWithTrig, GivesThePlainFixedPointWithItsStepsAndTheSineAndCosineOfIt) {
  const double eccentricities[] = {0, 0.0068, 0.0167, 0.0484, 0.0933, 0.2056, 0.2482, 0.6, 0.9};
  std::vector<double> anomalies = {0, 1e-9, -1e-9, 0.5, -0.5, 90, 179.9, 179.9999, 180, 180.0001, 180.1,
                                   -180, 270, 359.99, 360, -720.25, 109012.3456, -731234.75, 4.5e6 + 179.5};
  std::mt19937_64 rng(25);
  std::uniform_real_distribution<double> anyM(-1e5, 1e5);
  for (int k = 0; k < 300; ++k) anomalies.push_back(anyM(rng));
  int nearTolerance = 0;
  for (double e : eccentricities)
    for (double M : anomalies) {
      const PlainFixedPoint want = SolvePlainly(M, e);
      ASSERT_GT(want.steps, 0) << M << " " << e;
      const KeplerSolution got = SolveKeplerWithTrig(M, e);
      EXPECT_TRUE(got.converged);
      // A count may change only where a step lies within rounding of the tolerance.
      if (want.closest > 1e-9) {
        EXPECT_EQ(got.trace.steps, want.steps) << M << " " << e;
      }
      if (want.closest < 1e-6) ++nearTolerance;
      EXPECT_NEAR(got.E, want.E, 4 * Ulp(std::fabs(M) + 360)) << M << " " << e;
      // The carried sine and cosine: rounding of the turns and of the radians of a large angle.
      const double tolerance = 1e-14 + 2 * Ulp(got.E * kRadPerDeg);
      EXPECT_NEAR(got.sinE, SinDeg(got.E), tolerance) << M << " " << e;
      EXPECT_NEAR(got.cosE, CosDeg(got.E), tolerance) << M << " " << e;
      EXPECT_EQ(SolveKepler(M, e), got.E);
    }
  EXPECT_GT(nearTolerance, 0);  // the table reaches the count's edges
}

// A turn on either side of the point where the series are cut short, of the largest size taken
// and of none, from angles in every quadrant: the sine and cosine of the sum, to rounding.
TEST(TurnBy, GivesTheSineAndCosineOfTheTurnedAngle) {
  const double turns[] = {0, 1e-12, -1e-9, 1.9999e-4, 2.0001e-4, -2.0001e-4, 1e-3, -0.01, 0.03, kSmallTurn, -kSmallTurn};
  const double angles[] = {0, 17.5, 90, 133.25, 180, 251, 270, 359.9, -45};
  for (double a : angles)
    for (double d : turns) {
      const double s = SinDeg(a), c = CosDeg(a);
      const SinCos got = TurnBy(SinCos{s, c}, d);
      EXPECT_NEAR(got.sin, s * std::cos(d) + c * std::sin(d), 6e-16) << a << " " << d;
      EXPECT_NEAR(got.cos, c * std::cos(d) - s * std::sin(d), 6e-16) << a << " " << d;
    }
}

// The half angle's quadrant decides the branch of the arc tangent: the true anomaly must be the
// one of the half angle's sine and cosine, on both sides of the quadrants' edges and for E
// beyond one turn either way.
TEST(TrueAnomaly, IsTheHalfAngleFormulaInTheHalfAnglesQuadrant) {
  const double eccentricities[] = {0, 0.0167, 0.2056, 0.2482, 0.9};
  const double anomalies[] = {-725,      -540.0001, -539.9999, -360.0001, -359.9999, -180.0001, -179.9999, -90,
                              -1e-7,     0,         1e-7,      45,        90,        179.9999,  180,       180.0001,
                              270,       359.9999,  360.0001,  539.9999,  540,       540.0001,  719.9999,  720.0001,
                              1000.5,    109012.3456};
  for (double e : eccentricities)
    for (double E : anomalies) {
      KeplerSolution k;
      k.E = E;
      k.sinE = SinDeg(E);
      k.cosE = CosDeg(E);
      const double want = 2 * ArcTan2Deg(std::sqrt((1 + e) / (1 - e)) * SinDeg(E / 2), CosDeg(E / 2));
      EXPECT_NEAR(TrueAnomaly(k, e), want, 1e-11 + 4 * Ulp(E)) << E << " " << e;
    }
  // E = 90° with e = 0.2: tan(v/2) = √1.5.
  KeplerSolution quarter;
  quarter.E = 90;
  quarter.sinE = 1;
  quarter.cosE = 0;
  EXPECT_NEAR(TrueAnomaly(quarter, 0.2), 2 * std::atan(std::sqrt(1.5)) * kDegPerRad, 1e-9);
}

TEST(SiderealTime, GreenwichAt2000January1Noon) {
  EXPECT_NEAR(SiderealTime(1.0, 0), 18.6974, 1e-4);
  // 15° east is one hour later; the result stays within a day.
  EXPECT_NEAR(SiderealTime(1.0, 15), 19.6974, 1e-4);
  // 90° east adds 6 hours: 18.6974 + 6 passes 24 and wraps to 0.6974.
  EXPECT_NEAR(SiderealTime(1.0, 90), 24.6974 - 24, 1e-4);
  // At 0 h the day's polynomial alone: 2000 January 1, 0 h is 6 h 39 m 52 s; the hours of the
  // day are added as they are.
  const double midnight = 1.0 - 0.5 * OneDay;
  EXPECT_NEAR(ReduceModulo(GreenwichSiderealHours(midnight, 0), 24), 6.6645, 1e-3);
  EXPECT_NEAR(GreenwichSiderealHours(midnight, 5.5) - GreenwichSiderealHours(midnight, 0), 5.5, 1e-12);
  EXPECT_NEAR(SiderealTime(midnight, 30), ReduceModulo(GreenwichSiderealHours(midnight, 0) + 2, 24), 1e-9);
}

TEST(Obliquity, MeanAndTrueDifferByTheNutationTerm) {
  EXPECT_NEAR(MeanObliquity(0), 23.452294, 1e-12);  // 1900: 23°27′8.26″
  EXPECT_NEAR(MeanObliquity(1), 23.4392804, 1e-7);  // 2000: 23°26′21.4″ by this series
  const double node0 = 259.1833;
  // The nutation term is 9.21″ times the cosine of the Moon's node, which stands at 259.1833° at T
  // = 0.
  EXPECT_NEAR(TrueObliquity(0), MeanObliquity(0) + 9.21 * std::cos(node0 * kRadPerDeg) / 3600, 1e-12);
  // The term can never exceed its 9.21″ amplitude, so 9.3″ leaves a small margin.
  EXPECT_LT(std::fabs(TrueObliquity(0.9) - MeanObliquity(0.9)), 9.3 / 3600 + 1e-5);
}

TEST(EclipticToEquatorial, KnownPointsOfTheEcliptic) {
  const double T = 0.92;
  const double eps = TrueObliquity(T);
  struct Case { double lambda, beta, ra, dec; };
  const Case cases[] = {
      {0, 0, 0, 0}, {90, 0, 90, eps}, {180, 0, 180, 0}, {270, 0, 270, -eps},
      {0, 90, 270, 90 - eps},  // the ecliptic pole
      {350, -1, 350.0, 0},     // checked only for range below
  };
  // The last row is left out because its right ascension and declination are not exact values; it
  // is checked below by range and by converting back.
  for (size_t i = 0; i + 1 < std::size(cases); ++i) {
    const auto& c = cases[i];
    Equatorial q = EclipticToEquatorial(c.lambda, c.beta, T);
    EXPECT_NEAR(q.rightAscension, c.ra, 1e-9) << c.lambda << "," << c.beta;
    EXPECT_NEAR(q.declination, c.dec, 1e-9) << c.lambda << "," << c.beta;
  }
  Equatorial q = EclipticToEquatorial(350, -1, T);
  EXPECT_GE(q.rightAscension, 0);
  EXPECT_LT(q.rightAscension, 360);
  // Round trip through the sphere: back to ecliptic with the same obliquity.
  const double a = q.rightAscension * kRadPerDeg, d = q.declination * kRadPerDeg, e = eps * kRadPerDeg;
  // The inverse rotation needs the obliquity of the same T, or the point would not come back to
  // 350, -1.
  double beta = std::asin(std::sin(d) * std::cos(e) - std::cos(d) * std::sin(e) * std::sin(a)) / kRadPerDeg;
  double lam = std::atan2(std::sin(a) * std::cos(e) + std::tan(d) * std::sin(e), std::cos(a)) / kRadPerDeg;
  EXPECT_NEAR(beta, -1, 1e-9);
  // atan2 answers between -180 and 180, here about -10, so the longitude is brought back into the
  // circle first.
  EXPECT_NEAR(NormalizeAngle(lam), 350, 1e-9);
}

}  // namespace
}  // namespace nv
