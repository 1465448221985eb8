// The configuration search and the aspect dynamics on the real theories: the Moon's passages
// of a degree a month apart, Sun–Mars squares, the earlier of two squares to a radix degree,
// the three passes of a retrograde loop with the fixed step, stopping between cycles; the rows
// of a dynamics page, its work slot and the year-for-a-day column.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/angles.h"
#include "engine/calendar.h"
#include "engine/chart_objects.h"
#include "engine/chart_slot.h"
#include "engine/ephemeris_tables.h"
#include "engine/object_at.h"
#include "settings/settings.h"
#include "engine/solver.h"
#include "engine/solver_evaluation.h"
#include "engine/solver_arcs.h"
#include "engine/solver_progress.h"
#include "techniques/aspect_dynamics.h"
#include "techniques/configuration_search.h"

using nv::engine::Ascendant, nv::engine::ChartOptions, nv::engine::ChartSlot,
      nv::engine::Chiron, nv::engine::ClearPositions,
      nv::engine::ComputeChartObjects, nv::engine::Fold, nv::engine::GeoPlace,
      nv::engine::JulianCenturies, nv::engine::Jupiter, nv::engine::Mars, nv::engine::Mercury,
      nv::engine::Moon, nv::engine::NormalizeAngle, nv::engine::ObjectLongitudeAt,
      nv::engine::OneDay, nv::engine::Proserpina,
      nv::engine::ResetEphemerisTables, nv::engine::ResetSolverProgress, nv::engine::Saturn,
      nv::engine::SignedArc, nv::engine::Sun, nv::engine::TheSolverProgress, nv::engine::Venus,
      nv::engine::YearDays, nv::engine::Zenith, nv::engine::kCrossingTolerance, nv::engine::kOff,
      nv::engine::kOn;

