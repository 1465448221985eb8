// Calendar dates to T and back: the classic Julian Day computation with the Gregorian reform.
#include "engine/calendar.h"

#include <cmath>

#include "engine/real6.h"

namespace nv::engine {

namespace {
constexpr double kGregorianStart = 1582.1015;  // 1582 October 15 as year + month/100 + day/10000
}  // namespace

double JulianCenturies(int year, int month, int day, double hours) {
  if (year < 0) year += 1;  // historical to astronomical numbering
  // The comparison number is held as a 6-byte real, so 1582 Oct 15 0h already counts as Gregorian.
  // That rounding moves a number near 1582 by a few billionths at most, so only a number that
  // close to the reform's can compare otherwise rounded than not.
  double n = year + 0.01 * month + 0.0001 * (day + hours / 24.0);
  if (std::fabs(n - kGregorianStart) < 1e-6) n = RoundToReal6(n);
  int y = month > 2 ? year : year - 1;
  int m = month > 2 ? month : month + 12;
  double first = y >= 0 ? std::trunc(365.25 * y) : std::trunc(365.25 * y - 0.75);
  double jd = first + std::trunc(30.6001 * (m + 1)) + day + hours / 24.0 + 1720994.5;
  if (n >= kGregorianStart) {
    double a = std::trunc(y / 100.0);
    double b = 2 - a + std::trunc(a / 4.0);
    jd += b;
  }
  return (jd - 2415020.0) / 36525.0;
}

CalendarMoment CalendarFromCenturies(double T) {
  double jd = T * 36525.0 + 2415020.0 + 0.5;
  double z = std::floor(jd);
  double f = jd - z;
  double a = z;
  if (z >= 2299161) {
    double alpha = std::trunc((z - 1867216.25) / 36524.25);
    a = z + 1 + alpha - std::trunc(alpha / 4.0);
  }
  double b = a + 1524;
  double c = std::trunc((b - 122.1) / 365.25);
  double d = std::trunc(365.25 * c);
  double e = std::trunc((b - d) / 30.6001);
  double dayWithFraction = b - d - std::trunc(30.6001 * e) + f;
  CalendarMoment out;
  out.month = static_cast<int>(e < 13.5 ? e - 1 : e - 13);
  out.year = static_cast<int>(out.month > 2 ? c - 4716 : c - 4715);
  out.day = static_cast<int>(std::trunc(dayWithFraction));
  out.hours = (dayWithFraction - out.day) * 24.0;
  if (out.year <= 0) out.year -= 1;  // back to the historical numbering
  return out;
}

CalendarMoment CalendarFields(double T) {
  CalendarMoment m = CalendarFromCenturies(T);
  const double seconds = m.hours * 3600.0;
  const double whole = std::round(seconds);
  if (std::fabs(seconds - whole) > kSecondSnap) return m;
  if (whole >= 86400.0) {  // 23:59:59.9999 is midnight of the next day
    m = CalendarFromCenturies(T + 2 * kSecondSnap / 86400.0 * OneDay);
    m.hours = 0;
    return m;
  }
  m.hours = whole / 3600.0;
  return m;
}

void CalendarFromCenturies(double T, int& year, int& month, int& day, double& hours) {
  CalendarMoment m = CalendarFromCenturies(T);
  year = m.year;
  month = m.month;
  day = m.day;
  hours = m.hours;
}

}  // namespace nv::engine
