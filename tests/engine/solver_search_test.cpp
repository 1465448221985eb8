// The configuration search on the real theories: a degree reached by the Moon and by the Sun
// on both sides of 0° Aries, the directed angle between two planets, the fixed step, objects
// that cannot be computed; and the motion routines (daily motion across 0° Aries, retrograde
// Mercury, applying and separating aspects).
#include <gtest/gtest.h>

#include <cmath>

#include "engine/angles.h"
#include "engine/calendar.h"
#include "engine/chart_objects.h"
#include "engine/chart_slot.h"
#include "engine/ephemeris_tables.h"
#include "engine/object_at.h"
#include "engine/solver.h"
#include "engine/solver_evaluation.h"
#include "engine/solver_motion.h"
#include "engine/solver_progress.h"
#include "shell/program.h"

using nv::engine::Ascendant, nv::engine::AspectPhase, nv::engine::AspectPhaseResult,
      nv::engine::BlackMoon, nv::engine::CalendarFromCenturies, nv::engine::CalendarMoment,
      nv::engine::ChartAt, nv::engine::ChartOptions, nv::engine::ChartSlot, nv::engine::Chiron,
      nv::engine::DailyMotion, nv::engine::Fast, nv::engine::FindConfigurationTime,
      nv::engine::Fold, nv::engine::GeoPlace, nv::engine::JulianCenturies, nv::engine::Jupiter,
      nv::engine::Mars, nv::engine::MeanSpeed, nv::engine::Mercury, nv::engine::Moon,
      nv::engine::MotionState, nv::engine::MotionStateResult, nv::engine::NearStationary,
      nv::engine::NotComputed, nv::engine::ObjectLongitudeAt, nv::engine::OneDay,
      nv::engine::PlanetNode, nv::engine::Pluto, nv::engine::ReduceModulo,
      nv::engine::ResetEphemerisTables,
      nv::engine::ResetSolverProgress, nv::engine::Slow, nv::engine::SolveOutcome,
      nv::engine::SolveResult, nv::engine::Sun, nv::engine::WhiteMoon, nv::engine::Zenith,
      nv::engine::kCrossingTolerance, nv::engine::kObjectCount, nv::engine::kOn;

using namespace nv;

namespace {

class Search : public ::testing::Test {
 protected:
  void SetUp() override { Reset(); }
  void TearDown() override { Reset(); }
  static void Reset() {
    ResetSolverProgress();
    ResetEphemerisTables();
  }
  ChartOptions opt;  // the options of every search and evaluation below
  // The Sun to Pluto at a moment.
  ChartSlot PlanetsAt(double T) const {
    std::array<std::uint8_t, kObjectCount> on{};
    for (int i = Sun; i <= Pluto; ++i) on[static_cast<std::size_t>(i)] = kOn;
    return ChartAt(T, GeoPlace{}, on, opt);
  }
  double Longitude(int object, double T) const { return ObjectLongitudeAt(T, GeoPlace{}, object, opt); }
  SolveResult Find(double target, double T0, int object1, int object2, bool fixedStep = false,
                   GeoPlace place = GeoPlace{}) const {
    return FindConfigurationTime(target, T0, place, object1, object2, fixedStep, opt);
  }
};

}  // namespace

TEST_F(Search, MoonReachesADegreeWithinAMonth) {
  const double T0 = JulianCenturies(2000, 1, 1, 0);
  for (double ahead : {0.0, 5.0, 100.0, 359.0}) {
    const double target = ReduceModulo(Longitude(Moon, T0) + ahead, 360);
    const SolveResult r = Find(target, T0, Moon, Moon);
    ASSERT_TRUE(r.found()) << ahead;
    const double result = r.moment;
    EXPECT_LE(Fold(Longitude(Moon, result) - target), kCrossingTolerance) << ahead;
    EXPECT_GE(result, T0 - 1e-12);
    EXPECT_NEAR((result - T0) / OneDay, ahead / 13.18, 2.5) << ahead;
  }
}

