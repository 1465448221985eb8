// The record line of a birth database: writing a slot's moment and place, reading them back.
#include "shell/database/record_line.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <system_error>

#include "engine/packed.h"

using nv::engine::BirthMoment, nv::engine::CalendarFields, nv::engine::CalendarMoment,
      nv::engine::DecimalToPacked, nv::engine::PackedToDecimal;

namespace nv::shell {

namespace {

// The first words of a text between delimiters (the rest are not looked at); runs of
// delimiters count as one, as the text kit's word functions count them. A record line is read
// from at most four words of each of its parts, kept in place without an allocation.
struct FirstWords {
  static constexpr std::size_t kMost = 4;
  std::array<std::string_view, kMost> word{};
  std::size_t count = 0;
  std::size_t size() const { return count; }
  std::string_view operator[](std::size_t k) const { return word[k]; }
};
FirstWords Words(std::string_view text, std::string_view delimiters /* one or two */,
                 std::size_t most = FirstWords::kMost) {
  // The delimiters are one or two characters: compared in place, not searched for.
  const char first = delimiters[0], second = delimiters.size() > 1 ? delimiters[1] : first;
  const auto delimiter = [first, second](char c) { return c == first || c == second; };
  FirstWords words;
  most = std::min(most, FirstWords::kMost);
  std::size_t i = 0;
  while (i < text.size() && words.count < most) {
    while (i < text.size() && delimiter(text[i])) ++i;
    std::size_t start = i;
    while (i < text.size() && !delimiter(text[i])) ++i;
    if (i > start) words.word[words.count++] = text.substr(start, i - start);
  }
  return words;
}

std::string_view TrimBlanks(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

// A decimal integer with an optional sign that fits the slot's 32-bit fields.
bool ReadInteger(std::string_view s, int& out) {
  s = TrimBlanks(s);
  bool negative = false;
  if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
    negative = s.front() == '-';
    s.remove_prefix(1);
  }
  if (s.empty() || s.size() > 10) return false;
  long long value = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  if (negative) value = -value;
  if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
    return false;
  out = static_cast<int>(value);
  return true;
}

// A real as the user writes it: sign, digits, an optional fraction and exponent.
bool ReadReal(std::string_view s, double& out) {
  s = TrimBlanks(s);
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  std::size_t digits = 0;
  while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i, ++digits;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i, ++digits;
  }
  if (digits == 0) return false;
  const bool exponent = i < s.size() && (s[i] == 'e' || s[i] == 'E');
  if (exponent) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    std::size_t expDigits = 0;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i, ++expDigits;
    if (expDigits == 0) return false;
  }
  if (i != s.size()) return false;
  // Up to 15 digits without an exponent are an integer and a power of ten, both exact as
  // doubles, and their quotient is rounded once: the value strtod gives, without its parse.
  if (digits <= 15 && !exponent) {
    std::int64_t whole = 0;
    int places = -1;
    for (std::size_t k = 0; k < s.size(); ++k) {
      const char c = s[k];
      if (c == '.') {
        places = 0;
      } else if (c >= '0' && c <= '9') {
        whole = whole * 10 + (c - '0');
        if (places >= 0) ++places;
      }
    }
    constexpr double kTens[16] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const double value = static_cast<double>(whole) / kTens[places < 0 ? 0 : places];
    out = s[0] == '-' ? -value : value;
    return true;
  }
  // from_chars rounds as strtod does and needs no copy; a sign '+' it does not read, and a value
  // beyond its range (an overflow, an underflow) is left to strtod.
  const std::string_view number = s[0] == '+' ? s.substr(1) : s;
  double value = 0;
  const auto read = std::from_chars(number.data(), number.data() + number.size(), value);
  if (read.ec != std::errc{} || read.ptr != number.data() + number.size()) {
    const std::string copy(s);
    value = std::strtod(copy.c_str(), nullptr);
  }
  if (!std::isfinite(value)) return false;
  out = value;
  return true;
}

