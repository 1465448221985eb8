// The moment a house cusp reaches a degree: Newton's iteration on real cusps in several house
// systems (the solar houses included, whose cusps follow the Sun of the moment evaluated) and
// its defined failures on cusps that stand still, go backwards or do not exist.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/angles.h"
#include "engine/calendar.h"
#include "engine/chart_slot.h"
#include "engine/solver.h"
#include "engine/solver_arcs.h"
#include "engine/solver_cusps.h"
#include "engine/solver_progress.h"
#include "engine/sun.h"

using nv::engine::ComputeSun, nv::engine::CuspFunction, nv::engine::Fold, nv::engine::GeoPlace,
      nv::engine::HouseCuspAt, nv::engine::HouseOptions, nv::engine::HousesPlacidus,
      nv::engine::HousesSolar, nv::engine::JulianCenturies, nv::engine::NormalizeAngle,
      nv::engine::NotComputed, nv::engine::OneDay, nv::engine::ReduceModulo,
      nv::engine::ResetSolverProgress, nv::engine::SignedArc, nv::engine::SolveCuspNewton,
      nv::engine::SolveCuspTime, nv::engine::SolveOutcome, nv::engine::SolveResult,
      nv::engine::SolverCounter, nv::engine::SolverProgress, nv::engine::SolverWindow,
      nv::engine::TheSolverProgress, nv::engine::kCuspTolerance;

using namespace nv;

namespace {
// The progress callbacks live in one object shared by the whole program. Resetting it before and
// after each test keeps the counters and the abandon answer installed by one test from reaching
// the next.
class CuspTime : public ::testing::Test {
 protected:
  void SetUp() override { ResetSolverProgress(); }
  void TearDown() override { ResetSolverProgress(); }
};
const GeoPlace kMoscow{55.75, 37.6};
HouseOptions System(int system) { return HouseOptions{system, false}; }
}  // namespace

// Each target is set relative to the cusp's own position at T0, so no expected moments are needed:
// the cusp is evaluated again at the moment returned and must stand on the target.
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
    const HouseOptions houses = System(c.system);
    const double start = HouseCuspAt(T0, kMoscow, c.cusp, houses);
    ASSERT_LT(start, NotComputed);
    // Keeps the target within one turn: a cusp at 350 with shift 20 gives 10, and one at 5 with
    // shift -15 gives 350.
    const double target = ReduceModulo(start + c.shift, 360);
    const SolveResult r = SolveCuspTime(T0, target, kMoscow, c.cusp, houses);
    ASSERT_TRUE(r.found()) << "system " << c.system << " cusp " << c.cusp;
    EXPECT_EQ(r.outcome, SolveOutcome::Found);
    EXPECT_LE(Fold(HouseCuspAt(r.moment, kMoscow, c.cusp, houses) - target), kCuspTolerance)
        << "system " << c.system << " cusp " << c.cusp;
  }
}

TEST_F(CuspTime, SolarCuspsMoveWithTheSunOfTheMomentEvaluated) {
  const HouseOptions solar = System(HousesSolar);  // cusp 1 at the Sun
  const double T0 = JulianCenturies(2001, 3, 1, 12);
  const double sun0 = NormalizeAngle(ComputeSun(T0).longitude);
  const double atStart = HouseCuspAt(T0, kMoscow, 1, solar);
  EXPECT_NEAR(Fold(atStart - sun0), 0, 0.01);
  const double later = HouseCuspAt(T0 + 10 * OneDay, kMoscow, 1, solar);
  // SignedArc keeps direction, so a cusp moving backwards would fail; the tolerance accepts 9.7 to
  // 10.1 degrees.
  EXPECT_NEAR(SignedArc(atStart, later), 10 * 0.99, 0.2);  // ten days of the Sun's motion
  const SolveResult r = SolveCuspTime(T0, ReduceModulo(sun0 + 3, 360), kMoscow, 1, solar);
  ASSERT_TRUE(r.found());
  // At about one degree a day the Sun needs three days for 3 degrees. A cusp tied to the Sun of T0
  // would stand still and never arrive.
  EXPECT_NEAR((r.moment - T0) / OneDay, 3.0, 0.1);
}

