// The moment a house cusp reaches a degree: Newton's iteration on real cusps in several house
// systems (the solar houses included, whose cusps follow the Sun of the moment evaluated) and
// its defined failures on cusps that stand still, go backwards or do not exist.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/angles.h"
#include "engine/calendar.h"
#include "engine/chart_slot.h"
#include "engine/settings.h"
#include "engine/solver.h"
#include "engine/solver_arcs.h"
#include "engine/solver_cusps.h"
#include "engine/solver_progress.h"
#include "engine/sun.h"

using namespace nv;

namespace {
class CuspTime : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetSettings();
    ResetSolverProgress();
  }
  void TearDown() override {
    ResetSettings();
    ResetSolverProgress();
  }
};
const double kMoscowLon = 37.6, kMoscowLat = 55.75;
}  // namespace

TEST_F(CuspTime, CuspsReachTheirTargetsInEveryHouseSystem) {
  const double T0 = JulianCenturies(1985, 7, 14, 9.5);
  struct Case {
    int system, cusp;
    double shift;  // degrees the target lies ahead of (or behind) the cusp at T0
  } cases[] = {
      {0, 1, 20},  {0, 10, -15}, {1, 11, 40},  {1, 2, 5},   {2, 1, 100}, {3, 12, 3},
      {4, 10, 60}, {5, 3, 25},   {6, 9, -30},  {7, 1, 0.5}, {7, 5, 2},
  };
  for (const Case& c : cases) {
    TheSettings().HouseSystem = static_cast<std::uint8_t>(c.system);
    const double start = HouseCuspAt(1, T0, kMoscowLon, kMoscowLat, c.cusp);
    ASSERT_LT(start, NotComputed);
    const double target = ReduceModulo(start + c.shift, 360);
    double result = 0;
    ASSERT_TRUE(SolveCuspTime(T0, target, kMoscowLon, kMoscowLat, c.cusp, result))
        << "system " << c.system << " cusp " << c.cusp;
    EXPECT_LE(Fold(HouseCuspAt(1, result, kMoscowLon, kMoscowLat, c.cusp) - target), kCuspTolerance)
        << "system " << c.system << " cusp " << c.cusp;
    EXPECT_EQ(LastSolveOutcome(), SolveOutcome::Found);
  }
}

TEST_F(CuspTime, SolarCuspsMoveWithTheSunOfTheMomentEvaluated) {
  TheSettings().HouseSystem = 7;  // solar houses: cusp 1 at the Sun
  const double T0 = JulianCenturies(2001, 3, 1, 12);
  ComputeSun(JulianCenturies(1950, 1, 1, 0));  // a Sun of another moment stays in SunState
  const double sun0 = NormalizeAngle(ComputeSun(T0).longitude);
  const double atStart = HouseCuspAt(1, T0, kMoscowLon, kMoscowLat, 1);
  EXPECT_NEAR(Fold(atStart - sun0), 0, 0.01);
  const double later = HouseCuspAt(1, T0 + 10 * OneDay, kMoscowLon, kMoscowLat, 1);
  EXPECT_NEAR(SignedArc(atStart, later), 10 * 0.99, 0.2);  // ten days of the Sun's motion
  double result = 0;
  ASSERT_TRUE(SolveCuspTime(T0, ReduceModulo(sun0 + 3, 360), kMoscowLon, kMoscowLat, 1, result));
  EXPECT_NEAR((result - T0) / OneDay, 3.0, 0.1);
}

TEST_F(CuspTime, TargetsAcrossZeroAries) {
  const double T0 = JulianCenturies(1999, 12, 31, 0);
  for (double target : {359.9995, 0.0, 0.0005, 359.0, 1.0}) {
    double result = 0;
    ASSERT_TRUE(SolveCuspTime(T0, target, kMoscowLon, kMoscowLat, 10, result)) << target;
    EXPECT_LE(Fold(HouseCuspAt(1, result, kMoscowLon, kMoscowLat, 10) - target), kCuspTolerance) << target;
    EXPECT_LT(std::fabs(result - T0), 1.01 * OneDay) << "the nearest passage, within a day";
  }
}

TEST_F(CuspTime, CuspsThatCannotReachTheirTargetFailDefinedly) {
  struct Case {
    const char* what;
    CuspFunction cusp;
    SolveOutcome outcome;
  } cases[] = {
      {"a cusp that stands still", [](double) { return 123.0; }, SolveOutcome::NoMotion},
      {"a cusp not computed", [](double) { return NotComputed; }, SolveOutcome::NotComputable},
      {"a cusp going backwards", [](double T) { return ReduceModulo(200 - 15 * T / OneDay * 24, 360); },
       SolveOutcome::NoConvergence},
  };
  double result = -7;
  EXPECT_FALSE(SolveCuspTime(std::nan(""), 10.0, 0, 0, 1, result));
  EXPECT_FALSE(SolveCuspTime(0.5, std::nan(""), 0, 0, 1, result));
  EXPECT_EQ(result, -7);
  for (const Case& c : cases) {
    result = -7;
    EXPECT_FALSE(SolveCuspNewton(0.5, 10.0, c.cusp, result)) << c.what;
    EXPECT_EQ(result, -7) << c.what;
    EXPECT_EQ(LastSolveOutcome(), c.outcome) << c.what;
  }
}

TEST_F(CuspTime, PolarPlacidusCuspsAreNotSearched) {
  TheSettings().HouseSystem = 1;  // Placidus has no intermediate cusps beyond the polar circle
  const double T0 = JulianCenturies(1990, 6, 21, 12);
  bool anyMissing = false;
  for (int cusp : {2, 3, 11, 12}) {
    if (HouseCuspAt(1, T0, 20, 80, cusp) < NotComputed) continue;
    anyMissing = true;
    double result = -7;
    EXPECT_FALSE(SolveCuspTime(T0, 100, 20, 80, cusp, result));
    EXPECT_EQ(result, -7);
    EXPECT_EQ(LastSolveOutcome(), SolveOutcome::NotComputable);
  }
  EXPECT_TRUE(anyMissing);
}

TEST_F(CuspTime, ShowsItsStepsAndCanBeAbandoned) {
  static int begins, ends, steps, asks;
  begins = ends = steps = asks = 0;
  SolverProgress& p = TheSolverProgress();
  p.begin = [](SolverWindow w) { begins += w == SolverWindow::Cusp; };
  p.end = [](SolverWindow w) { ends += w == SolverWindow::Cusp; };
  p.count = [](SolverCounter c, int n) {
    if (c == SolverCounter::CuspStep) steps = n;
  };
  p.shouldAbandon = [] { return ++asks > 2; };
  double result = -7;
  auto slow = [](double T) { return ReduceModulo(T * 1e4 + 0.3 * std::sin(T * 1e6), 360); };
  EXPECT_FALSE(SolveCuspNewton(0.5, 250, slow, result));
  EXPECT_EQ(LastSolveOutcome(), SolveOutcome::Abandoned);
  EXPECT_EQ(result, -7);
  EXPECT_EQ(begins, 1);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(steps, 2);
}
