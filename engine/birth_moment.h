// The birth moment of a chart: whom or what it is of, when and where. The moment is kept once,
// as T; its calendar date and Greenwich time are read from T (CalendarFields), and a moment typed
// as calendar fields is stored by converting them to T (JulianCenturies).
#pragma once

#include <string>

#include "engine/calendar.h"

namespace nv::engine {

struct BirthMoment {
  std::string Name;  // CP866, at most 255 characters
  // The name as a UTF-8 database file spells it, while Name is its screen form; empty for a
  // name typed or read from a CP866 file.
  std::string NameUtf8;
  // The moment in T, Greenwich time; a fresh one is 1900 January 1, 0h.
  double EpochT = 0.5 * OneDay;
  double Longitude = 0;  // geographic degrees, east positive
  double Latitude = 0;   // geographic degrees, north positive
};

// The date (historical numbering of years) and Greenwich hours of the moment.
inline CalendarMoment CalendarOf(const BirthMoment& m) { return CalendarFields(m.EpochT); }
// The moment set from a date and Greenwich hours as typed.
inline void SetCalendar(BirthMoment& m, const CalendarMoment& c) {
  m.EpochT = JulianCenturies(c.year, c.month, c.day, c.hours);
}

}  // namespace nv::engine