TEST_F(CuspTime, TargetsAcrossZeroAries) {
  const double T0 = JulianCenturies(1999, 12, 31, 0);
  // 359.9995 and 0.0005 are only 0.001 degrees apart across the wrap, where a plain subtraction
  // would give almost a full turn.
  for (double target : {359.9995, 0.0, 0.0005, 359.0, 1.0}) {
    const SolveResult r = SolveCuspTime(T0, target, kMoscow, 10, HouseOptions{});
    ASSERT_TRUE(r.found()) << target;
    EXPECT_LE(Fold(HouseCuspAt(r.moment, kMoscow, 10, HouseOptions{}) - target), kCuspTolerance) << target;
    // The absolute value allows a passage before T0 as well as after it.
    EXPECT_LT(std::fabs(r.moment - T0), 1.01 * OneDay) << "the nearest passage, within a day";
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
  // Only the outcome is checked, because a NaN moment would not compare equal even to itself.
  EXPECT_EQ(SolveCuspTime(std::nan(""), 10.0, GeoPlace{}, 1, HouseOptions{}).outcome, SolveOutcome::NotComputable);
  const SolveResult noTarget = SolveCuspTime(0.5, std::nan(""), GeoPlace{}, 1, HouseOptions{});
  EXPECT_EQ(noTarget.outcome, SolveOutcome::NotComputable);
  EXPECT_EQ(noTarget.moment, 0.5);
  for (const Case& c : cases) {
    // The iteration takes any function of time, so these failures need no real house cusp.
    const SolveResult r = SolveCuspNewton(0.5, 10.0, c.cusp);
    EXPECT_FALSE(r.found()) << c.what;
    EXPECT_EQ(r.outcome, c.outcome) << c.what;
    EXPECT_EQ(r.moment, 0.5) << c.what << ": a failure gives the starting moment";
  }
}

TEST_F(CuspTime, PolarPlacidusCuspsAreNotSearched) {
  const HouseOptions placidus = System(HousesPlacidus);  // no intermediate cusps beyond the polar circle
  const GeoPlace polar{80, 20};
  const double T0 = JulianCenturies(1990, 6, 21, 12);
  bool anyMissing = false;
  for (int cusp : {2, 3, 11, 12}) {
    // Cusps that do exist at this latitude are passed over; anyMissing then makes sure that at
    // least one search was really refused.
    if (HouseCuspAt(T0, polar, cusp, placidus) < NotComputed) continue;
    anyMissing = true;
    const SolveResult r = SolveCuspTime(T0, 100, polar, cusp, placidus);
    EXPECT_EQ(r.outcome, SolveOutcome::NotComputable);
    EXPECT_EQ(r.moment, T0);
  }
  EXPECT_TRUE(anyMissing);
}

TEST_F(CuspTime, ShowsItsStepsAndCanBeAbandoned) {
  // Static, so that the lambdas below can use them without a capture. They keep their values if
  // the test runs again in the same process, hence the explicit zeroing.
  static int begins, ends, steps, asks;
  begins = ends = steps = asks = 0;
  SolverProgress& p = TheSolverProgress();
  // The comparison adds 1 for the cusp window and 0 for another one.
  p.begin = [](SolverWindow w) { begins += w == SolverWindow::Cusp; };
  p.end = [](SolverWindow w) { ends += w == SolverWindow::Cusp; };
  p.count = [](SolverCounter c, int n) {
    if (c == SolverCounter::CuspStep) steps = n;
  };
  // The first two questions are answered no and the third yes, which is why the last step number
  // seen is 2.
  p.shouldAbandon = [] { return ++asks > 2; };
  // The ripple is only 0.3 degrees high, but its slope reaches 300,000 degrees per unit of T
  // against the steady 10,000. The local slope therefore often has the wrong size or sign, and the
  // iteration does not settle before the third question.
  auto slow = [](double T) { return ReduceModulo(T * 1e4 + 0.3 * std::sin(T * 1e6), 360); };
  const SolveResult r = SolveCuspNewton(0.5, 250, slow);
  EXPECT_EQ(r.outcome, SolveOutcome::Abandoned);
  EXPECT_EQ(r.moment, 0.5);
  EXPECT_EQ(begins, 1);
  // The window must be closed once even though the search was broken off.
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(steps, 2);
}
