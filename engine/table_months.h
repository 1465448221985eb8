// The months of the monthly ephemeris tables (Pl.dat, chiron.dat): which month a moment falls
// in, and the moments of the first days of the month before, the month itself and the next.
#pragma once

#include <array>

#include "engine/calendar.h"

namespace nv::engine {

struct TableMonth {
  int year = 1900;  // historical numbering
  int month = 1;    // 1..12
};

// The calendar month holding moment T. A moment that rounding puts a hair before the first
// day of a month, 0 h, while it equals that first day, counts to the new month.
TableMonth MonthOfMoment(double T);
// The same with the date of T already at hand (CalendarFromCenturies(T)).
TableMonth MonthOfMoment(double T, const CalendarMoment& date);
// The month before and the month after (December of the year before January, and so on).
TableMonth PreviousMonth(TableMonth m);
TableMonth NextMonth(TableMonth m);
// T of the first day, 0 h, of a month.
double MonthStart(TableMonth m);
// T of the first days of the previous month, of m and of the next month (the last month's
// kept per thread: the moments of a run fall mostly in one month after another).
std::array<double, 3> ThreeMonthStarts(TableMonth m);
// Months from `from` to `to` (positive when to is later).
int MonthsBetween(TableMonth from, TableMonth to);

}  // namespace nv::engine
