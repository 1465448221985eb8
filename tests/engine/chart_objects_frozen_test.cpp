// The whole chart computation held against its own earlier outputs: every object's position,
// latitude, right ascension, declination and distance and the house status, for 160 moments
// from 1700 to 2300 (and a few far ones), four places, all eight house systems and the
// settings that change the computation (parallax, ellipsoid, Pluto's table, heliocentric view,
// the node planet, partial requests). Any change to the engine that is meant to be faster only
// must keep every number within 1e-9 (degrees, AU); a slip in a rewritten series, a reordered
// step or a lost setting shows here at once.
// ComputeChartObjects with ChartDetail::PositionsOnly is held against the full computation.
// The fixture tests/fixtures/chart_objects_frozen.txt was written by this test itself with
// NV_WRITE_FROZEN_CHARTS=1 from the engine as it stood before its speed-ups.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/calendar.h"
#include "engine/chart_objects.h"
#include "engine/chart_slot.h"
#include "engine/ephemeris_tables.h"
#include "engine/houses.h"
#include "shell/program.h"

using nv::engine::ChartDetail, nv::engine::ChartOptions, nv::engine::ChartSlot,
      nv::engine::ClearPositions, nv::engine::ComputeChartObjects, nv::engine::HouseStatus,
      nv::engine::Mercury, nv::engine::Moon, nv::engine::NotComputed, nv::engine::OneDay,
      nv::engine::Pluto, nv::engine::ResetEphemerisTables, nv::engine::kBodyCount,
      nv::engine::kObjectCount, nv::engine::kOn;

