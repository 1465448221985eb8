// Calendar dates to T and back: the reference moments, the Gregorian reform, the years around 0.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "engine/calendar.h"

using nv::engine::CalendarFields, nv::engine::CalendarFromCenturies, nv::engine::CalendarMoment, nv::engine::JulianCenturies,
      nv::engine::kSecondSnap, nv::engine::OneDay, nv::engine::OneMinute;

namespace nv {
namespace {

// Checks the conversion between calendar dates and T, which counts Julian centuries of 36525 days
// from Julian Day 2415020.0. Known moments are converted forward and compared as Julian Days; the
// inverse then starts from Julian Days and must give the dates back. A grid of dates finally goes
// through both directions. Years use the historical numbering, in which −1 is followed by 1.
constexpr double kJulianDayOfT0 = 2415020.0;
// T = 1 gives 36525 + 2415020 = 2451545, which is 2000 January 1 at noon.
double JulianDay(double T) { return T * 36525.0 + kJulianDayOfT0; }

struct Moment {
  int year, month, day;
  double hours;
  double julianDay;
};

TEST(JulianCenturies, ReferenceMoments) {
  // Julian Days begin at noon, so a date at 0 h ends in .5. Day 0 of January 1900 means 1899
  // December 31. In the 1957 case 19.44 h is 0.81 of a day, which is 0.31 past noon.
  const Moment cases[] = {
      {1900, 1, 0, 12, 2415020.0},      // T = 0
      {2000, 1, 1, 12, 2451545.0},      // T = 1
      {1957, 10, 4, 19.44, 2436116.31}, // a Gregorian date
      {333, 1, 27, 12, 1842713.0},      // a Julian date
      {1582, 10, 15, 0, 2299160.5},     // the first Gregorian day already corrected
      {1582, 10, 4, 12, 2299160.0},     // the last Julian day
      {1582, 10, 14, 23, 2299170.0 + 11.0 / 24},  // in the gap: still Julian
      {-1, 1, 1, 0, 1721057.5},         // year −1 is the astronomical year 0
      {-4713, 1, 1, 12, 0.0},           // the origin of the Julian Day
      {1600, 2, 29, 0, 2305506.5},      // a Gregorian leap day
  };
  for (const auto& c : cases)
    EXPECT_NEAR(JulianDay(JulianCenturies(c.year, c.month, c.day, c.hours)), c.julianDay, 1e-6)
        << c.year << "-" << c.month << "-" << c.day;
  EXPECT_EQ(JulianCenturies(1900, 1, 0, 12), 0.0);
  EXPECT_EQ(JulianCenturies(2000, 1, 1, 12), 1.0);
}

TEST(JulianCenturies, YearZeroIsTakenAsAstronomicalZero) {
  EXPECT_EQ(JulianCenturies(0, 6, 1, 0), JulianCenturies(-1, 6, 1, 0));
}

TEST(CalendarFromCenturies, InvertsTheReferenceMoments) {
  const Moment cases[] = {
      {1900, 1, 1, 0, 2415020.5},
      {2000, 1, 1, 12, 2451545.0},
      {1582, 10, 15, 0, 2299160.5},
      {1582, 10, 4, 12, 2299160.0},
      {-1, 1, 1, 0, 1721057.5},
      {-4713, 1, 1, 12, 0.0},
  };
  for (const auto& c : cases) {
    CalendarMoment m = CalendarFromCenturies((c.julianDay - kJulianDayOfT0) / 36525.0);
    EXPECT_EQ(m.year, c.year) << c.julianDay;
    EXPECT_EQ(m.month, c.month) << c.julianDay;
    EXPECT_EQ(m.day, c.day) << c.julianDay;
    EXPECT_NEAR(m.hours, c.hours, 1e-6) << c.julianDay;
  }
  // T = 0 falls at noon, so half a day later is midnight: the inverse must name January 1 at 0 h,
  // not day 0 at 24 h.
  CalendarMoment m = CalendarFromCenturies(0.5 / 36525.0);
  EXPECT_EQ(m.year, 1900);
  EXPECT_EQ(m.month, 1);
  EXPECT_EQ(m.day, 1);
  EXPECT_NEAR(m.hours, 0.0, 1e-6);
}

TEST(CalendarFromCenturies, YearsAroundZeroComeBackInTheHistoricalNumbering) {
  EXPECT_EQ(CalendarFromCenturies(JulianCenturies(-1, 3, 1, 6)).year, -1);
  EXPECT_EQ(CalendarFromCenturies(JulianCenturies(0, 3, 1, 6)).year, -1);
  EXPECT_EQ(CalendarFromCenturies(JulianCenturies(1, 3, 1, 6)).year, 1);
  // The last hour of a year must not spill into the next one.
  EXPECT_EQ(CalendarFromCenturies(JulianCenturies(-2, 12, 31, 23)).year, -2);
}

TEST(CalendarFromCenturies, RoundTripsEveryDateOfTheEntryRange) {
  // February stops at 28 so that the day exists in every year.
  const int kMonthDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  for (int year = -3000; year <= 3000; year += 7) {
    if (year == 0) continue;
    for (int month = 1; month <= 12; ++month) {
      for (int day : {1, 15, kMonthDays[month - 1]}) {
        if (year == 1582 && month == 10 && day > 4 && day < 15) continue;  // the dropped days
        // March 15 gets 108 % 24 + 0.25 = 12.25 h. The quarter hour keeps the moment off midnight,
        // where rounding could tip it into the neighbouring day.
        double hours = (day * 7 + month) % 24 + 0.25;
        CalendarMoment m = CalendarFromCenturies(JulianCenturies(year, month, day, hours));
        ASSERT_EQ(m.year, year);
        ASSERT_EQ(m.month, month) << year;
        ASSERT_EQ(m.day, day) << year << "-" << month;
        ASSERT_NEAR(m.hours, hours, 1e-6);
      }
    }
  }
}

TEST(CalendarFromCenturies, OneDayAndOneMinute) {
  EXPECT_NEAR(OneDay, 2.737850787e-05, 1e-14);
  EXPECT_NEAR(OneMinute, 1.90128526875e-08, 1e-18);
  // 2024 is a leap year, so one day after February 28 is still February.
  CalendarMoment m = CalendarFromCenturies(JulianCenturies(2024, 2, 28, 23.5) + OneDay);
  EXPECT_EQ(m.month, 2);
  EXPECT_EQ(m.day, 29);
  EXPECT_NEAR(m.hours, 23.5, 1e-6);
}

// A moment typed to the second: its date and its time of day in whole seconds.
struct TypedMoment {
  int year, month, day;
  int seconds;  // 0 .. 86399
};
double HoursOf(int seconds) { return seconds / 3600.0; }

void ExpectReadsBack(const TypedMoment& c) {
  const CalendarMoment m = CalendarFields(JulianCenturies(c.year, c.month, c.day, HoursOf(c.seconds)));
  EXPECT_EQ(m.year, c.year) << c.year << "-" << c.month << "-" << c.day << " " << c.seconds;
  EXPECT_EQ(m.month, c.month) << c.year << "-" << c.month << "-" << c.day << " " << c.seconds;
  EXPECT_EQ(m.day, c.day) << c.year << "-" << c.month << "-" << c.day << " " << c.seconds;
  EXPECT_EQ(m.hours, HoursOf(c.seconds)) << c.year << "-" << c.month << "-" << c.day << " " << c.seconds;
}

TEST(CalendarFields, AMomentTypedToTheSecondReadsBackAsThatSecond) {
  const TypedMoment cases[] = {
      {1973, 3, 12, 21 * 3600 + 43 * 60 + 24},
      {1999, 12, 31, 86399},           // 23:59:59 must not carry into the next year
      {2000, 1, 1, 0},                 // midnight must not fall back to the day before
      {2024, 2, 29, 86399},            // a leap day
      {1900, 2, 28, 86399},            // 1900 is no Gregorian leap year
      {1600, 2, 29, 12 * 3600 + 1},
      {1582, 10, 4, 86399},            // the last Julian day
      {1582, 10, 15, 0},               // the first Gregorian day
      {1500, 2, 29, 7 * 3600 + 7},     // a Julian leap day of a century year
      {-1, 12, 31, 86399},             // the year before 1 AD
      {-1, 1, 1, 0},
      {-44, 3, 15, 11 * 3600 + 59 * 60 + 59},
      {-4712, 1, 1, 12 * 3600},        // the origin of the Julian Day
      {9999, 12, 31, 86399},
  };
  for (const auto& c : cases) ExpectReadsBack(c);
}

TEST(CalendarFields, EverySecondOfADayAndManyDaysOverTheYearsReadBack) {
  for (int s = 0; s < 86400; ++s) ExpectReadsBack({1973, 3, 12, s});
  // A spread of seconds on dates from −4712 to 9999 (no year 0).
  std::uint32_t state = 12345;
  auto next = [&state] { return state = state * 1664525u + 1013904223u; };
  for (int i = 0; i < 20000; ++i) {
    int year = static_cast<int>(next() % 14712) - 4712;
    if (year >= 0) ++year;
    const int month = static_cast<int>(next() % 12) + 1;
    const int day = static_cast<int>(next() % 28) + 1;
    const int seconds = static_cast<int>(next() % 86400);
    if (year == 1582 && month == 10 && day > 4 && day < 15) continue;  // the dropped days
    ExpectReadsBack({year, month, day, seconds});
    // The raw conversion strays from the typed second by far less than the snap.
    const CalendarMoment raw = CalendarFromCenturies(JulianCenturies(year, month, day, HoursOf(seconds)));
    if (raw.day == day) {
      ASSERT_LT(std::fabs(raw.hours * 3600.0 - seconds), kSecondSnap / 4) << year;
    }
  }
}

TEST(CalendarFields, AComputedMomentKeepsItsFractionOfASecond) {
  const double cases[] = {0.4, 0.5, 0.9, 0.01, 0.99};  // seconds past 14:10:55
  for (double fraction : cases) {
    const double hours = 14 + 10 / 60.0 + (55 + fraction) / 3600.0;
    const CalendarMoment m = CalendarFields(JulianCenturies(2015, 9, 15, hours));
    EXPECT_EQ(m.day, 15);
    EXPECT_NEAR(m.hours * 3600.0, hours * 3600.0, 2e-4) << fraction;
  }
  // The last fraction of a day stays in its day unless it lies within the snap of midnight.
  const CalendarMoment late = CalendarFields(JulianCenturies(2015, 9, 15, 24 - 0.3 / 3600.0));
  EXPECT_EQ(late.day, 15);
  EXPECT_NEAR(late.hours * 3600.0, 86399.7, 2e-4);
  const CalendarMoment midnight = CalendarFields(JulianCenturies(2015, 9, 15, 24 - 0.0002 / 3600.0));
  EXPECT_EQ(midnight.day, 16);
  EXPECT_EQ(midnight.hours, 0.0);
}

}  // namespace
}  // namespace nv
