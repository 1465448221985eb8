// The root finder of the time solver on functions of time whose crossings are known: the
// arcs it brackets with, the scan and refinement across 0° Aries, its bounded failures and
// the progress callbacks (window, counters, abandoning).
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/angles.h"
#include "engine/calendar.h"
#include "engine/chart_slot.h"
#include "engine/solver.h"
#include "engine/solver_arcs.h"
#include "engine/solver_progress.h"

using nv::engine::ArcContains, nv::engine::Ascendant, nv::engine::BlackMoon, nv::engine::Chiron,
      nv::engine::Fold, nv::engine::Fortune, nv::engine::Mercury, nv::engine::Moon,
      nv::engine::NorthNode, nv::engine::NotComputed, nv::engine::OneDay, nv::engine::PlanetNode,
      nv::engine::Pluto, nv::engine::Proserpina, nv::engine::ReduceModulo,
      nv::engine::ResetSolverProgress, nv::engine::ScanStep, nv::engine::ShortArcMidpoint,
      nv::engine::SignedArc, nv::engine::SinDeg, nv::engine::SolveCrossing,
      nv::engine::SolveOutcome, nv::engine::SolveResult, nv::engine::SolverCounter,
      nv::engine::SolverProgress, nv::engine::SolverWindow, nv::engine::SouthNode, nv::engine::Sun,
      nv::engine::TheSolverProgress, nv::engine::TimeFunction, nv::engine::Venus,
      nv::engine::WhiteMoon, nv::engine::kCrossingTolerance, nv::engine::kMaxRefinements;

using namespace nv;

namespace {

// A Sun-like longitude: 0.9856° a day on average with a yearly swing of ±1.9°, so that false
// position needs several passes. The moment it reaches a degree is found by bisection here.
constexpr double kRate = 0.9856 / OneDay;  // degrees per unit of T
double SunLike(double T) { return ReduceModulo(280.0 + kRate * T + 1.9 * SinDeg(kRate * T - 3.0), 360); }
double Unwrapped(double T) { return 280.0 + kRate * T + 1.9 * SinDeg(kRate * T - 3.0); }

// The first moment ≥ T0 at which SunLike reaches target (it always advances).
double FirstReach(double T0, double target) {
  double start = Unwrapped(T0);
  double goal = start + ReduceModulo(target - start, 360);
  double lo = T0, hi = T0 + 400 * OneDay;
  for (int i = 0; i < 200; ++i) {
    double mid = (lo + hi) / 2;
    (Unwrapped(mid) < goal ? lo : hi) = mid;
  }
  return lo;
}

struct ProgressLog {
  int begins = 0, ends = 0, maxScan = 0, maxIteration = 0, asked = 0;
  int abandonAfter = -1;  // answer "abandon" from this question on
};
ProgressLog* gLog = nullptr;

void InstallLog(ProgressLog& log) {
  gLog = &log;
  SolverProgress& p = TheSolverProgress();
  p.begin = [](SolverWindow) { ++gLog->begins; };
  p.end = [](SolverWindow) { ++gLog->ends; };
  p.count = [](SolverCounter c, int n) {
    if (c == SolverCounter::Scan) gLog->maxScan = std::max(gLog->maxScan, n);
    if (c == SolverCounter::Iteration) gLog->maxIteration = std::max(gLog->maxIteration, n);
  };
  p.shouldAbandon = [] { return gLog->abandonAfter >= 0 && gLog->asked++ >= gLog->abandonAfter; };
}

class Crossing : public ::testing::Test {
 protected:
  void SetUp() override { InstallLog(log_); }
  void TearDown() override { ResetSolverProgress(); }
  ProgressLog log_;
};

const double kSunStep = 10 / 0.985555 * OneDay;

}  // namespace

TEST(SolverArcs, ShorterArcsAroundTheCircle) {
  struct Contains {
    double a, target, b;
    bool inside;
  } contains[] = {
      {10, 10, 20, true},   {10, 20, 20, true},  {20, 15, 10, true},  {10, 25, 20, false},
      {355, 2, 5, true},    {5, 358, 355, true}, {355, 354, 5, false}, {350, 180, 10, false},
      {0, 90, 180, true},   {100, 300, 250, false},
  };
  for (const Contains& c : contains)
    EXPECT_EQ(ArcContains(c.a, c.target, c.b), c.inside) << c.a << " " << c.target << " " << c.b;

  struct Signed {
    double a, b, arc;
  } signedArcs[] = {{10, 20, 10}, {20, 10, -10}, {350, 10, 20}, {10, 350, -20}, {0, 180, 180}, {180, 0, 180}};
  for (const Signed& s : signedArcs) EXPECT_NEAR(SignedArc(s.a, s.b), s.arc, 1e-12) << s.a << " " << s.b;

  struct Mid {
    double a, b, m;
  } mids[] = {{10, 30, 20}, {350, 10, 0}, {10, 350, 0}, {340, 20, 0}, {100, 200, 150}};
  for (const Mid& m : mids) EXPECT_NEAR(Fold(ShortArcMidpoint(m.a, m.b) - m.m), 0, 1e-12) << m.a << " " << m.b;
}

TEST_F(Crossing, TargetEqualToTheStartIsFoundInTheFirstStep) {
  const double T0 = 0.42;
  const SolveResult r = SolveCrossing(T0, T0 + 250 * kSunStep, kSunStep, SunLike(T0), SunLike);
  ASSERT_TRUE(r.found());
  EXPECT_EQ(r.outcome, SolveOutcome::Found);
  EXPECT_NEAR(r.moment, T0, 1e-12);
  EXPECT_EQ(log_.maxScan, 1);
}

