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
// The date (historical numbering) and Greenwich hours of a moment T.
CalendarMoment CalendarFromCenturies(double T);
void CalendarFromCenturies(double T, int& year, int& month, int& day, double& hours);

}  // namespace nv::engine