TEST_F(Search, SunReachesDegreesEitherSideOfZeroAriesFromManyStarts) {
  for (int start = 0; start < 24; ++start) {
    const double T0 = JulianCenturies(1987, 1, 3, 6) + start * 15.2 * OneDay;
    for (double target : {358.0, 359.5, 0.0, 0.5, 2.0}) {
      const SolveResult r = Find(target, T0, Sun, Sun);
      ASSERT_TRUE(r.found()) << "target " << target << " start " << start;
      const double result = r.moment;
      EXPECT_LE(Fold(Longitude(Sun, result) - target), kCrossingTolerance) << target;
      const double days = (result - T0) / OneDay;
      EXPECT_GE(days, 0) << target;
      EXPECT_LT(days, 366) << "the next passage, not one a year or more later: " << target;
      // Near the March equinox: the Sun is there about March 17 to 23.
      CalendarMoment m = CalendarFromCenturies(result);
      EXPECT_EQ(m.month, 3) << target;
    }
  }
}

TEST_F(Search, TheAngleBetweenTwoObjectsHasADirection) {
  const double T0 = JulianCenturies(2010, 1, 1, 0);
  const SolveResult r90 = Find(90, T0, Sun, Mars), r270 = Find(270, T0, Sun, Mars);
  ASSERT_TRUE(r90.found());
  ASSERT_TRUE(r270.found());
  const double at90 = r90.moment, at270 = r270.moment;
  EXPECT_GT(std::fabs(at90 - at270), 30 * OneDay);
  EXPECT_LE(Fold(ReduceModulo(Longitude(Sun, at90) - Longitude(Mars, at90), 360) - 90), 0.001);
  EXPECT_LE(Fold(ReduceModulo(Longitude(Sun, at270) - Longitude(Mars, at270), 360) - 270), 0.001);
}

TEST_F(Search, FixedStepOverridesTheObjectsStep) {
  // Pluto cannot move 30° in 250 steps of 1.4 days: the search stops after 251 steps.
  const double T0 = JulianCenturies(1990, 1, 1, 0);
  const SolveResult r = Find(ReduceModulo(Longitude(Pluto, T0) + 30, 360), T0, Pluto, Pluto, true);
  EXPECT_EQ(r.outcome, SolveOutcome::NoCrossing);
  EXPECT_NEAR((r.moment - T0) / OneDay, 251 * 1.4, 1e-6);
}

TEST_F(Search, ObjectsSearchedAloneAreComputedOrFailDefinedly) {
  const double T0 = JulianCenturies(2005, 5, 5, 5);
  // A planet's node asked for alone (the search evaluates nothing else).
  opt.nodePlanet = Jupiter;
  const double node = Longitude(PlanetNode, T0);
  ASSERT_LT(node, NotComputed);
  const SolveResult r = Find(node, T0, PlanetNode, PlanetNode);
  ASSERT_TRUE(r.found());
  EXPECT_NEAR(r.moment, T0, 1e-12);
  // Chiron beyond its table has no position: no garbage search.
  const double late = JulianCenturies(2450, 1, 1, 0);
  const SolveResult none = Find(100, late, Chiron, Chiron);
  EXPECT_EQ(none.outcome, SolveOutcome::NotComputable);
  EXPECT_EQ(none.moment, late);
}

TEST_F(Search, SlowPointsReachTargetsYearsAway) {
  // The Black and White Moon take about 9 years around the circle, Chiron about 50: targets
  // months and years ahead are found, not only those of the next five days.
  const double T0 = JulianCenturies(1995, 6, 1, 0);
  struct Case { int object; double ahead; double days; };
  const Case cases[] = {{BlackMoon, 2, 18}, {BlackMoon, 200, 1795}, {WhiteMoon, 359, 3222},
                        {Chiron, 30, 500}};  // Chiron near its perihelion of 1996: fast
  for (const Case& c : cases) {
    const double target = ReduceModulo(Longitude(c.object, T0) + c.ahead, 360);
    const SolveResult r = Find(target, T0, c.object, c.object);
    ASSERT_TRUE(r.found()) << c.object << " +" << c.ahead;
    EXPECT_LE(Fold(Longitude(c.object, r.moment) - target), kCrossingTolerance) << c.object;
    EXPECT_NEAR((r.moment - T0) / OneDay, c.days, c.days * 0.6) << c.object << " +" << c.ahead;
  }
}

TEST_F(Search, AscendantOfAPlaceIsFoundWithinADay) {
  const double T0 = JulianCenturies(1999, 7, 1, 0);
  for (double target : {0.0, 123.4, 359.8}) {
    const GeoPlace moscow{55.75, 37.6};
    const SolveResult r = Find(target, T0, Ascendant, Ascendant, false, moscow);
    ASSERT_TRUE(r.found()) << target;
    const double result = r.moment;
    EXPECT_LE(Fold(ObjectLongitudeAt(result, moscow, Ascendant, opt) - target), kCrossingTolerance);
    EXPECT_LT((result - T0) / OneDay, 1.01);
  }
}

