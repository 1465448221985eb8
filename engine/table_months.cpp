// Month arithmetic for the monthly tables.
#include "engine/table_months.h"

#include "engine/calendar.h"

namespace nv::engine {

namespace {
// The historical numbering has no year 0.
int YearBefore(int y) { return y == 1 ? -1 : y - 1; }
int YearAfter(int y) { return y == -1 ? 1 : y + 1; }
// Closes the gap at year 0 for subtraction: −1 becomes 0 and −2 becomes −1, while positive years
// stay as they are.
int AstronomicalYear(int y) { return y < 0 ? y + 1 : y; }
}  // namespace

TableMonth PreviousMonth(TableMonth m) {
  return m.month == 1 ? TableMonth{YearBefore(m.year), 12} : TableMonth{m.year, m.month - 1};
}

TableMonth NextMonth(TableMonth m) {
  return m.month == 12 ? TableMonth{YearAfter(m.year), 1} : TableMonth{m.year, m.month + 1};
}

double MonthStart(TableMonth m) { return JulianCenturies(m.year, m.month, 1, 0.0); }

TableMonth MonthOfMoment(double T) { return MonthOfMoment(T, CalendarFromCenturies(T)); }

TableMonth MonthOfMoment(double T, const CalendarMoment& date) {
  TableMonth m{date.year, date.month};
  // Element 2 is the start of the following month. If T has reached it although the date still
  // names the old month, the moment itself decides.
  if (T >= ThreeMonthStarts(m)[2]) m = NextMonth(m);
  return m;
}

std::array<double, 3> ThreeMonthStarts(TableMonth m) {
  struct Kept {
    TableMonth month{0, 0};
    std::array<double, 3> starts{};
  };
  // Month 0 matches no real month, so the first call on each thread computes the starts. Both year
  // and month must match for the kept values to be reused.
  thread_local Kept kept;
  if (kept.month.year != m.year || kept.month.month != m.month)
    kept = {m, {MonthStart(PreviousMonth(m)), MonthStart(m), MonthStart(NextMonth(m))}};
  // Returned by value, so a later call for another month cannot alter the caller's array.
  return kept.starts;
}

int MonthsBetween(TableMonth from, TableMonth to) {
  // From December of −1 to January of 1 this gives (1 − 0) · 12 + (1 − 12) = 1.
  return (AstronomicalYear(to.year) - AstronomicalYear(from.year)) * 12 + (to.month - from.month);
}

}  // namespace nv::engine
