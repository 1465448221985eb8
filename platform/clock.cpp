// The system clock and the fixed clock of repeatable runs.
#include "platform/clock.h"

#include "state/program_reset.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace nv::plat {

namespace {
// Every reading of the time starts as one Greenwich millisecond count from ClockMs, which comes
// from the machine's clock or from a fixed start plus the time elapsed since. Civil dates are
// derived from that count, by the day arithmetic here for Greenwich and by the C library for the
// system's zone. FixClock, UseSystemClock and AdvanceClock change the one shared state, so they
// affect all later readings. Parsing uses the same day arithmetic to reject dates that do not
// exist.
struct ClockState {
  bool fixed = false;
  bool virtualTime = false;
  std::int64_t baseMs = 0;       // the fixed start moment, ms since 1970 in Greenwich time
  std::int64_t startMono = 0;    // monotonic ms when it was fixed
  std::int64_t virtualMs = 0;    // ms advanced through AdvanceClock
};
ClockState& TheClockState() {
  static ClockState c;
  return c;
}

// Days from 1970-01-01 of a proleptic Gregorian date, and back.
std::int64_t DaysFromCivil(int y, int m, int d) {
  // January and February count as the end of the previous year, which puts the leap day last. For
  // 2000-03-01 the era is 5 and the day within it 0, giving 5 × 146097 − 719468 = 11017.
  y -= m <= 2;
  // Division truncates toward zero, so negative years are shifted by 399 to land in the era below.
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const std::int64_t yoe = y - era * 400;
  // Months run from March = 0, and (153 × month + 2) / 5 gives the days before each: 31 for April,
  // 61 for May.
  const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}
void CivilFromDays(std::int64_t z, int& y, int& m, int& d) {
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const std::int64_t doe = z - era * 146097;
  // The corrections take out leap days before dividing by 365: day 1460, a 29 February, gives 1459
  // / 365 = 3 and stays in the fourth year.
  const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const std::int64_t mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  y = static_cast<int>(yoe + era * 400 + (m <= 2));
}

std::int64_t ToMs(const DateTime& t) {
  return ((DaysFromCivil(t.year, t.month, t.day) * 24 + t.hour) * 60 + t.minute) * 60000LL +
         t.second * 1000LL + t.hundredths * 10LL;
}
DateTime FromMs(std::int64_t ms) {
  // Rounds down, so that the rest is never negative: −1 ms is day −1 with 86399999 ms left,
  // 1969-12-31 23:59:59.99.
  std::int64_t days = ms >= 0 ? ms / 86400000 : -((-ms + 86399999) / 86400000);
  std::int64_t rest = ms - days * 86400000;
  DateTime t;
  CivilFromDays(days, t.year, t.month, t.day);
  t.hour = static_cast<int>(rest / 3600000);
  t.minute = static_cast<int>(rest / 60000 % 60);
  t.second = static_cast<int>(rest / 1000 % 60);
  t.hundredths = static_cast<int>(rest / 10 % 100);
  return t;
}
}  // namespace

std::int64_t MonotonicMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

std::int64_t ClockMs() {
  const ClockState& c = TheClockState();
  // Real elapsed time comes from the monotonic clock, so setting the machine's clock does not move
  // a fixed one.
  if (c.fixed) return c.baseMs + (c.virtualTime ? c.virtualMs : MonotonicMs() - c.startMono);
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

namespace {
// Seconds and milliseconds of a millisecond count, the milliseconds 0..999 also before 1970.
std::time_t WholeSeconds(std::int64_t ms) { return static_cast<std::time_t>(ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000)); }

// The system zone's reading of a Greenwich millisecond count.
std::tm SystemLocal(std::int64_t ms) {
  const std::time_t tt = WholeSeconds(ms);
  std::tm tm{};
  localtime_r(&tt, &tm);
  return tm;
}
}  // namespace

DateTime UtcNow() { return FromMs(ClockMs()); }

DateTime LocalNow() {
  const std::int64_t ms = ClockMs();
  const std::tm tm = SystemLocal(ms);
  const std::int64_t withinSecond = ms - static_cast<std::int64_t>(WholeSeconds(ms)) * 1000;
  return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec,
          static_cast<int>(withinSecond / 10)};
}

