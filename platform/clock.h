// The system clock: the real one, or a fixed start moment that runs on only as the program
// waits (for repeatable runs and the headless front end). The clock counts Greenwich time; the
// civil time of the system's zone (TZ, else /etc/localtime) is read from it through the C
// library's zone rules.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace nv::plat {

struct DateTime {
  int year = 1970, month = 1, day = 1;
  int hour = 0, minute = 0, second = 0, hundredths = 0;
  friend bool operator==(const DateTime&, const DateTime&) = default;
};

// The current Greenwich date and time.
DateTime UtcNow();
// The current civil date and time of the system's zone.
DateTime LocalNow();
// The system zone's offset from Greenwich at the clock's current moment, in hours, east
// positive (local = UT + offset).
double SystemZoneHours();

// The Greenwich moment of a civil time of the system's zone. A time the clocks skipped or
// repeated is read as the C library reads it (mktime with the summer time left to it).
DateTime UtcFromSystemLocal(const DateTime& local);

// From now on the clock starts at the Greenwich moment `utcStart`. With `virtualTime` it
// advances only through AdvanceClock (the headless front end's waits and idle lines);
// otherwise in real time.
void FixClock(const DateTime& utcStart, bool virtualTime);
// Back to the machine's clock.
void UseSystemClock();
bool ClockIsVirtual();
void AdvanceClock(std::int64_t milliseconds);

// "YYYY-MM-DD HH:MM:SS" (or "YYYY-MM-DD HH:MM", "YYYY-MM-DD"); nothing when malformed.
std::optional<DateTime> ParseDateTime(std::string_view text);
std::string FormatDateTime(const DateTime& t);

// The clock's Greenwich time in milliseconds since 1970, for how long it ran on between two
// readings.
std::int64_t ClockMs();

// Milliseconds of a monotonic clock, for measuring waits.
std::int64_t MonotonicMs();

}  // namespace nv::plat