TEST_F(Search, DailyMotionAcrossZeroAriesIsSmallAndPositive) {
  const ChartSlot equinox = PlanetsAt(JulianCenturies(2000, 3, 20, 0));  // the Sun passes 0° on March 20
  ASSERT_GT(equinox.Position[Sun], 359.0);
  EXPECT_NEAR(DailyMotion(Sun, equinox, opt), 0.99, 0.01);
  struct Case {
    int object;
    double T, low, high;
  } cases[] = {
      {Sun, JulianCenturies(2000, 7, 1, 0), 0.94, 0.97},      // near aphelion
      {Mercury, JulianCenturies(2000, 3, 2, 0), -1.1, -1.0},  // retrograde, February 21 to March 14
      {Moon, JulianCenturies(2000, 3, 20, 0), 11.5, 15.5},
  };
  for (const Case& c : cases) {
    const double v = DailyMotion(c.object, PlanetsAt(c.T), opt);
    EXPECT_TRUE(v > c.low && v < c.high) << c.object << ": " << v;
  }
}

TEST_F(Search, WithParallaxTheMotionIsThatSeenFromTheChartsPlace) {
  opt.parallax = true;
  const GeoPlace moscow{55.75, 37.6};
  std::array<std::uint8_t, kObjectCount> on{};
  on[Moon] = kOn;
  const double T = JulianCenturies(2000, 3, 20, 0);
  const ChartSlot chart = ChartAt(T, moscow, on, opt);
  const double later = ObjectLongitudeAt(T + OneDay, moscow, Moon, opt);
  EXPECT_NEAR(DailyMotion(Moon, chart, opt), Fold(later - chart.Position[Moon]), 1e-9);
  // Seen from another place a day later the Moon stands up to a degree elsewhere.
  EXPECT_GT(Fold(later - ObjectLongitudeAt(T + OneDay, GeoPlace{}, Moon, opt)), 0.05);
}

TEST_F(Search, MotionStatesOfDirectAndRetrogradeBodies) {
  struct Case {
    int object;
    double T;
    std::uint8_t state;
    bool retrograde;
  } cases[] = {
      {Mercury, JulianCenturies(2000, 2, 21, 0), NearStationary, false},  // at its station
      {Mercury, JulianCenturies(2000, 2, 23, 0), Slow, true},             // -0.33°/day
      {Mercury, JulianCenturies(2000, 3, 2, 0), MeanSpeed, true},         // -1.05°/day: |v| near the mean
      {Sun, JulianCenturies(2000, 7, 3, 0), Slow, false},                 // near aphelion
      {Sun, JulianCenturies(2000, 1, 3, 0), Fast, false},                 // near perihelion
  };
  for (const Case& c : cases) {
    const MotionStateResult m = MotionState(c.object, PlanetsAt(c.T), opt);
    ASSERT_TRUE(m.known);
    EXPECT_EQ(m.state, c.state) << c.object << " at " << c.T;
    EXPECT_EQ(m.retrograde, c.retrograde) << c.object << " at " << c.T;
  }
  EXPECT_FALSE(MotionState(Ascendant, PlanetsAt(0.5), opt).known);
}

TEST_F(Search, ConjunctionAppliesBeforeNewMoonAndSeparatesAfter) {
  // New Moon 2000 January 6, about 18 h UT.
  const AspectPhaseResult before = AspectPhase(PlanetsAt(JulianCenturies(2000, 1, 5, 12)), Moon, Sun, 0, opt);
  ASSERT_TRUE(before.moving);
  EXPECT_TRUE(before.applying);
  ChartSlot after = PlanetsAt(JulianCenturies(2000, 1, 8, 0));
  const AspectPhaseResult separating = AspectPhase(after, Moon, Sun, 0, opt);
  ASSERT_TRUE(separating.moving);
  EXPECT_FALSE(separating.applying);
  // Two points that do not move by themselves: the answer is flagged as meaningless.
  after.Position[Ascendant] = 10;
  after.Position[Zenith] = 280;
  const AspectPhaseResult still = AspectPhase(after, Ascendant, Zenith, 90, opt);
  EXPECT_FALSE(still.moving);
  EXPECT_FALSE(still.applying);  // an orb that does not change is not applying
}
