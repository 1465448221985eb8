// The Sun, the Moon with its node and Black Moon, and the topocentric correction.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/angles.h"
#include "engine/calendar.h"
#include "engine/moon.h"
#include "engine/sun.h"
#include "engine/topocentric.h"

using nv::engine::ComputeMoon, nv::engine::ComputeSun, nv::engine::EclipticPosition,
      nv::engine::Fold, nv::engine::GeoPlace, nv::engine::JulianCenturies,
      nv::engine::MoonPosition, nv::engine::NormalizeAngle, nv::engine::ReduceModulo,
      nv::engine::SiderealTime, nv::engine::SinDeg, nv::engine::SunPosition,
      nv::engine::TopocentricCorrection, nv::engine::TrueObliquity, nv::engine::kRadPerDeg;

namespace nv {
namespace {

constexpr double kAuKm = 149597870.0;

TEST(ComputeSun, PublishedMoments) {
  struct Case { double T, longitude, radius, lonTol, rTol; };
  const Case cases[] = {
      {0, 279.64, 0.9833, 0.01, 1e-4},
      {JulianCenturies(1992, 10, 13, 0), 199.905, 0.99760, 0.002, 1e-5},
  };
  for (const auto& c : cases) {
    SunPosition s = ComputeSun(c.T);
    EXPECT_NEAR(NormalizeAngle(s.longitude), c.longitude, c.lonTol) << c.T;
    EXPECT_NEAR(s.radius, c.radius, c.rTol) << c.T;
  }
}

TEST(ComputeMoon, PublishedMoment1992April12) {
  MoonPosition m = ComputeMoon(JulianCenturies(1992, 4, 12, 0));
  EXPECT_NEAR(m.longitude, 133.161, 0.005);
  EXPECT_NEAR(m.latitude, -3.234, 0.005);
  EXPECT_NEAR(m.distance * kAuKm, 368450, 100);
}

TEST(ComputeMoon, RangesOfTheReturnedPointsAndTheNode) {
  for (double T = -40; T <= 40; T += 0.37) {
    MoonPosition m = ComputeMoon(T);
    ASSERT_GE(m.longitude, 0);
    ASSERT_LT(m.longitude, 360);
    ASSERT_GE(m.blackMoon, 0);
    ASSERT_LT(m.blackMoon, 360);
    ASSERT_LT(std::fabs(m.latitude), 5.4);
    ASSERT_GT(m.distance * kAuKm, 350000);
    ASSERT_LT(m.distance * kAuKm, 410000);
    // Ω′ = Ω − 1.6 sin(2D − 2F): never more than 1.6° from the mean node, and not reduced.
    const double meanNode = 259.183275 - 1934.142 * T + 0.002078 * T * T + 0.0000022 * T * T * T;
    ASSERT_LE(std::fabs(m.node - meanNode), 1.6 + 1e-9);
  }
  EXPECT_LT(ComputeMoon(1.0).node, 0);  // 2000: the node has run back past 0 without reduction
}

TEST(ComputeMoon, BlackMoonIsTheMeanApogee) {
  // 2000 January 1.5: the mean perigee is at 83.35°, the apogee 180° from it.
  EXPECT_NEAR(ComputeMoon(1.0).blackMoon, ReduceModulo(334.329555 + 4069.03503 + 180, 360), 1e-9);
  EXPECT_NEAR(ComputeMoon(1.0).blackMoon, 263.35, 0.05);
}

// The topocentric position by vectors: the body's geocentric vector minus the observer's.
EclipticPosition ByVectors(double lambda, double beta, double phi, double lon, double T, double delta) {
  const double r = 1 / std::sin(0.00244277 / delta * kRadPerDeg);  // distance in Earth radii
  const double l = lambda * kRadPerDeg, b = beta * kRadPerDeg;
  double x = r * std::cos(b) * std::cos(l), y = r * std::cos(b) * std::sin(l), z = r * std::sin(b);
  const double th = SiderealTime(T, lon) * 15 * kRadPerDeg, f = phi * kRadPerDeg;
  const double e = TrueObliquity(T) * kRadPerDeg;
  // Observer in equatorial coordinates, turned into ecliptic ones.
  const double ox = std::cos(f) * std::cos(th), oyq = std::cos(f) * std::sin(th), ozq = std::sin(f);
  const double oy = oyq * std::cos(e) + ozq * std::sin(e), oz = -oyq * std::sin(e) + ozq * std::cos(e);
  x -= ox;
  y -= oy;
  z -= oz;
  EclipticPosition out;
  out.longitude = NormalizeAngle(std::atan2(y, x) / kRadPerDeg);
  out.latitude = std::atan2(z, std::hypot(x, y)) / kRadPerDeg;
  return out;
}

TEST(TopocentricCorrection, AgreesWithTheVectorDifferenceAllOverTheSky) {
  // Half of these put N below zero: the latitude must stay near β, not jump near ±180°.
  const double T = 0.93;
  const double lambdas[] = {0, 45, 100, 170, 200, 260, 300, 355};
  const double betas[] = {-5, 0, 4.9};
  const double places[][2] = {{55.75, 37.6}, {-33.9, 151.2}, {0, 0}, {70, -20}};
  const double distances[] = {0.00257, 0.0027, 1.0, 30.0};
  for (double lambda : lambdas)
    for (double beta : betas)
      for (const auto& pl : places)
        for (double d : distances) {
          EclipticPosition got = TopocentricCorrection(lambda, beta, GeoPlace{pl[0], pl[1]}, T, d);
          EclipticPosition want = ByVectors(lambda, beta, pl[0], pl[1], T, d);
          ASSERT_NEAR(Fold(got.longitude - want.longitude), 0, 1e-6) << lambda << " " << beta << " " << d;
          ASSERT_NEAR(got.latitude, want.latitude, 1e-6) << lambda << " " << beta << " " << d;
          ASSERT_GE(got.longitude, 0);
          ASSERT_LT(got.longitude, 360);
        }
}

TEST(TopocentricCorrection, SizeOfTheShift) {
  const double T = 0.92;
  // At 1 AU the parallax is 8.8″ at most.
  EclipticPosition far = TopocentricCorrection(120, 1, GeoPlace{55, 37}, T, 1.0);
  EXPECT_LE(std::hypot(Fold(far.longitude - 120), far.latitude - 1), 0.00244277 + 1e-9);
  // On the equator with the body at the sidereal time's longitude the latitude drops by about
  // p·sin ε (the Moon: near 0.38°).
  const double theta = SiderealTime(T, 0) * 15;
  const double delta = 0.00257, p = 0.00244277 / delta;
  EclipticPosition moon = TopocentricCorrection(theta, 0, GeoPlace{}, T, delta);
  EXPECT_NEAR(moon.latitude, -p * SinDeg(TrueObliquity(T)), 0.02);
  EXPECT_NEAR(Fold(moon.longitude - theta), 0, 0.03);
}

}  // namespace
}  // namespace nv
