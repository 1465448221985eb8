// The angles at a moment and the longitude / right ascension conversions against values worked
// from the formulas by hand (a desk calculation of the sidereal time, the obliquity and the
// arc tangents), and the progressed moment's condition and bound.
#include "techniques/unfolding_angles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/angles.h"
#include "engine/calendar.h"
#include "engine/houses.h"
#include "settings/settings.h"
#include "engine/solver_arcs.h"
#include "engine/sun.h"

using nv::engine::ComputeHouseCusps, nv::engine::ComputeSun, nv::engine::Fold,
      nv::engine::GeoPlace, nv::engine::HouseCusps, nv::engine::HouseOptions,
      nv::engine::HousesRegiomontanus, nv::engine::JulianCenturies, nv::engine::NormalizeAngle,
      nv::engine::OneDay, nv::engine::ReduceModulo, nv::engine::SignedArc, nv::engine::YearDays;

namespace nv::techniques {
namespace {

constexpr double kTight = 1e-7;  // degrees

struct AngleCase {
  int year, month, day;
  double hours, latitude, longitude;
  double mc, asc, ascEllipsoid;  // worked by hand
};
const AngleCase kAngleCases[] = {
    {1899, 12, 31, 12.0, 0.0, 0.0, 278.9038528833276, 10.544803686359913, 10.544803686359913},
    {1990, 6, 15, 14.5, 55.75, 37.6, 156.98782784891566, 225.44514897850996, 225.56754570973527},
    {2000, 1, 1, 3.25, -33.9, 151.2, 297.95949447007, 25.25711566319373, 25.29444120110451},
    {1950, 1, 1, 20.0, 64.5, -21.9, 20.568922231108182, 140.15097791774193, 140.01161117360124},
};

TEST(UnfoldingAngles, MidheavenAndAscendantAtAMoment) {
  for (const auto& c : kAngleCases) {
    const double T = JulianCenturies(c.year, c.month, c.day, c.hours);
    SCOPED_TRACE(c.year);
    EXPECT_NEAR(MidheavenAt(T, c.longitude), c.mc, kTight);
    EXPECT_NEAR(AscendantAt(T, c.latitude, c.longitude, false), c.asc, kTight);
    EXPECT_NEAR(AscendantAt(T, c.latitude, c.longitude, true), c.ascEllipsoid, kTight);
  }
}

TEST(UnfoldingAngles, TheAnglesAreThoseOfTheHouseCusps) {
  // Cusps 1 and 10 of the Regiomontanus houses are the Ascendant and the Midheaven (the houses
  // keep the sidereal time unreduced, hence a few 1e-8 degrees).
  for (bool ellipsoid : {false, true}) {
    for (const auto& c : kAngleCases) {
      const double T = JulianCenturies(c.year, c.month, c.day, c.hours);
      const HouseCusps h = ComputeHouseCusps(T, c.hours, GeoPlace{c.latitude, c.longitude}, 0,
                                             HouseOptions{HousesRegiomontanus, ellipsoid});
      EXPECT_NEAR(Fold(h.cusp[10] - MidheavenAt(T, c.longitude)), 0, 1e-6) << c.year;
      EXPECT_NEAR(Fold(h.cusp[1] - AscendantAt(T, c.latitude, c.longitude, ellipsoid)), 0, 1e-6) << c.year;
    }
  }
}

TEST(UnfoldingAngles, RightAscensionAndLongitude) {
  struct Case { double in, raFixed, eclFixed; };
  const Case cases[] = {
      {0, 0, 0},          {90, 90, 90},     {180, 180, 180},  {270, 270, 270},
      {30, 27.909385254130196, 32.18252826659341},  // tan α = tan λ · cos ε and back
      {120, 122.18252826659341, 117.90938525413018},
      {200, 198.4651829287349, 201.63946783163786},
      {315, 317.4655789199961, 312.53442108000389},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(EclipticToRAFixed(c.in), c.raFixed, kTight) << c.in;
    EXPECT_NEAR(RAToEclipticFixed(c.in), c.eclFixed, kTight) << c.in;
    EXPECT_NEAR(RAToEclipticFixed(EclipticToRAFixed(c.in)), c.in, 1e-9) << c.in;
  }
  // Of date: 100° with the true obliquity of 1899 Dec 31 12h (23.4522°+ nutation).
  EXPECT_NEAR(EclipticToRAOfDate(100, 0.0), 100.87979605545658, kTight);
  EXPECT_NEAR(EclipticToRAOfDate(100, 0.9045339949806026), 100.87901972616153, kTight);
  // Results lie in 0..360 for negative and large inputs.
  for (double lambda : {-10.0, 359.999, 725.0}) {
    const double a = EclipticToRAOfDate(lambda, 0.5);
    EXPECT_GE(a, 0);
    EXPECT_LT(a, 360);
  }
}

// The growth of the Sun's hour angle since birth, as the progressed moment defines it.
double HourAngleGrowth(double T1, double t, double longitude) {
  const double s1 = NormalizeAngle(ComputeSun(T1).longitude);
  const double st = NormalizeAngle(ComputeSun(t).longitude);
  return ReduceModulo(EclipticToRAOfDate(MidheavenAt(t, longitude), t) - EclipticToRAOfDate(st, t) -
                          EclipticToRAOfDate(MidheavenAt(T1, longitude), t) + EclipticToRAOfDate(s1, t),
                      360);
}

TEST(ProgressedMomentTest, TheBirthMomentForTheBirthMoment) {
  const double T1 = JulianCenturies(1975, 3, 21, 6.5);
  const ProgressedResult r = ProgressedMoment(T1, T1, 37.6);
  EXPECT_TRUE(r.converged);
  EXPECT_EQ(r.passes, 1);
  EXPECT_DOUBLE_EQ(r.T, T1);
}

TEST(ProgressedMomentTest, ADayForAYearAndTheSunsArcInHourAngle) {
  const double T1 = JulianCenturies(1975, 3, 21, 6.5);
  struct Case { double years, longitude; };
  const Case cases[] = {{30, 37.6}, {1, -74.0}, {-12.5, 151.2}, {80, 0.0}};
  for (const auto& c : cases) {
    const double T2 = T1 + c.years * YearDays * OneDay;
    const ProgressedResult r = ProgressedMoment(T1, T2, c.longitude);
    SCOPED_TRACE(c.years);
    EXPECT_TRUE(r.converged);
    EXPECT_LE(r.passes, 5);
    // Within the equation of time and the arc of a day after birth per year.
    EXPECT_NEAR((r.T - T1) / OneDay, c.years, 0.05);
    const double arc = ReduceModulo(ComputeSun(T2).longitude - ComputeSun(T1).longitude, 360);
    EXPECT_NEAR(SignedArc(HourAngleGrowth(T1, r.T, c.longitude), arc), 0, 1e-6);
  }
}

TEST(ProgressedMomentTest, StopsAfterItsPassLimit) {
  const double T1 = JulianCenturies(1975, 3, 21, 6.5);
  const double T2 = T1 + 30 * YearDays * OneDay;
  const ProgressedResult full = ProgressedMoment(T1, T2, 37.6);
  ASSERT_GT(full.passes, 1);
  const ProgressedResult cut = ProgressedMoment(T1, T2, 37.6, 1);
  EXPECT_FALSE(cut.converged);
  EXPECT_EQ(cut.passes, 1);
  EXPECT_NE(cut.T, full.T);
  // Moments that are no numbers are refused before any pass.
  for (double bad : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
    const ProgressedResult r = ProgressedMoment(T1, bad, 0);
    EXPECT_FALSE(r.converged);
    EXPECT_EQ(r.passes, 0);
  }
}

}  // namespace
}  // namespace nv::techniques
