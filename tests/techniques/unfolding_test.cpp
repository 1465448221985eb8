// The eight kinds of second chart: the moved longitudes of the directions and the profection
// worked by hand, the moments of the recomputed kinds, the radix itself at the radix moment,
// and what objects switched off in a kind's row hold.
#include "techniques/unfolding.h"

#include <gtest/gtest.h>

#include "engine/angles.h"
#include "engine/calendar.h"
#include "engine/chart_objects.h"
#include "settings/settings.h"
#include "engine/solver_arcs.h"
#include "techniques/unfolding_angles.h"

using nv::engine::Ascendant, nv::engine::ChartOptions, nv::engine::ChartSlot,
      nv::engine::ClearPositions, nv::engine::ComputeChartObjects,
      nv::engine::EclipticToEquatorial, nv::engine::Equatorial, nv::engine::Fold, nv::engine::Moon,
      nv::engine::NormalizeAngle, nv::engine::NotComputed, nv::engine::OneDay,
      nv::engine::ChartSlotTable, nv::engine::SignedArc, nv::engine::Sun, nv::engine::YearDays,
      nv::engine::Zenith, nv::engine::kObjectCount, nv::engine::kOff;

namespace nv::techniques {
namespace {

using Row = std::array<std::uint8_t, kObjectCount>;

Row RowOf(std::string_view digits) {
  Row r{};
  for (std::size_t i = 0; i < r.size(); ++i) r[i] = static_cast<std::uint8_t>(digits[i] - '0');
  return r;
}
const Row kPlanetsAndAngles = RowOf("1111111111100100000000000000000");  // kinds 3..5
const Row kPlanets = RowOf("1111111111000000000000000000000");           // kinds 1, 7

class Unfolding : public ::testing::Test {
 protected:
  void SetUp() override {
    ChartSlot& r = slots_[1];
    SetCalendar(r, {1975, 3, 21, 6.5});
    r.Latitude = 55.75; r.Longitude = 37.6;
    r.ObjectOn = RowOf("1111111111199999999999990000110");
    ClearPositions(slots_[1]);
    ComputeChartObjects(r, ChartOptionsOf(settings_));
    T1 = r.EpochT;
  }
  ChartOptions Options() const { return ChartOptionsOf(settings_); }
  static double Years(double T1, double years) { return T1 + years * YearDays * OneDay; }
  double T1 = 0;
  UnfoldingBuffer buffer;
  engine::ChartSlotTable slots_;  // the charts of the test, slots 1..6
  Settings settings_;
};

TEST_F(Unfolding, DirectionsAndProfectionMoveTheRadixLongitudes) {
  struct Case { int kind; double lambda, years, moved; };
  const Case cases[] = {
      {KindSymbolicDirection, 100, 10, 110},
      {KindSymbolicDirection, 355, 10, 5},          // across 0° Aries
      {KindSymbolicDirection, 3, -5, 358},          // before birth: backwards
      {KindProfection, 100, 10.5, 55},              // 315° on, a sign a year
      {KindProfection, 10, -1, 340},
      {KindEquatorialDirection, 0, 10, 10.879311252605214},  // 10° of right ascension
      {KindEquatorialDirection, 100, 10, 109.28777926521347},
      {KindEquatorialDirection, 359.5, 10, 10.382003509190225},
      {KindEquatorialDirection, 100, -2.5, 97.69614690451677},
      {KindEquatorialDirection, 200, 40.25, 240.8613170248668},
  };
  for (const auto& c : cases) {
    slots_[1].Position[Sun] = c.lambda;
    const UnfoldingResult r = ComputeUnfolding(slots_[1], c.kind, Years(T1, c.years), {10, 20}, kPlanetsAndAngles, Options(), buffer);
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << " at " << c.lambda);
    EXPECT_EQ(r.status, UnfoldingStatus::Ok);
    EXPECT_EQ(r.chartT, T1);
    EXPECT_NEAR(buffer[c.kind][Sun], c.moved, 1e-7);
    EXPECT_EQ(r.chart.Position[Sun], buffer[c.kind][Sun]);
    // The derived chart is the radix with the second chart's place and the kind's objects.
    EXPECT_EQ(r.chart.EpochT, T1);
    EXPECT_EQ(r.chart.Latitude, 10);
    EXPECT_EQ(r.chart.Longitude, 20);
    EXPECT_EQ(r.chart.ObjectOn, kPlanetsAndAngles);
    // The moved Sun's equatorial place is that of its new longitude.
    const Equatorial q = EclipticToEquatorial(buffer[c.kind][Sun], slots_[1].EclLatitude[Sun], T1);
    EXPECT_NEAR(r.chart.RightAscension[Sun], q.rightAscension, 1e-9);
    EXPECT_NEAR(r.chart.Declination[Sun], q.declination, 1e-9);
  }
}

TEST_F(Unfolding, AtTheRadixMomentEveryKindGivesTheRadix) {
  const ChartSlot radix = slots_[1];
  for (int kind = 1; kind <= kUnfoldKindCount; ++kind) {
    const UnfoldingResult r = ComputeUnfolding(slots_[1], kind, T1, {radix.Latitude, radix.Longitude}, kPlanetsAndAngles, Options(), buffer);
    EXPECT_EQ(r.status, UnfoldingStatus::Ok);
    EXPECT_NEAR(r.chartT, T1, 1e-15) << kind;
    // The recomputed angles take the time of day back from the moment: a few 1e-8 degrees.
    for (int i = 0; i < kObjectCount; ++i) {
      if (kPlanetsAndAngles[i] != kOff) {
        EXPECT_NEAR(Fold(buffer[kind][i] - radix.Position[i]), 0, 1e-6) << kind << " object " << i;
      }
    }
  }
}

TEST_F(Unfolding, TheMomentsOfTheRecomputedKinds) {
  struct Case { int kind; double years, chartDaysAfterBirth; };
  const Case cases[] = {
      {KindTransit, 10, 10 * YearDays},
      {KindConverseTransit, 10, -10 * YearDays},
      {KindConverseTransit, -2, 2 * YearDays},      // a target before birth looks forward
      {KindRegression, 10, -10},                    // a day before birth per year
      {KindRegression, -3, 3},
      {KindPrimaryDirection, 1, 4 * kSiderealPerSolarDay / 1440},  // 3.99 minutes a year
      {KindPrimaryDirection, 30, 30 * 4 * kSiderealPerSolarDay / 1440},
  };
  for (const auto& c : cases) {
    const UnfoldingResult r = ComputeUnfolding(slots_[1], c.kind, Years(T1, c.years), {10, 20}, kPlanets, Options(), buffer);
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << " years " << c.years);
    EXPECT_NEAR((r.chartT - T1) / OneDay, c.chartDaysAfterBirth, 1e-7);
    const ChartSlot& work = r.chart;
    EXPECT_EQ(work.EpochT, r.chartT);
    // Recomputed there: the Sun of that moment.
    ChartSlot& probe = slots_[3];
    probe = work;
    ClearPositions(slots_[3]);
    ComputeChartObjects(probe, ChartOptionsOf(settings_));
    EXPECT_EQ(buffer[c.kind][Sun], probe.Position[Sun]);
  }
}