TEST_F(Crossing, TargetsOnBothSidesOfZeroAriesFromManyStarts) {
  const double targets[] = {358.0, 359.5, 359.9999, 0.0, 0.0002, 0.5, 2.0, 5.0, 355.0, 90.0, 270.0};
  int searches = 0;
  for (int start = 0; start < 73; ++start) {          // starts every 5 days over a year
    const double T0 = 0.3 + start * 5 * OneDay;
    for (double target : targets) {
      const SolveResult r = SolveCrossing(T0, T0 + 250 * kSunStep, kSunStep, target, SunLike);
      ASSERT_TRUE(r.found()) << "target " << target << " from T0 = " << T0;
      const double result = r.moment;
      EXPECT_LE(Fold(SunLike(result) - target), kCrossingTolerance) << "target " << target;
      // The first crossing after the start (the scan never looks back), not a later one.
      EXPECT_NEAR(result, FirstReach(T0, target), 0.001 * OneDay) << "target " << target << " from " << T0;
      ++searches;
    }
  }
  EXPECT_EQ(log_.begins, searches);
  EXPECT_EQ(log_.ends, searches);
  EXPECT_LT(log_.maxIteration, 20);
}

TEST_F(Crossing, NoCrossingBeforeTheEndGivesTheFirstScanMomentPastIt) {
  // A slow function: 1° over the whole scan never reaches a target 90° away.
  auto slow = [](double T) { return ReduceModulo(10 + T, 360); };
  const SolveResult r = SolveCrossing(0, 0.95, 0.1, 100, slow);
  EXPECT_EQ(r.outcome, SolveOutcome::NoCrossing);
  EXPECT_NEAR(r.moment, 1.0, 1e-12);
  EXPECT_EQ(log_.maxScan, 10);
  EXPECT_EQ(log_.ends, 1);
  // A step too small to move the moment at all still ends the scan.
  const SolveResult tiny = SolveCrossing(1e6, 2e6, 1e-300, 100, slow);
  EXPECT_EQ(tiny.outcome, SolveOutcome::NoCrossing);
  EXPECT_GT(tiny.moment, 2e6);
  EXPECT_LE(log_.maxScan, 100000);
}

TEST_F(Crossing, BoundedFailuresGiveTheStartingMoment) {
  // A jump over the target: bracketed, but no moment comes within the tolerance.
  auto jump = [](double T) { return T < 0.55 ? 10.0 : 20.0; };
  // A body whose position cannot be computed after some moment.
  auto missing = [](double T) { return T < 0.3 ? 10.0 + T : NotComputed; };
  auto nan = [](double) { return std::nan(""); };
  struct Case {
    const char* what;
    TimeFunction f;
    double step;
    SolveOutcome outcome;
  } cases[] = {
      {"jump", jump, 0.1, SolveOutcome::NoConvergence},
      {"not computed", missing, 0.1, SolveOutcome::NotComputable},
      {"not a number", nan, 0.1, SolveOutcome::NotComputable},
      {"zero step", jump, 0.0, SolveOutcome::NoCrossing},
      {"negative step", jump, -0.1, SolveOutcome::NoCrossing},
  };
  for (const Case& c : cases) {
    const SolveResult r = SolveCrossing(0.25, 1, c.step, 15, c.f);
    EXPECT_FALSE(r.found()) << c.what;
    EXPECT_EQ(r.moment, 0.25) << c.what;
    EXPECT_EQ(r.outcome, c.outcome) << c.what;
  }
  EXPECT_EQ(log_.maxIteration, kMaxRefinements);
  const SolveResult noTarget = SolveCrossing(0.25, 1, 0.1, std::nan(""), jump);  // no target at all
  EXPECT_EQ(noTarget.outcome, SolveOutcome::NoCrossing);
  EXPECT_EQ(noTarget.moment, 0.25);
  EXPECT_EQ(log_.begins, log_.ends);
}

TEST_F(Crossing, AbandoningStopsTheScanAndTheRefinement) {
  for (int after : {0, 3, 12}) {  // during the scan, at its end, during the refinement
    log_ = ProgressLog{};
    log_.abandonAfter = after;
    int evaluations = 0;
    TimeFunction counted = [&](double T) {
      ++evaluations;
      return SunLike(T);
    };
    const SolveResult r = SolveCrossing(0, 250 * kSunStep, kSunStep, 200, counted);
    EXPECT_EQ(r.outcome, SolveOutcome::Abandoned) << after;
    EXPECT_EQ(r.moment, 0);
    EXPECT_EQ(log_.ends, 1) << "the window is closed on abandoning";
    EXPECT_LE(evaluations, after + 3);
  }
}

TEST(ScanSteps, FollowTheSpeedOfEachObject) {
  struct Case {
    int object;
    double days;
  } cases[] = {
      {Sun, 10 / 0.985555},      {Moon, 10 / 13.183},        {Mercury, 4 / 0.985555},
      {Venus, 10 / 0.985555},    {Pluto, 10 / 0.0038883333}, {NorthNode, 100},
      {SouthNode, 100},          {Proserpina, 500},          {Ascendant, 1.0 / 48},
      {Fortune, 1.0 / 48},       {Chiron, 10 / (360 / (50.7 * 365.25))},
      {BlackMoon, 10 / (4069.03503 / 36525)},                {WhiteMoon, 10 / (4069.03503 / 36525)},
      {PlanetNode, 500},
  };
  for (const Case& c : cases) EXPECT_NEAR(ScanStep(c.object) / OneDay, c.days, 1e-9) << c.object;
  EXPECT_NEAR(ScanStep(Pluto) / OneDay, 2572, 1);  // 250 steps: about 1760 years
}
