// Planetary hours and lunar days: the rulers by weekday and Chaldean order, unequal hours, the
// weekday of places east and west, a moment just before sunrise, bodies that do not rise or
// set, a day near the polar circle with a night of 20 minutes; the lunar days between two new
// moons, a moment at a new moon, the mansions.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/angles.h"
#include "engine/calendar.h"
#include "engine/chart_slot.h"
#include "engine/object_at.h"
#include "settings/settings.h"
#include "techniques/lunar_days.h"
#include "techniques/new_moon.h"
#include "techniques/planetary_hours.h"
#include "techniques/rise_set.h"

using nv::engine::ChartOptions, nv::engine::EclipticPosition, nv::engine::EclipticToEquatorial,
      nv::engine::Equatorial, nv::engine::GeoPlace, nv::engine::JulianCenturies,
      nv::engine::Jupiter, nv::engine::Mercury, nv::engine::Moon, nv::engine::ObjectPositionAt,
      nv::engine::OneDay, nv::engine::OneMinute, nv::engine::Sun, nv::engine::Venus;

namespace nv::techniques {
namespace {

const ChartOptions kOptions{};  // the settings of a fresh start

constexpr double kSecond = OneDay / 86400;

// Local mean noon of a date at a longitude, as T.
double LocalNoon(int y, int m, int d, double longitude) { return JulianCenturies(y, m, d, 12 - longitude / 15); }

struct WeekdayCase {
  const char* place;
  double latitude, longitude;
  int weekday;  // of 2026-12-24 (a Thursday) at local noon
};
const WeekdayCase kWeekdayCases[] = {
    {"Moscow", 55.75, 37.6, 4}, {"Los Angeles", 34.05, -118.25, 4}, {"Tokyo", 35.7, 139.7, 4},
    {"Auckland", -36.85, 174.76, 4}, {"Honolulu", 21.3, -157.86, 4}, {"Greenwich", 51.48, 0, 4},
};

TEST(PlanetaryHours, DayRulerAndChaldeanOrderAtPlacesEastAndWest) {
  for (const WeekdayCase& c : kWeekdayCases) {
    SCOPED_TRACE(c.place);
    const PlanetaryHourTable t = ComputePlanetaryHours(LocalNoon(2026, 12, 24, c.longitude), c.latitude, c.longitude, kOptions);
    ASSERT_EQ(t.status, RiseSetStatus::Ok);
    EXPECT_EQ(t.weekday, c.weekday);
    EXPECT_EQ(t.hours[0].ruler, Jupiter);  // Thursday
    // Each hour's ruler follows the Chaldean order: Saturn, Jupiter, Mars, Sun, Venus, Mercury, Moon.
    for (int n = 1; n < kPlanetaryHours; ++n) {
      const int prev = t.hours[static_cast<std::size_t>(n - 1)].ruler;
      int at = 0;
      while (kChaldeanOrder[static_cast<std::size_t>(at)] != prev) ++at;
      EXPECT_EQ(t.hours[static_cast<std::size_t>(n)].ruler, kChaldeanOrder[static_cast<std::size_t>((at + 1) % 7)]) << n;
    }
    // After 24 hours the next day's ruler: Friday's Venus.
    int at = 0;
    while (kChaldeanOrder[static_cast<std::size_t>(at)] != t.hours[23].ruler) ++at;
    EXPECT_EQ(kChaldeanOrder[static_cast<std::size_t>((at + 1) % 7)], Venus);
    // The noon lies in a day hour.
    EXPECT_GE(t.current, 1);
    EXPECT_LE(t.current, 12);
  }
}

TEST(PlanetaryHours, HoursAreUnequalTwelfthsOfDayAndNight) {
  // Moscow at midsummer: long day hours, short night hours.
  const PlanetaryHourTable t = ComputePlanetaryHours(LocalNoon(2026, 6, 21, 37.6), 55.75, 37.6, kOptions);
  ASSERT_EQ(t.status, RiseSetStatus::Ok);
  const double day = (t.sunset - t.sunrise) / 12, night = (t.nextSunrise - t.sunset) / 12;
  EXPECT_GT(day, 1.5 * night);
  EXPECT_NEAR(t.hours[0].start, t.sunrise, kSecond);
  EXPECT_NEAR(t.hours[12].start, t.sunset, kSecond);
  for (int n = 1; n < kPlanetaryHours; ++n)
    EXPECT_NEAR(t.hours[static_cast<std::size_t>(n)].start - t.hours[static_cast<std::size_t>(n - 1)].start,
                n == 12 ? day : (n < 12 ? day : night), kSecond)
        << n;
  EXPECT_NEAR(t.nextSunrise - t.sunrise, OneDay, 5 * OneMinute);
}

TEST(PlanetaryHours, AMomentBeforeSunriseBelongsToThePreviousDay) {
  const double lon = 37.6, lat = 55.75;
  const PlanetaryHourTable noon = ComputePlanetaryHours(LocalNoon(2026, 12, 24, lon), lat, lon, kOptions);
  ASSERT_EQ(noon.status, RiseSetStatus::Ok);
  const PlanetaryHourTable before = ComputePlanetaryHours(noon.sunrise - 10 * OneMinute, lat, lon, kOptions);
  ASSERT_EQ(before.status, RiseSetStatus::Ok);
  EXPECT_EQ(before.weekday, 3);  // Wednesday's night
  EXPECT_EQ(before.hours[0].ruler, Mercury);
  EXPECT_GE(before.current, 13);
  EXPECT_NEAR(before.nextSunrise, noon.sunrise, OneMinute);
}

struct PolarCase {
  int month;
  RiseSetStatus sun;
};
TEST(PlanetaryHours, NoHoursWhereTheSunDoesNotRiseOrSet) {
  for (const PolarCase c : {PolarCase{12, RiseSetStatus::NeverRises}, PolarCase{6, RiseSetStatus::NeverSets}}) {
    for (double lat : {75.0, -75.0}) {
      const RiseSetStatus expected = lat > 0 ? c.sun : (c.sun == RiseSetStatus::NeverRises ? RiseSetStatus::NeverSets : RiseSetStatus::NeverRises);
      const double T = JulianCenturies(2026, c.month, 21, 12);
      EXPECT_EQ(RiseSet(T, lat, 20, Sun, kOptions).status, expected) << c.month << " " << lat;
      const PlanetaryHourTable t = ComputePlanetaryHours(T, lat, 20, kOptions);
      EXPECT_EQ(t.status, expected);
      EXPECT_EQ(t.current, 0);
    }
  }
  // At the pole itself the horizon formula divides by zero: still an answer, never a time.
  EXPECT_EQ(RiseSet(JulianCenturies(2026, 12, 21, 12), 90, 0, Sun, kOptions).status, RiseSetStatus::NeverRises);
}

// The altitude of the Sun's centre (degrees) at moment T at a place, from the Greenwich mean
// sidereal time of the IAU 1982 expression: a check on the crossings independent of their search.
double SunAltitude(double T, double latitude, double longitude) {
  const EclipticPosition p = ObjectPositionAt(T, GeoPlace{}, Sun, kOptions);
  const Equatorial eq = EclipticToEquatorial(p.longitude, p.latitude, T);
  const double jd = 2415020.0 + T * 36525.0;
  const double lst = 280.46061837 + 360.98564736629 * (jd - 2451545.0) + longitude;
  const double rad = 3.14159265358979323846 / 180;
  return std::asin(std::sin(latitude * rad) * std::sin(eq.declination * rad) +
                   std::cos(latitude * rad) * std::cos(eq.declination * rad) * std::cos((lst - eq.rightAscension) * rad)) /
         rad;
}

// Near the polar circle a day can have a sunrise, a sunset and a next sunrise 20 minutes after
// it while the day after has no sunset: the hours need only the three (once the next day's
// missing sunset refused Tromsø on 21 May 2026). Each event found is a real crossing of the
// horizon, and the table is refused only where one of them does not exist.
TEST(PlanetaryHours, TheHoursNeedOnlyTheirThreeEvents) {
  struct Case {
    const char* place;
    double T, latitude, longitude;
    RiseSetStatus status;
    double sunrise, sunset, nextSunrise;  // published figures (UT), within a minute and a half
  };
  const double kTromsoLat = 69 + 39 / 60.0, kTromsoLon = 18 + 57 / 60.0;
  const Case cases[] = {
      {"Tromsø, 21 May", JulianCenturies(2026, 5, 21, 12), kTromsoLat, kTromsoLon, RiseSetStatus::Ok,
       JulianCenturies(2026, 5, 20, 23 + 15 / 60.0 + 30 / 3600.0), JulianCenturies(2026, 5, 21, 22 + 30 / 60.0 + 23 / 3600.0),
       JulianCenturies(2026, 5, 21, 22 + 50 / 60.0 + 30 / 3600.0)},
      {"Tromsø, 20 May", JulianCenturies(2026, 5, 20, 12), kTromsoLat, kTromsoLon, RiseSetStatus::Ok, 0, 0, 0},
      {"Tromsø, 1 June", JulianCenturies(2026, 6, 1, 12), kTromsoLat, kTromsoLon, RiseSetStatus::NeverSets, 0, 0, 0},
      {"Tromsø, 15 December", JulianCenturies(2026, 12, 15, 12), kTromsoLat, kTromsoLon, RiseSetStatus::NeverRises, 0, 0, 0},
      {"Moscow, 21 June", LocalNoon(2026, 6, 21, 37.6), 55.75, 37.6, RiseSetStatus::Ok, 0, 0, 0},
      {"Ushuaia, 21 December", LocalNoon(2026, 12, 21, -68.3), -54.8, -68.3, RiseSetStatus::Ok, 0, 0, 0},
  };
  constexpr double kFigures = 1.5 * OneMinute, kOnTheHorizon = 1.0 / 60;  // one minute of arc
  for (const Case& c : cases) {
    SCOPED_TRACE(c.place);
    const PlanetaryHourTable t = ComputePlanetaryHours(c.T, c.latitude, c.longitude, kOptions);
    ASSERT_EQ(t.status, c.status);
    if (c.status != RiseSetStatus::Ok) {
      EXPECT_EQ(t.current, 0);
      continue;
    }
    EXPECT_LE(t.sunrise, c.T);
    EXPECT_LT(t.sunrise, t.sunset);
    EXPECT_LT(t.sunset, t.nextSunrise);
    EXPECT_LT(c.T, t.nextSunrise);
    EXPECT_GE(t.current, 1);
    for (double event : {t.sunrise, t.sunset, t.nextSunrise})
      EXPECT_NEAR(SunAltitude(event, c.latitude, c.longitude), 0, kOnTheHorizon) << event;
    // Rising and setting, not the same crossing twice: the Sun climbs after a sunrise.
    EXPECT_GT(SunAltitude(t.sunrise + 10 * OneMinute, c.latitude, c.longitude), SunAltitude(t.sunrise, c.latitude, c.longitude));
    EXPECT_LT(SunAltitude(t.sunset + 5 * OneMinute, c.latitude, c.longitude), SunAltitude(t.sunset, c.latitude, c.longitude));
    if (c.sunrise != 0) {
      EXPECT_NEAR(t.sunrise, c.sunrise, kFigures);
      EXPECT_NEAR(t.sunset, c.sunset, kFigures);
      EXPECT_NEAR(t.nextSunrise, c.nextSunrise, kFigures);
    }
  }
}

TEST(LunarDays, DaysRunFromNewMoonToNewMoonAtMoonrises) {
  const double lat = 55.75, lon = 37.6;
  const double T = JulianCenturies(2026, 12, 24, 12);
  const LunarDayTable t = ComputeLunarDays(T, lat, lon, kOptions);
  ASSERT_EQ(t.status, RiseSetStatus::Ok);
  ASSERT_TRUE(t.bracketed);
  EXPECT_LE(t.newMoon, T);
  EXPECT_LT(T, t.nextNewMoon);
  EXPECT_NEAR((t.nextNewMoon - t.newMoon) / OneDay, 29.53, 0.5);
  ASSERT_GE(t.days.size(), 29u);
  ASSERT_LE(t.days.size(), 31u);
  EXPECT_EQ(t.days.front().start, t.newMoon);
  EXPECT_EQ(t.days.back().end, t.nextNewMoon);
  for (std::size_t d = 0; d < t.days.size(); ++d) {
    EXPECT_EQ(t.days[d].number, static_cast<int>(d) + 1);
    if (d > 0) {
      EXPECT_EQ(t.days[d].start, t.days[d - 1].end);
    }
    if (d > 0 && d + 1 < t.days.size()) {
      // A moonrise: the next RiseSet a little later finds the same rising.
      const RiseSetResult r = RiseSet(t.days[d].end + OneDay / 24, lat, lon, Moon, kOptions);
      EXPECT_NEAR(r.rise, t.days[d].end, OneMinute) << d;
      EXPECT_NEAR((t.days[d].end - t.days[d].start) / OneDay, 1.03, 0.25) << d;
    }
  }
  ASSERT_GE(t.current, 1);
  const LunarDay& now = t.days[static_cast<std::size_t>(t.current - 1)];
  EXPECT_LE(now.start, T);
  EXPECT_LT(T, now.end);
}

// The new moon that the table of moment N itself finds at N: the formula's secular terms take
// the moment asked for, so the new moon found from another moment differs by a trifle.
double SelfConsistentNewMoon(double T) {
  double N = NewMoonNear(T, 0);
  for (int pass = 0; pass < 5; ++pass) {
    double nearest = N;
    for (int s = -1; s <= 1; ++s)
      if (std::abs(NewMoonNear(N, s) - N) < OneDay) nearest = NewMoonNear(N, s);
    N = nearest;
  }
  return N;
}

TEST(LunarDays, AMomentAtANewMoonIsInDayOne) {
  const double N = SelfConsistentNewMoon(JulianCenturies(2026, 12, 1, 0));
  const LunarDayTable t = ComputeLunarDays(N, 40, -74, kOptions);
  ASSERT_EQ(t.status, RiseSetStatus::Ok);
  EXPECT_EQ(t.newMoon, N);
  EXPECT_EQ(t.current, 1);
}

TEST(LunarDays, ARefusalWhereTheMoonDoesNotRise) {
  // Near the major lunar standstill of 2025 the Moon stays below the horizon for a day or two
  // each month at 70°.
  bool refused = false;
  for (int day = 1; day <= 28 && !refused; ++day) {
    const LunarDayTable t = ComputeLunarDays(JulianCenturies(2025, 1, day, 12), 70, 20, kOptions);
    if (t.status != RiseSetStatus::Ok) {
      refused = true;
      EXPECT_TRUE(t.days.empty());
      EXPECT_EQ(t.current, 0);
    }
  }
  EXPECT_TRUE(refused);
}

TEST(LunarDays, Mansions) {
  struct {
    double longitude;
    int mansion;
  } const cases[] = {{0, 1}, {12.857, 1}, {12.858, 2}, {180, 15}, {359, 28}, {359.9999999, 28}, {360, 1}, {-1, 28}};
  for (const auto& c : cases) EXPECT_EQ(LunarMansion(c.longitude), c.mansion) << c.longitude;
}

TEST(NewMoon, ShiftsStepThroughLunations) {
  const double T = JulianCenturies(2026, 12, 24, 0);
  const double before = NewMoonNear(T, -1), after = NewMoonNear(T, 0), next = NewMoonNear(T, 1);
  EXPECT_NEAR((after - before) / OneDay, 29.53, 0.4);
  EXPECT_NEAR((next - after) / OneDay, 29.53, 0.4);
  // Known new moons (UT): 2000-01-06 18:14, 2017-08-21 18:30 (a total solar eclipse) and
  // 2024-04-08 18:21 — within the formula's few minutes and ΔT.
  struct {
    int y, m, d;
    double h;
  } const known[] = {{2000, 1, 6, 18 + 14 / 60.0}, {2017, 8, 21, 18 + 30 / 60.0}, {2024, 4, 8, 18 + 21 / 60.0}};
  for (const auto& k : known) {
    const double ref = JulianCenturies(k.y, k.m, k.d, k.h);
    EXPECT_NEAR(NewMoonNear(ref - 3 * OneDay, 0), ref, 4 * OneMinute) << k.y;
  }
}

}  // namespace
}  // namespace nv::techniques