namespace nv {
namespace {

constexpr int kCases = 168;
constexpr int kValuesPerCase = kObjectCount + 4 * kBodyCount;  // positions, then lat, RA, dec, distance

struct Place {
  double latitude, longitude;
};
constexpr Place kPlaces[] = {{55.75, 37.58}, {0.0, 0.0}, {-33.92, 18.42}, {70.2, -20.3}};

// The moment and settings of case k: spread over 1700..2300 with odd times of day, then eight
// far moments; the place, house system, node planet and switches cycle with k.
double CaseT(int k) {
  if (k >= 160) return -30.0 + 9.0 * (k - 160);  // years −1100 .. 2900 in steps of 900 years
  return -2.0 + 6.0 * k / 160.0 + 0.37 * OneDay * (k % 7);
}

// The chart of case k into s (its positions not computed).
ChartOptions PrepareCase(int k, ChartSlot& s) {
  s = ChartSlot{};
  ResetEphemerisTables();
  ChartOptions set;
  set.houses.system = (k + k / 4) % 8;
  set.nodePlanet = k % 10;
  set.parallax = (k / 8) % 2 == 1;
  set.houses.ellipsoid = (k / 16) % 2 == 1;
  set.plutoFromTable = (k / 4) % 3 == 0;
  set.heliocentric = k % 23 == 5;
  s.EpochT = CaseT(k);
  const Place& p = kPlaces[k % 4];
  s.Latitude = p.latitude;
  s.Longitude = p.longitude;
  s.ObjectOn.fill(kOn);
  if (k % 5 == 3)  // the batch ephemeris's usual request: the ten bodies only
    for (int i = 10; i < kObjectCount; ++i) s.ObjectOn[static_cast<std::size_t>(i)] = 0;
  if (k % 11 == 7) s.ObjectOn[Moon] = 0;  // the points still need the Moon
  ClearPositions(s);
  return set;
}

std::vector<double> CaseValues(const ChartOptions& options, ChartSlot& s, int& status) {
  status = static_cast<int>(ComputeChartObjects(s, options).houses);
  std::vector<double> v(s.Position.begin(), s.Position.end());
  for (const auto* a : {&s.EclLatitude, &s.RightAscension, &s.Declination, &s.Distance}) v.insert(v.end(), a->begin(), a->end());
  return v;
}

const std::string kFixture = std::string(NV_SOURCE_DIR) + "/tests/fixtures/chart_objects_frozen.txt";

// Angles compare across 0°/360°.
double Difference(double a, double b) {
  double d = std::fabs(a - b);
  if (d > 180 && d < 540) d = std::fabs(d - 360);
  return d;
}

TEST(ChartObjectsFrozen, EveryObjectAgreesWithTheEarlierEngine) {
  if (std::getenv("NV_WRITE_FROZEN_CHARTS")) {
    std::ofstream out(kFixture);
    for (int k = 0; k < kCases; ++k) {
      ChartSlot chart;
      const ChartOptions options = PrepareCase(k, chart);
      int status = 0;
      const std::vector<double> v = CaseValues(options, chart, status);
      out << k << ' ' << status;
      char buf[40];
      for (double x : v) {
        std::snprintf(buf, sizeof buf, " %.13g", x);
        out << buf;
      }
      out << '\n';
    }
    GTEST_SKIP() << "fixture written";
  }
  std::ifstream in(kFixture);
  ASSERT_TRUE(in) << "fixture missing: " << kFixture;
  int cases = 0;
  for (std::string line; std::getline(in, line);) {
    std::istringstream row(line);
    int k = 0, expectedStatus = 0;
    row >> k >> expectedStatus;
    std::vector<double> expected(kValuesPerCase);
    for (double& x : expected) row >> x;
    ASSERT_TRUE(row) << "fixture line " << cases + 1 << " is short";
    ChartSlot chart;
    const ChartOptions options = PrepareCase(k, chart);
    int status = 0;
    const std::vector<double> got = CaseValues(options, chart, status);
    EXPECT_EQ(status, expectedStatus) << "case " << k;
    for (int i = 0; i < kValuesPerCase; ++i) {
      const auto u = static_cast<std::size_t>(i);
      EXPECT_LE(Difference(got[u], expected[u]), 1e-9)
          << "case " << k << " T " << CaseT(k) << " value " << i << ": " << got[u] << " against " << expected[u];
    }
    ++cases;
  }
  EXPECT_EQ(cases, kCases);
}

// The batch ephemeris leaves out the equatorial coordinates, and with LongitudesOnly the
// Moon's and the planets' latitudes and distances where neither the parallax nor the
// heliocentric view needs them: every other number must be the same to the bit, and what is
// left out must be left as it was (the equatorial coordinates) or marked NotComputed
// (latitudes and distances).
TEST(ChartObjectsFrozen, LesserDetailsGiveTheSamePositions) {
  for (const ChartDetail detail : {ChartDetail::PositionsOnly, ChartDetail::LongitudesOnly}) {
    for (int k = 0; k < kCases; k += 3) {
      ChartSlot full;
      ChartOptions options = PrepareCase(k, full);
      const HouseStatus fullStatus = ComputeChartObjects(full, options).houses;
      ChartSlot s;
      PrepareCase(k, s);
      s.RightAscension.fill(-7);
      s.Declination.fill(-7);
      options.detail = detail;
      const HouseStatus status = ComputeChartObjects(s, options).houses;
      const auto where = [&] { return "detail " + std::to_string(static_cast<int>(detail)) + " case " + std::to_string(k); };
      EXPECT_EQ(s.Position, full.Position) << where();
      EXPECT_EQ(s.ObjectOn, full.ObjectOn) << where();
      EXPECT_EQ(status, fullStatus) << where();
      const bool planetsBare = detail == ChartDetail::LongitudesOnly && !options.parallax && !options.heliocentric;
      for (int i = 0; i < kBodyCount; ++i) {
        const auto u = static_cast<std::size_t>(i);
        const bool bare = planetsBare && (i == Moon || (i >= Mercury && i <= Pluto)) && full.Position[u] != NotComputed;
        EXPECT_EQ(s.EclLatitude[u], bare ? NotComputed : full.EclLatitude[u]) << where() << " body " << i;
        EXPECT_EQ(s.Distance[u], bare ? NotComputed : full.Distance[u]) << where() << " body " << i;
        EXPECT_EQ(s.RightAscension[u], -7) << where() << " body " << i;
        EXPECT_EQ(s.Declination[u], -7) << where() << " body " << i;
      }
    }
  }
}

}  // namespace
}  // namespace nv