// The offset belongs to the clock's moment, so a fixed clock gets the summer time rule of its own
// date.
double SystemZoneHours() { return static_cast<double>(SystemLocal(ClockMs()).tm_gmtoff) / 3600.0; }

DateTime UtcFromSystemLocal(const DateTime& local) {
  std::tm tm{};
  tm.tm_year = local.year - 1900;
  tm.tm_mon = local.month - 1;
  tm.tm_mday = local.day;
  tm.tm_hour = local.hour;
  tm.tm_min = local.minute;
  tm.tm_sec = local.second;
  tm.tm_isdst = -1;  // summer time or not: the zone's rules decide
  const std::time_t tt = mktime(&tm);
  // std::tm has no field for hundredths, so they are added back after the conversion.
  return FromMs(static_cast<std::int64_t>(tt) * 1000 + local.hundredths * 10LL);
}

void FixClock(const DateTime& utcStart, bool virtualTime) {
  TheClockState() = ClockState{true, virtualTime, ToMs(utcStart), MonotonicMs(), 0};
}
void UseSystemClock() { TheClockState() = ClockState{}; }
bool ClockIsVirtual() { return TheClockState().fixed && TheClockState().virtualTime; }
// The sum counts only while the clock is fixed and virtual; FixClock sets it back to 0.
void AdvanceClock(std::int64_t milliseconds) { TheClockState().virtualMs += milliseconds; }

namespace {
// An unsigned number of 1..maxDigits digits at text[at], advancing at.
bool ReadNumber(std::string_view text, std::size_t& at, std::size_t maxDigits, int& out) {
  std::size_t start = at;
  int value = 0;
  // Stops after maxDigits and leaves further digits unread, so a month "123" reads as 12 and the
  // separator expected next fails on the 3.
  while (at < text.size() && at - start < maxDigits && text[at] >= '0' && text[at] <= '9')
    value = value * 10 + (text[at++] - '0');
  if (at == start) return false;
  out = value;
  return true;
}
bool Expect(std::string_view text, std::size_t& at, char c) {
  if (at >= text.size() || text[at] != c) return false;
  ++at;
  return true;
}
}  // namespace

std::optional<DateTime> ParseDateTime(std::string_view text) {
  // The whole text: years of four digits at most (the millisecond count holds them), nothing
  // after the last field.
  DateTime t;
  std::size_t at = 0;
  if (!ReadNumber(text, at, 4, t.year) || !Expect(text, at, '-') || !ReadNumber(text, at, 2, t.month) ||
      !Expect(text, at, '-') || !ReadNumber(text, at, 2, t.day))
    return std::nullopt;
  // A date alone is complete and keeps the default time of midnight; once anything follows, hour
  // and minute are both required.
  if (at < text.size()) {
    if (!Expect(text, at, ' ') || !ReadNumber(text, at, 2, t.hour) || !Expect(text, at, ':') ||
        !ReadNumber(text, at, 2, t.minute))
      return std::nullopt;
    if (at < text.size() && (!Expect(text, at, ':') || !ReadNumber(text, at, 2, t.second))) return std::nullopt;
    if (at != text.size()) return std::nullopt;
  }
  if (t.month < 1 || t.month > 12 || t.day < 1 || t.day > 31 || t.hour < 0 || t.hour > 23 ||
      t.minute < 0 || t.minute > 59 || t.second < 0 || t.second > 59)
    return std::nullopt;
  // Days up to 31 passed for every month, so the date goes there and back: 31 April returns as 1
  // May, and the differing day gives it away.
  DateTime check = FromMs(ToMs(t));
  if (check.day != t.day) return std::nullopt;  // 31 April and the like
  return t;
}

std::string FormatDateTime(const DateTime& t) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour,
                t.minute, t.second);
  return buf;
}

namespace {
const state::ResetRegistration kStateReset{"clock", [] { TheClockState() = ClockState{}; }};
}  // namespace

}  // namespace nv::plat