TEST_F(Unfolding, PrimaryDirectionTurnsTheMidheavenADegreeAYear) {
  const Row row = RowOf("0000000000100100999900000000000");
  const double mc1 = EclipticToRAOfDate(slots_[1].Position[Zenith], T1);
  for (double years : {1.0, 10.0, 45.0}) {
    const double t =
        ComputeUnfolding(slots_[1], KindPrimaryDirection, Years(T1, years), {55.75, 37.6}, row, Options(), buffer).chart.EpochT;
    EXPECT_NEAR(SignedArc(mc1, EclipticToRAOfDate(buffer[KindPrimaryDirection][Zenith], t)), years, 0.002 * years) << years;
  }
}

TEST_F(Unfolding, ProgressionIsTheChartOfTheProgressedMoment) {
  const double T2 = Years(T1, 33);
  const UnfoldingResult r = ComputeUnfolding(slots_[1], KindProgression, T2, {50, 30}, kPlanets, Options(), buffer);
  EXPECT_EQ(r.status, UnfoldingStatus::Ok);
  EXPECT_EQ(r.chartT, ProgressedMoment(T1, T2, 30).T);
  EXPECT_NEAR((r.chartT - T1) / OneDay, 33, 0.05);
}

TEST_F(Unfolding, ObjectsOffInTheKindsRow) {
  const ChartSlot radix = slots_[1];
  // Moved kinds keep the radix longitude of an object they do not move ...
  ComputeUnfolding(slots_[1], KindProfection, Years(T1, 2), {10, 20}, kPlanets, Options(), buffer);
  EXPECT_EQ(buffer[KindProfection][Ascendant], radix.Position[Ascendant]);
  EXPECT_NEAR(buffer[KindProfection][Moon], NormalizeAngle(radix.Position[Moon] + 60), 1e-9);
  // ... and leave an object the radix has not computed not computed.
  slots_[1].Position[Zenith] = NotComputed;
  ComputeUnfolding(slots_[1], KindSymbolicDirection, Years(T1, 2), {10, 20}, kPlanetsAndAngles, Options(), buffer);
  EXPECT_EQ(buffer[KindSymbolicDirection][Zenith], NotComputed);
  // Recomputed kinds leave what the row switches off not computed.
  ComputeUnfolding(slots_[1], KindTransit, Years(T1, 2), {10, 20}, kPlanets, Options(), buffer);
  EXPECT_EQ(buffer[KindTransit][Ascendant], NotComputed);
  EXPECT_NE(buffer[KindTransit][Sun], NotComputed);
  // Each kind has its own row.
  EXPECT_NE(buffer[KindTransit][Moon], buffer[KindProfection][Moon]);
}

}  // namespace
}  // namespace nv::techniques
