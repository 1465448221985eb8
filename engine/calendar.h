// The time unit T (Julian centuries of 36525 days since JD 2415020.0, Greenwich time) and
// the conversions between calendar dates with decimal hours and T.
#pragma once

namespace nv::engine {

inline constexpr double OneDay = 1.0 / 36525.0;
inline constexpr double OneMinute = OneDay / 1440.0;
inline constexpr double YearDays = 365.256;  // the year of every age key

// T of a date in the historical numbering of years (no year 0) and Greenwich decimal hours;
// dates before 1582 October 15 are Julian, later ones Gregorian. The Julian Day of the date by
// the usual calendar algorithm (Meeus), from 4712 BC on; T = (JD − 2415020.0) / 36525.
double JulianCenturies(int year, int month, int day, double hours);

struct CalendarMoment {
  int year = 1900, month = 1, day = 1;
  double hours = 0;
};
// The date (historical numbering) and Greenwich hours of a moment T, exactly as the arithmetic
// gives them (a moment typed as 21:43:24 may come back a hair short, by up to about 1e-4 s).
CalendarMoment CalendarFromCenturies(double T);
void CalendarFromCenturies(double T, int& year, int& month, int& day, double& hours);

// How far from a whole second the hours of CalendarFromCenturies may stray through the two
// conversions: a double carries a Julian Day to about 1e-4 s over years -4712 .. 9999.
inline constexpr double kSecondSnap = 1.0e-3;  // seconds

// The calendar fields of a moment: the date and Greenwich hours of T, with the hours taken to
// the whole second when they lie within kSecondSnap of one (the carry of 24:00:00 goes into the
// next day), and otherwise as computed. So a moment typed to the second reads back as that
// second, and a computed moment keeps its fraction. Every reader of a chart's date and time
// goes through this.
CalendarMoment CalendarFields(double T);

}  // namespace nv::engine