// A packed value written with 4 decimals in a field of 6.
std::string PackedField(double decimal) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%6.4f", DecimalToPacked(decimal));
  return buf;
}

// The ranges a slot's fields take (those of the entry form, the time as Greenwich hours).
constexpr int kMonthMin = 1, kMonthMax = 12, kDayMin = 1, kDayMax = 31;
constexpr double kHoursLimit = 24.0, kLatitudeLimit = 90.0, kLongitudeLimit = 180.0;

}  // namespace

std::string FormatRecordLine(const BirthMoment& moment) {
  const CalendarMoment at = CalendarOf(moment);
  std::string s = std::to_string(at.day) + "." + std::to_string(at.month) + "." + std::to_string(at.year);
  std::string t = PackedField(at.hours);
  if (auto dot = t.find('.'); dot != std::string::npos) t[dot] = ':';
  s += "." + t;
  if (!(moment.Latitude == 0 && moment.Longitude == 0))
    s += "(" + PackedField(moment.Latitude) + "," + PackedField(moment.Longitude) + ")";
  if (s.size() > kRecordMomentLimit) s.resize(kRecordMomentLimit);
  return s;
}


RecordLineRead ParseRecordLine(std::string_view text) {
  RecordLineRead r;
  const auto fail = [&r](RecordLineFault f) {
    r.fault = f;
    return r;
  };

  // The moment: everything before the first "(", at most 50 characters.
  std::string_view a = text.substr(0, text.find('('));
  if (a.size() > kRecordMomentLimit) a = a.substr(0, kRecordMomentLimit);
  auto parts = Words(a, ".");
  if (parts.size() < 3) return fail(RecordLineFault::Date);
  if (!ReadInteger(parts[0], r.day) || !ReadInteger(parts[1], r.month) || !ReadInteger(parts[2], r.year))
    return fail(RecordLineFault::Date);
  if (r.month < kMonthMin || r.month > kMonthMax || r.day < kDayMin || r.day > kDayMax || r.year < kRecordYearMin ||
      r.year > kRecordYearMax)
    return fail(RecordLineFault::Date);

  // The time: noon when the line has none; "21:4324" is 21 h 43 min 24 s.
  if (parts.size() >= 4) {
    std::string t(parts[3]);
    if (auto colon = t.find(':'); colon != std::string::npos) t[colon] = '.';
    double packed = 0;
    if (!ReadReal(t, packed)) return fail(RecordLineFault::Time);
    r.hours = PackedToDecimal(packed);
    if (!(r.hours >= 0 && r.hours <= kHoursLimit)) return fail(RecordLineFault::Time);  // a time of day
  }
  // 31.12.9999 at 24:00 is a moment of the year 10000, which no line can hold.
  if (r.year == kRecordYearMax && CalendarFields(r.T()).year > kRecordYearMax) return fail(RecordLineFault::Date);

  // The place: the second word of the text split at "(" and ")".
  auto pieces = Words(text, "()");
  if (pieces.size() < 2) return r;
  auto coordinates = Words(pieces[1], ",");
  double lat = 0, lon = 0;
  if (coordinates.size() < 2 || !ReadReal(coordinates[0], lat) || !ReadReal(coordinates[1], lon))
    return fail(RecordLineFault::Place);
  lat = PackedToDecimal(lat);
  lon = PackedToDecimal(lon);
  if (std::fabs(lat) > kLatitudeLimit || std::fabs(lon) > kLongitudeLimit) return fail(RecordLineFault::Place);
  r.latitude = lat;
  r.longitude = lon;
  return r;
}

RecordWords SplitRecordLine(std::string_view line) {
  const FirstWords words = Words(line, " ", 2);
  return {words.size() > 0 ? words[0] : std::string_view(), words.size() > 1 ? words[1] : std::string_view()};
}

std::string RecordName(std::string_view line) { return std::string(SplitRecordLine(line).name); }

std::string RecordMoment(std::string_view line) { return std::string(SplitRecordLine(line).moment); }

}  // namespace nv::shell