namespace nv::techniques {
namespace {

// Passed to ComputeDynamicsPage, while Lon and the radix use kStartOptions; the comparisons in the
// dynamics test hold only while both give the same longitudes.
const ChartOptions kOptions{};  // the settings of a fresh start

// The solver's progress and the ephemeris tables as a fresh start has them; the charts are the
// test's own.
class Techniques : public ::testing::Test {
 protected:
  // Progress hooks and tables outlive a test, so they are reset on both sides: before, against
  // what ran earlier, and after, so that a shouldAbandon hook set here cannot stop a later search.
  void SetUp() override { Reset(); }
  void TearDown() override { Reset(); }
  static void Reset() {
    ResetSolverProgress();
    ResetEphemerisTables();
  }
};

// The options of a fresh start's settings.
const ChartOptions kStartOptions = ChartOptionsOf(Settings{});

// The default place is good enough for the Sun, Moon and planets compared here; the Midheaven
// depends on the place and is computed with the radix coordinates instead.
double Lon(int object, double T) { return ObjectLongitudeAt(T, GeoPlace{}, object, kStartOptions); }

TEST_F(Techniques, MoonPassesADegreeAboutOnceAMonth) {
  SearchRequest q;
  // The same object on both sides asks for its passages over the target degree, not for an angle
  // between two objects.
  q.objectA = q.objectB = Moon;
  q.from = JulianCenturies(2026, 12, 24, 0);
  q.target = 123.5;
  q.cycles = 5;
  const SearchResult r = RunConfigurationSearch(q, {});
  ASSERT_EQ(r.cycles.size(), 5u);
  for (std::size_t k = 0; k < r.cycles.size(); ++k) {
    ASSERT_TRUE(r.cycles[k].found) << k;
    EXPECT_LE(Fold(Lon(Moon, r.cycles[k].T) - q.target), kCrossingTolerance);
    if (k > 0) {
      // The gap shows that no passage was skipped (about 55 days) or found twice (0 days); half a
      // day allows for the Moon's uneven speed.
      EXPECT_NEAR((r.cycles[k].T - r.cycles[k - 1].T) / OneDay, 27.32, 0.5) << k;
    }
  }
}

TEST_F(Techniques, SunMarsSquaresInOneChart) {
  SearchRequest q;
  q.objectA = Sun;
  q.objectB = Mars;
  // The angle is directed, Sun minus Mars in 0..360°: the check below accepts 90° and would fail
  // on the other square, at 270°.
  q.target = 90;
  q.from = JulianCenturies(2020, 1, 1, 0);
  q.cycles = 3;
  const SearchResult r = RunConfigurationSearch(q, {});
  ASSERT_EQ(r.cycles.size(), 3u);
  // Starting from q.from makes the first cycle prove that it lies after the start, and each later
  // one that it follows the cycle before.
  double last = q.from;
  for (const SearchCycle& c : r.cycles) {
    ASSERT_TRUE(c.found);
    EXPECT_NEAR(NormalizeAngle(Lon(Sun, c.T) - Lon(Mars, c.T)), 90, kCrossingTolerance);
    EXPECT_GT(c.T, last);
    last = c.T;
  }
}

TEST_F(Techniques, TwoChartsTakeTheEarlierOfTheTwoSquares) {
  const double from = JulianCenturies(2026, 1, 1, 0);
  const double sunNow = Lon(Sun, from);
  // A radix degree 80° behind the Sun: the Sun reaches radix + 90° in about 10 days, radix − 90°
  // only after half a year.
  SearchRequest q;
  q.mode = SearchMode::TwoCharts;
  q.objectA = Moon;
  q.objectB = Sun;
  // With two charts radixA is the fixed degree and objectB the body that moves; the checks below
  // follow the Sun alone, and the Moon only names the radix object.
  q.radixA = NormalizeAngle(sunNow - 80);
  q.target = 90;
  q.from = from;
  q.cycles = 2;
  const SearchResult r = RunConfigurationSearch(q, {});
  ASSERT_EQ(r.cycles.size(), 2u);
  ASSERT_TRUE(r.cycles[0].found);
  // The Sun covers about 1.02° a day in early January, so the missing 10° take a little under 10
  // days.
  EXPECT_NEAR((r.cycles[0].T - from) / OneDay, 10, 1.5);
  EXPECT_LE(Fold(Lon(Sun, r.cycles[0].T) - NormalizeAngle(q.radixA + 90)), kCrossingTolerance);
  ASSERT_TRUE(r.cycles[1].found);
  // The second cycle is the other square, 180° further along the Sun's path, and not the first one
  // found again.
  EXPECT_LE(Fold(Lon(Sun, r.cycles[1].T) - NormalizeAngle(q.radixA - 90)), kCrossingTolerance);
  // Target 0: the moving object reaching the radix degree.
  q.target = 0;
  q.cycles = 1;
  const SearchResult conj = RunConfigurationSearch(q, {});
  ASSERT_TRUE(conj.cycles.at(0).found);
  EXPECT_LE(Fold(Lon(Sun, conj.cycles[0].T) - q.radixA), kCrossingTolerance);
}

TEST_F(Techniques, TheFixedStepFindsTheThreePassesOfARetrogradeLoop) {
  // Jupiter is retrograde around its opposition of 10 January 2026.
  const double middle = JulianCenturies(2026, 1, 10, 0);
  SearchRequest q;
  q.objectA = q.objectB = Jupiter;
  // The degree held in the middle of the retrograde stretch is also crossed once before it and
  // once after it, both times in direct motion.
  q.target = Lon(Jupiter, middle);
  // The start must come before the first direct pass, or the search would miss it and the three
  // cycles would not be those of one loop.
  q.from = JulianCenturies(2025, 6, 1, 0);
  q.fixedStep = true;
  q.cycles = kLoopSearchCycles;
  const SearchResult loop = RunConfigurationSearch(q, {});
  ASSERT_EQ(loop.cycles.size(), 3u);
  for (const SearchCycle& c : loop.cycles) ASSERT_TRUE(c.found);
  EXPECT_LT(loop.cycles[0].T, middle - 30 * OneDay);
  EXPECT_NEAR(loop.cycles[1].T, middle, 5 * OneDay);
  EXPECT_GT(loop.cycles[2].T, middle + 30 * OneDay);
  // Jupiter needs about twelve years to come round the zodiac, so three passes within a year
  // belong to the same loop.
  EXPECT_LT(loop.cycles[2].T - loop.cycles[0].T, 365 * OneDay);
  // Direct, retrograde, direct.
  const double motion[] = {1, -1, 1};
  for (int k = 0; k < 3; ++k) {
    const double T = loop.cycles[static_cast<std::size_t>(k)].T;
    // The arc runs from a day before the pass to a day after it, positive when the longitude
    // grows; multiplying by the expected sign makes all three checks a plain "greater than 0".
    EXPECT_GT(motion[k] * SignedArc(Lon(Jupiter, T - OneDay), Lon(Jupiter, T + OneDay)), 0) << k;
  }
}

TEST_F(Techniques, StopEndsTheSearchBetweenCyclesAndEscAbandonsIt) {
  SearchRequest q;
  q.objectA = q.objectB = Moon;
  q.from = JulianCenturies(2026, 12, 24, 0);
  q.target = 10;
  q.cycles = 9;
  int asked = 0;
  // The callback answers false twice and true the third time, so two cycles are completed and
  // kept.
  const SearchResult r = RunConfigurationSearch(q, [&] { return ++asked > 2; });
  EXPECT_TRUE(r.stopped);
  EXPECT_EQ(r.cycles.size(), 2u);
  EXPECT_TRUE(r.AnyOfFirstThree());
  // This hook is asked inside the solver, not between cycles: the very first search is given up,
  // so no cycle is recorded, and the result is marked abandoned instead of stopped.
  TheSolverProgress().shouldAbandon = [] { return true; };
  const SearchResult esc = RunConfigurationSearch(q, {});
  EXPECT_TRUE(esc.abandoned);
  EXPECT_TRUE(esc.cycles.empty());
  EXPECT_FALSE(esc.AnyOfFirstThree());
}

TEST(ConfigurationSearchRules, LoopQuestionAndProposedTarget) {
  struct {
    SearchMode mode;
    int a, b;
    bool loops;
  } const cases[] = {
      {SearchMode::OneChart, Mars, Saturn, true},   {SearchMode::OneChart, Moon, Saturn, false},
      {SearchMode::OneChart, Sun, Mercury, true},   {SearchMode::OneChart, Sun, Venus, true},
      {SearchMode::OneChart, Mercury, Sun, false},  {SearchMode::OneChart, Chiron, Chiron, true},
      {SearchMode::OneChart, Ascendant, Ascendant, false}, {SearchMode::TwoCharts, Moon, Proserpina, true},
      {SearchMode::TwoCharts, Saturn, Sun, false},
  };
  // The order of the pair matters in one chart: Sun with Mercury can loop, Mercury with Sun
  // cannot. With two charts the rows vary with the moving second object, so Saturn with the Sun
  // gives false.
  for (const auto& c : cases) EXPECT_EQ(CanFormLoops(c.mode, c.a, c.b), c.loops) << c.a << " " << c.b;
  ChartSlot radix, second;
  radix.Position[Sun] = 10;
  radix.Position[Moon] = 350;
  second.Position[Moon] = 100;
  // One object against itself proposes its own radix longitude.
  EXPECT_EQ(ProposedTarget(SearchMode::OneChart, Sun, Sun, radix, second), 10);
  // 10 - 350 = -340, brought into 0..360° as 20.
  EXPECT_EQ(ProposedTarget(SearchMode::OneChart, Sun, Moon, radix, second), 20);
  // With two charts the second longitude comes from the other chart: 10 - 100 = -90, which becomes
  // 270. The radix Moon at 350 would have given 20.
  EXPECT_EQ(ProposedTarget(SearchMode::TwoCharts, Sun, Moon, radix, second), 270);
}

TEST_F(Techniques, DynamicsRowsOfOneObjectOnePairAndTwoCharts) {
  ChartSlot radix;
  radix.EpochT = JulianCenturies(1990, 6, 15, 12);
  radix.Latitude = 55.75;
  radix.Longitude = 37.6;
  radix.ObjectOn.fill(kOn);
  ClearPositions(radix);
  // The computed radix supplies the expected values of row 0 on each page below, as the pages
  // start at its own moment.
  ComputeChartObjects(radix, kStartOptions);
  const double start = radix.EpochT;

  // The same object in the same chart makes the value its longitude instead of an angle between
  // two objects.
  const DynamicsPair sun{1, 1, Sun, Sun};
  const DynamicsPage one = ComputeDynamicsPage(sun, radix, DynamicsChart(sun, radix), start, OneDay, kOptions);
  EXPECT_NEAR(one[0].value, radix.Position[Sun], 1e-9);
  for (int r = 1; r < kDynamicsRows; ++r) {
    EXPECT_NEAR(one[r].T - one[r - 1].T, OneDay, 1e-15);
    // In mid-June the Sun is near its slowest, about 0.955° a day; normalizing keeps the step
    // right if the longitude passes 0°.
    EXPECT_NEAR(NormalizeAngle(one[r].value - one[r - 1].value), 0.955, 0.02) << r;
  }

  const DynamicsPair pair{1, 1, Sun, Moon};
  const DynamicsPage angles = ComputeDynamicsPage(pair, radix, DynamicsChart(pair, radix), start, OneDay, kOptions);
  EXPECT_NEAR(angles[0].value, Fold(radix.Position[Sun] - radix.Position[Moon]), 1e-9);
  // Row r stands for start + r steps, so row 5 is checked against longitudes computed
  // independently five days later.
  EXPECT_NEAR(angles[5].value, Fold(Lon(Sun, start + 5 * OneDay) - Lon(Moon, start + 5 * OneDay)), 1e-9);

  // The second chart is a copy of the radix, so at row 0 the moving Midheaven must still stand
  // where the radix has it.
  const ChartSlot second = radix;
  const DynamicsPair two{1, 2, Venus, Zenith};  // the moving Midheaven against the radix Venus
  const ChartSlot moving = DynamicsChart(two, second);
  // The work chart has the Ascendant on although the pair names only the Zenith, while Venus stays
  // off because its longitude is read from the radix and does not move.
  EXPECT_EQ(moving.ObjectOn[Ascendant], kOn);
  EXPECT_EQ(moving.ObjectOn[Venus], kOff);
  const DynamicsPage cross = ComputeDynamicsPage(two, radix, moving, start, OneDay / 24, kOptions);
  for (const DynamicsRow& row : cross) {
    ASSERT_TRUE(row.computed);
    // The Midheaven is computed for the radix place, since its longitude turns with the local
    // sidereal time.
    const double mc = ObjectLongitudeAt(row.T, GeoPlace{radix.Latitude, radix.Longitude}, Zenith, kStartOptions);
    EXPECT_NEAR(row.value, Fold(mc - radix.Position[Venus]), 1e-6);
  }
  EXPECT_NEAR(cross[0].value, Fold(radix.Position[Zenith] - radix.Position[Venus]), 1e-6);
  EXPECT_GT(Fold(cross[1].value - cross[0].value), 10);  // the Midheaven turns 15° an hour
  // Each day after the start counts as one year of YearDays days, so two days lead to a moment two
  // years after it.
  EXPECT_NEAR(YearForDayMoment(start, start + 2 * OneDay), start + 2 * YearDays * OneDay, 1e-12);
}

}  // namespace
}  // namespace nv::techniques
