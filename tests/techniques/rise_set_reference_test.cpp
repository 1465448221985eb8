// Sunrises, sunsets, moonrises and new moons against an independent ephemeris (the fixture of
// tools/make_rise_set_fixture.py: 50 places up to 65° of latitude, 1900..2100). Both put the
// centre of the disc on the true horizon, the Moon's seen from the place. What is left is the
// theory's own error: the short series of the Sun and the Moon and the two passes (a fraction
// of a minute an hour after the rising), and for the new moon the short periodic series and
// the ΔT the formula leaves out (about a minute now, two or three by 2100).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/calendar.h"
#include "engine/chart_slot.h"
#include "techniques/new_moon.h"
#include "techniques/rise_set.h"

using nv::engine::ChartOptions, nv::engine::Moon, nv::engine::OneDay, nv::engine::OneMinute,
      nv::engine::Sun;

using namespace nv;
using namespace nv::techniques;

namespace {

const ChartOptions kOptions{};  // the settings of a fresh start

struct Case {
  double start, latitude, longitude, sunrise, sunset, moonrise, newMoon;  // moonrise < 0: none
};

constexpr double kJD0 = 2415020.0;
double FromJD(double jd) { return (jd - kJD0) / 36525.0; }
double Minutes(double dT) { return dT / OneMinute; }

std::vector<Case> ReadCases() {
  std::ifstream in(std::string(NV_SOURCE_DIR) + "/tests/fixtures/rise_set_reference.txt");
  std::vector<Case> cases;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] != 'R') continue;
    std::istringstream s(line.substr(1));
    Case c{};
    std::string moon;
    s >> c.start >> c.latitude >> c.longitude >> c.sunrise >> c.sunset >> moon >> c.newMoon;
    c.moonrise = moon == "-" ? -1 : std::stod(moon);
    cases.push_back(c);
  }
  return cases;
}

struct Largest {
  double minutes = 0;
  double latitude = 0, jd = 0;
  void Note(double d, const Case& c, double jd0) {
    if (std::abs(d) > std::abs(minutes)) *this = {d, c.latitude, jd0};
  }
};

}  // namespace

TEST(RiseSetReference, SunriseSunsetMoonriseAndNewMoonAgreeWithinTheTheorysError) {
  const std::vector<Case> cases = ReadCases();
  ASSERT_EQ(cases.size(), 50u);
  Largest rise, set, moon, newMoon;
  for (const Case& c : cases) {
    // The rising an hour before the moment is the last one at or before it.
    const RiseSetResult sun = RiseSet(FromJD(c.sunrise) + OneDay / 24, c.latitude, c.longitude, Sun, kOptions);
    ASSERT_EQ(sun.status, RiseSetStatus::Ok) << c.start;
    rise.Note(Minutes(sun.rise - FromJD(c.sunrise)), c, c.sunrise);
    set.Note(Minutes(sun.set - FromJD(c.sunset)), c, c.sunset);
    if (c.moonrise > 0) {
      const RiseSetResult m = RiseSet(FromJD(c.moonrise) + OneDay / 24, c.latitude, c.longitude, Moon, kOptions);
      if (m.status == RiseSetStatus::Ok) moon.Note(Minutes(m.rise - FromJD(c.moonrise)), c, c.moonrise);
    }
    double nearest = 1e9;
    for (int shift = -1; shift <= 1; ++shift) {
      const double d = Minutes(NewMoonNear(FromJD(c.newMoon), shift) - FromJD(c.newMoon));
      if (std::abs(d) < std::abs(nearest)) nearest = d;
    }
    newMoon.Note(nearest, c, c.newMoon);
  }
  std::printf("largest differences (minutes): sunrise %.2f (lat %.1f, JD %.1f), sunset %.2f (lat %.1f, JD %.1f), "
              "moonrise %.2f (lat %.1f, JD %.1f), new moon %.2f (JD %.1f)\n",
              rise.minutes, rise.latitude, rise.jd, set.minutes, set.latitude, set.jd, moon.minutes, moon.latitude,
              moon.jd, newMoon.minutes, newMoon.jd);
  EXPECT_LT(std::abs(rise.minutes), 0.5);
  EXPECT_LT(std::abs(set.minutes), 0.5);
  EXPECT_LT(std::abs(moon.minutes), 1.0);
  EXPECT_LT(std::abs(newMoon.minutes), 4.0);
}
