// The precise source against swetest (the fixture of tools/make_precise_fixture.py: the same
// library, files and flags), and how it behaves where its files or its bodies give out. These
// tests need the module: without libswe-dev it is not built and they are skipped.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/calendar.h"
#include "engine/chart_objects.h"
#include "engine/chart_precise.h"
#include "precise/precise_module.h"

using nv::engine::BlackMoon, nv::engine::ChartAt, nv::engine::ChartOptions, nv::engine::ChartSlot,
      nv::engine::Chiron, nv::engine::EphemerisSource, nv::engine::GeoPlace,
      nv::engine::JulianCenturies, nv::engine::JulianDayOfCenturies, nv::engine::Jupiter,
      nv::engine::Mars, nv::engine::Mercury, nv::engine::Moon, nv::engine::Neptune,
      nv::engine::NorthNode, nv::engine::NotComputed, nv::engine::Pluto,
      nv::engine::PreciseEphemeris, nv::engine::Saturn, nv::engine::Sun, nv::engine::Uranus,
      nv::engine::Venus, nv::engine::kBodyCount, nv::engine::kObjectCount, nv::engine::kOn;

namespace nv {
namespace {

constexpr double kDegreeTolerance = 0.0001;
constexpr double kDistanceTolerance = 1e-6;  // AU

// The chart objects of the fixture's thirteen bodies, in its order.
constexpr int kFixtureObject[] = {Sun, Moon, Mercury, Venus, Mars, Jupiter, Saturn, Uranus, Neptune, Pluto,
                                  NorthNode, BlackMoon, Chiron};
constexpr int kFixtureBodies = 13;

struct Case {
  double jd = 0, latitude = 0, longitude = 0;
  bool topocentric = false;
  double body[kFixtureBodies][5] = {};  // longitude, latitude, distance, right ascension, declination
};

std::vector<Case> ReadFixture() {
  std::ifstream in(std::string(NV_SOURCE_DIR) + "/tests/fixtures/precise_reference.txt");
  std::vector<Case> cases;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] != 'C') continue;
    std::istringstream f(line.substr(1));
    Case c;
    int topo = 0;
    f >> c.jd >> c.latitude >> c.longitude >> topo;
    c.topocentric = topo != 0;
    for (auto& b : c.body)
      for (double& v : b) f >> v;
    if (f) cases.push_back(c);
  }
  return cases;
}

double AngleGap(double a, double b) { return std::fabs(std::remainder(a - b, 360.0)); }

const PreciseEphemeris* ModuleOrNull() { return plat::PreciseEphemerisOnce().ephemeris; }

#define REQUIRE_MODULE()                                                                             \
  if (!ModuleOrNull()) GTEST_SKIP() << "the precise module is not built or cannot load: "             \
                                    << plat::PreciseEphemerisOnce().error

ChartOptions PreciseOptions(bool topocentric) {
  ChartOptions o;
  o.source = EphemerisSource::Precise;
  o.precise = ModuleOrNull();
  o.parallax = topocentric;
  return o;
}

std::array<std::uint8_t, kObjectCount> AllObjects() {
  std::array<std::uint8_t, kObjectCount> on{};
  on.fill(kOn);
  return on;
}

double CenturiesOfJulianDay(double jd) { return (jd - 2415020.0) / 36525.0; }

TEST(PreciseReference, EveryBodyOfThreeHundredMomentsAndPlacesAgreesWithSwetest) {
  REQUIRE_MODULE();
  const std::vector<Case> cases = ReadFixture();
  ASSERT_EQ(cases.size(), 300u);
  double worstAngle = 0, worstDistance = 0;
  for (const Case& c : cases) {
    const double T = CenturiesOfJulianDay(c.jd);
    ASSERT_NEAR(JulianDayOfCenturies(T), c.jd, 1e-6);
    const ChartSlot s = ChartAt(T, GeoPlace{c.latitude, c.longitude}, AllObjects(), PreciseOptions(c.topocentric));
    for (int b = 0; b < kFixtureBodies; ++b) {
      const auto o = static_cast<std::size_t>(kFixtureObject[b]);
      const double* ref = c.body[b];
      SCOPED_TRACE("JD " + std::to_string(c.jd) + " object " + std::to_string(o));
      ASSERT_NE(s.Position[o], NotComputed);
      const double gap = AngleGap(s.Position[o], ref[0]);
      EXPECT_LT(gap, kDegreeTolerance);
      worstAngle = std::max(worstAngle, gap);
      if (o >= kBodyCount) continue;  // the lunar points and Chiron have their longitude only
      const double gaps[] = {std::fabs(s.EclLatitude[o] - ref[1]), AngleGap(s.RightAscension[o], ref[3]),
                             std::fabs(s.Declination[o] - ref[4])};
      for (double g : gaps) {
        EXPECT_LT(g, kDegreeTolerance);
        worstAngle = std::max(worstAngle, g);
      }
      const double distanceGap = std::fabs(s.Distance[o] - ref[2]);
      EXPECT_LT(distanceGap, kDistanceTolerance);
      worstDistance = std::max(worstDistance, distanceGap);
    }
  }
  std::printf("largest gap to swetest: %.2e degrees, %.2e AU\n", worstAngle, worstDistance);
}

TEST(PreciseReference, MissingFilesAreNamedAndGiveNoEphemeris) {
  REQUIRE_MODULE();
  const plat::PreciseModuleLoad load = plat::OpenPreciseEphemeris("/nonexistent/ephemeris");
  EXPECT_EQ(load.ephemeris, nullptr);
  EXPECT_NE(load.error.find("sepl_18.se1"), std::string::npos) << load.error;
}

TEST(PreciseReference, OutsideTheFilesTheAnalyticModeKeepsThePlanets) {
  REQUIRE_MODULE();
  // 1650, before the files: the library's analytic theory, within a few hundredths of a degree
  // of the program's own theory for the Sun; Chiron has no position there and is left out.
  const double T = JulianCenturies(1650, 6, 1, 12.0);
  const GeoPlace place{55.75, 37.6};
  const ChartSlot precise = ChartAt(T, place, AllObjects(), PreciseOptions(false));
  const ChartSlot theory = ChartAt(T, place, AllObjects(), ChartOptions{});
  for (int o = Sun; o <= Pluto; ++o) ASSERT_NE(precise.Position[static_cast<std::size_t>(o)], NotComputed) << o;
  EXPECT_LT(AngleGap(precise.Position[Sun], theory.Position[Sun]), 0.05);
  EXPECT_EQ(precise.Position[Chiron], NotComputed);
}

TEST(PreciseReference, ThreadsComputeWhatOneThreadComputes) {
  REQUIRE_MODULE();
  // The batch computes its rows on several cores; the library's state is each thread's own.
  const std::vector<Case> cases = ReadFixture();
  ASSERT_GE(cases.size(), 8u);
  auto chartOf = [&](const Case& c) {
    return ChartAt(CenturiesOfJulianDay(c.jd), GeoPlace{c.latitude, c.longitude}, AllObjects(), PreciseOptions(c.topocentric));
  };
  std::vector<ChartSlot> alone, together(8);
  for (std::size_t k = 0; k < 8; ++k) alone.push_back(chartOf(cases[k]));
  std::vector<std::thread> threads;
  for (std::size_t k = 0; k < 8; ++k) threads.emplace_back([&, k] { together[k] = chartOf(cases[k]); });
  for (std::thread& t : threads) t.join();
  for (std::size_t k = 0; k < 8; ++k) EXPECT_EQ(together[k].Position, alone[k].Position) << k;
}

}  // namespace
}  // namespace nv
