// The system clock: the real one, or a fixed start moment that runs on only as the program
// waits (for repeatable runs and the headless front end).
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

// The current local date and time.
DateTime Now();

// From now on the clock starts at `start`. With `virtualTime` it advances only through
// AdvanceClock (the headless front end's waits and idle lines); otherwise in real time.
void FixClock(const DateTime& start, bool virtualTime);
// Back to the machine's clock.
void UseSystemClock();
bool ClockIsVirtual();
void AdvanceClock(std::int64_t milliseconds);

// "YYYY-MM-DD HH:MM:SS" (or "YYYY-MM-DD HH:MM", "YYYY-MM-DD"); nothing when malformed.
std::optional<DateTime> ParseDateTime(std::string_view text);
std::string FormatDateTime(const DateTime& t);

// The clock Now reads in milliseconds (since 1970), for how long it ran on between two readings.
std::int64_t ClockMs();

// Milliseconds of a monotonic clock, for measuring waits.
std::int64_t MonotonicMs();

}  // namespace nv::plat
