// The record line of a birth database: "name day.month.year.hh:mmss(lat,lon)".
// FormatRecordLine writes the part after the name from a birth moment, ParseRecordLine reads it back.
// No screen, no files: the batch command line links this alone.
#pragma once

#include <string>
#include <string_view>

#include "engine/chart_slot.h"

namespace nv::shell {

// The moment-and-place part of a line is at most this long; longer texts are cut.
inline constexpr std::size_t kRecordMomentLimit = 50;

// The years a line may hold: those the calendar turns into T and back, from 4712 BC (the start
// of the Julian Day count) to 9999; the moments of far larger years cannot be computed.
inline constexpr int kRecordYearMin = -4712, kRecordYearMax = 9999;

// What was wrong with a line that did not parse (for the user's message).
enum class RecordLineFault {
  None,
  Date,       // day, month or year missing or not an integer (or outside 1..31 / 1..12 / the years
              // below), or the moment after the last of those years
  Time,       // the time is not a number, or outside 0..24 hours
  Place,      // latitude or longitude not a number, or outside ±90 / ±180
};

// "12.3.1973.21:4324(55.4500,37.3500)": day.month.year, the Greenwich time packed h:mmss
// with 4 decimals, the place packed d.mmss with 4 decimals (left out when both are 0).
std::string FormatRecordLine(const engine::BirthMoment& moment);

// The moment and place of a line as read: day.month.year, the Greenwich time of day in decimal
// hours (noon when the line has none), the place in decimal degrees (0, 0 when it has none).
struct RecordLineRead {
  RecordLineFault fault = RecordLineFault::None;  // which part was wrong; None: the line was read
  int year = 0, month = 0, day = 0;
  double hours = 12.0;
  double latitude = 0, longitude = 0;  // 0 unless the place was read
  bool ok() const { return fault == RecordLineFault::None; }
  // The moment read, in T: the one conversion of the typed date and time.
  double T() const { return engine::JulianCenturies(year, month, day, hours); }
  explicit operator bool() const { return ok(); }
};
// Reads the part of a line after the name. After a fault the fields hold what was read before
// it.
RecordLineRead ParseRecordLine(std::string_view text);

// The name of a record line (its first word) and the rest (its second word), split at blanks.
struct RecordWords {
  std::string_view name, moment;  // within the line; empty when the line has no such word
};
RecordWords SplitRecordLine(std::string_view line);
std::string RecordName(std::string_view line);
std::string RecordMoment(std::string_view line);

}  // namespace nv::shell
