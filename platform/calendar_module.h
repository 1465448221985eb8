// Loading the calendar module (nv_calendar.so), which writes iCalendar files (RFC 5545) with
// libical when a list is written as a calendar. The programs do not link libical: only the
// module does, so they start where it is missing.
#pragma once

#include <cstdint>
#include <string>

namespace nv::plat {

// One entry of a calendar; texts UTF-8, moments in Unix seconds of Greenwich time.
struct CalendarEntry {
  const char* uid;          // unique and stable: the same event gets the same uid in every run
  const char* summary;
  const char* description;
  std::int64_t start;
  std::int64_t end;         // equal to start: an instant (the entry has no DTEND)
};

// The module's functions.
struct CalendarWriter {
  int version;              // kCalendarVersion
  const char* name;         // the library and its version, for the user
  // The VCALENDAR of the entries, stamped `stamp` (Unix seconds), as a malloc'd text the caller
  // gives back with release; null with the reason in error.
  char* (*write)(const CalendarEntry* entries, int count, const char* productId, std::int64_t stamp, char* error,
                 int errorSize);
  void (*release)(char* text);
};
inline constexpr int kCalendarVersion = 1;

inline constexpr const char* kCalendarModuleName = "nv_calendar.so";
inline constexpr const char* kCalendarFactoryName = "NvCalendarWriter";
using CalendarFactory = const CalendarWriter* (*)();

struct CalendarModuleLoad {
  const CalendarWriter* writer = nullptr;  // null: not available, for the reason in error
  std::string error;
};
// Loads the module once for the whole run.
const CalendarModuleLoad& CalendarWriterOnce();

}  // namespace nv::plat
