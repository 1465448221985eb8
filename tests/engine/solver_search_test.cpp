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
#include "engine/settings.h"
#include "engine/solver.h"
#include "engine/solver_evaluation.h"
#include "engine/solver_motion.h"
#include "engine/solver_progress.h"

using namespace nv;

namespace {

class Search : public ::testing::Test {
 protected:
  void SetUp() override { Reset(); }
  void TearDown() override { Reset(); }
  static void Reset() {
    ResetSettings();
    ResetChartSlots();
    ResetSolverProgress();
    ResetSearchContext();
    ResetEphemerisTables();
  }
  // Slot 5 computed at a moment for the objects of the chart.
  static int ChartAt(double T) {
    ChartSlot& s = ChartSlots()[5];
    s.EpochT = T;
    CalendarFromCenturies(T, s.Year, s.Month, s.Day, s.TimeUT);
    s.ObjectOn.fill(kOff);
    for (int i = Sun; i <= Pluto; ++i) s.ObjectOn[static_cast<std::size_t>(i)] = kOn;
    ClearPositions(5);
    ComputeChartObjects(5);
    return 5;
  }
};

double Longitude(int object, double T) { return ObjectLongitudeAt(T, 0, 0, object); }

}  // namespace

TEST_F(Search, MoonReachesADegreeWithinAMonth) {
  const double T0 = JulianCenturies(2000, 1, 1, 0);
  for (double ahead : {0.0, 5.0, 100.0, 359.0}) {
    const double target = ReduceModulo(Longitude(Moon, T0) + ahead, 360);
    double result = 0;
    ASSERT_TRUE(FindConfigurationTime(target, T0, 0, 0, Moon, Moon, result, false)) << ahead;
    EXPECT_LE(Fold(Longitude(Moon, result) - target), kCrossingTolerance) << ahead;
    EXPECT_GE(result, T0 - 1e-12);
    EXPECT_NEAR((result - T0) / OneDay, ahead / 13.18, 2.5) << ahead;
  }
}

TEST_F(Search, SunReachesDegreesEitherSideOfZeroAriesFromManyStarts) {
  for (int start = 0; start < 24; ++start) {
    const double T0 = JulianCenturies(1987, 1, 3, 6) + start * 15.2 * OneDay;
    for (double target : {358.0, 359.5, 0.0, 0.5, 2.0}) {
      double result = 0;
      ASSERT_TRUE(FindConfigurationTime(target, T0, 0, 0, Sun, Sun, result, false))
          << "target " << target << " start " << start;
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
  double at90 = 0, at270 = 0;
  ASSERT_TRUE(FindConfigurationTime(90, T0, 0, 0, Sun, Mars, at90, false));
  ASSERT_TRUE(FindConfigurationTime(270, T0, 0, 0, Sun, Mars, at270, false));
  EXPECT_GT(std::fabs(at90 - at270), 30 * OneDay);
  EXPECT_LE(Fold(ReduceModulo(Longitude(Sun, at90) - Longitude(Mars, at90), 360) - 90), 0.001);
  EXPECT_LE(Fold(ReduceModulo(Longitude(Sun, at270) - Longitude(Mars, at270), 360) - 270), 0.001);
}

TEST_F(Search, FixedStepOverridesTheObjectsStep) {
  // Pluto cannot move 30° in 250 steps of 1.4 days: the search stops after 251 steps.
  const double T0 = JulianCenturies(1990, 1, 1, 0);
  double result = 0;
  EXPECT_FALSE(FindConfigurationTime(ReduceModulo(Longitude(Pluto, T0) + 30, 360), T0, 0, 0, Pluto, Pluto,
                                     result, true));
  EXPECT_EQ(LastSolveOutcome(), SolveOutcome::NoCrossing);
  EXPECT_NEAR((result - T0) / OneDay, 251 * 1.4, 1e-6);
}

TEST_F(Search, ObjectsSearchedAloneAreComputedOrFailDefinedly) {
  const double T0 = JulianCenturies(2005, 5, 5, 5);
  // A planet's node asked for alone (the search evaluates nothing else).
  TheSettings().NodePlanet = Jupiter;
  const double node = Longitude(PlanetNode, T0);
  ASSERT_LT(node, NotComputed);
  double result = 0;
  ASSERT_TRUE(FindConfigurationTime(node, T0, 0, 0, PlanetNode, PlanetNode, result, false));
  EXPECT_NEAR(result, T0, 1e-12);
  // Chiron beyond its table has no position: no garbage search.
  const double late = JulianCenturies(2450, 1, 1, 0);
  result = -7;
  EXPECT_FALSE(FindConfigurationTime(100, late, 0, 0, Chiron, Chiron, result, false));
  EXPECT_EQ(LastSolveOutcome(), SolveOutcome::NotComputable);
  EXPECT_EQ(result, -7);
}

TEST_F(Search, AscendantOfAPlaceIsFoundWithinADay) {
  const double T0 = JulianCenturies(1999, 7, 1, 0);
  for (double target : {0.0, 123.4, 359.8}) {
    double result = 0;
    ASSERT_TRUE(FindConfigurationTime(target, T0, 37.6, 55.75, Ascendant, Ascendant, result, false)) << target;
    EXPECT_LE(Fold(ObjectLongitudeAt(result, 37.6, 55.75, Ascendant) - target), kCrossingTolerance);
    EXPECT_LT((result - T0) / OneDay, 1.01);
  }
}

TEST_F(Search, DailyMotionAcrossZeroAriesIsSmallAndPositive) {
  const int slot = ChartAt(JulianCenturies(2000, 3, 20, 0));  // the Sun passes 0° on March 20
  ASSERT_GT(ChartSlots()[slot].Position[Sun], 359.0);
  EXPECT_NEAR(DailyMotion(Sun, slot), 0.99, 0.01);
  struct Case {
    int object;
    double T, low, high;
  } cases[] = {
      {Sun, JulianCenturies(2000, 7, 1, 0), 0.94, 0.97},      // near aphelion
      {Mercury, JulianCenturies(2000, 3, 2, 0), -1.1, -1.0},  // retrograde, February 21 to March 14
      {Moon, JulianCenturies(2000, 3, 20, 0), 11.5, 15.5},
  };
  for (const Case& c : cases) EXPECT_TRUE(DailyMotion(c.object, ChartAt(c.T)) > c.low &&
                                          DailyMotion(c.object, ChartAt(c.T)) < c.high) << c.object;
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
    std::uint8_t state = 9;
    bool retrograde = !c.retrograde;
    ASSERT_TRUE(MotionState(c.object, ChartAt(c.T), state, retrograde));
    EXPECT_EQ(state, c.state) << c.object << " at " << c.T;
    EXPECT_EQ(retrograde, c.retrograde) << c.object << " at " << c.T;
  }
  std::uint8_t state = 9;
  bool retrograde = false;
  EXPECT_FALSE(MotionState(Ascendant, 5, state, retrograde));
  EXPECT_EQ(state, 9);
}

TEST_F(Search, ConjunctionAppliesBeforeNewMoonAndSeparatesAfter) {
  // New Moon 2000 January 6, about 18 h UT.
  bool applying = false;
  int slot = ChartAt(JulianCenturies(2000, 1, 5, 12));
  ASSERT_TRUE(AspectPhase(slot, Moon, Sun, 0, applying));
  EXPECT_TRUE(applying);
  slot = ChartAt(JulianCenturies(2000, 1, 8, 0));
  ASSERT_TRUE(AspectPhase(slot, Moon, Sun, 0, applying));
  EXPECT_FALSE(applying);
  // Two points that do not move by themselves: the answer is flagged as meaningless.
  ChartSlots()[5].Position[Ascendant] = 10;
  ChartSlots()[5].Position[Zenith] = 280;
  EXPECT_FALSE(AspectPhase(slot, Ascendant, Zenith, 90, applying));
  EXPECT_FALSE(applying);  // an orb that does not change is not applying
}
