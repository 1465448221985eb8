// Texts of a moment: the calendar date and the Greenwich time of T in words and numbers.
#include "shell/moment_text.h"

#include <cmath>
#include <cstdio>

#include "engine/calendar.h"
#include "platform/files/cp866.h"

using nv::engine::CalendarFromCenturies, nv::engine::CalendarMoment, nv::engine::OneDay;

namespace nv::shell {

namespace {

constexpr double kHalfSecond = OneDay / 86400.0 / 2.0;  // half a second in T

struct MomentParts {
  int year, month, day, hours, minutes, seconds;
};

// The date and the time of day of T to the nearest second: half a second is added and the
// seconds are cut, so the rounding carries into the minutes, hours and date.
MomentParts PartsOf(double T) {
  CalendarMoment m = CalendarFromCenturies(T + kHalfSecond);
  long total = static_cast<long>(std::floor(m.hours * 3600.0));
  if (total < 0) total = 0;
  if (total > 86399) total = 86399;
  return {m.year, m.month, m.day, static_cast<int>(total / 3600), static_cast<int>(total / 60 % 60),
          static_cast<int>(total % 60)};
}

std::string Printed(const char* format, auto... values) {
  char text[96];
  std::snprintf(text, sizeof text, format, values...);
  return text;
}

}  // namespace

const std::array<std::string_view, 12>& MonthNames() {
  static const std::array<std::string_view, 12> names = {
      "Янв."_cp, "Февр."_cp, "Март."_cp, "Апр."_cp, "Мая"_cp,  "Июнь"_cp,
      "Июль"_cp, "Авг."_cp,  "Сент."_cp, "Окт."_cp, "Нояб."_cp, "Дек."_cp};
  return names;
}

std::string MomentText(double T) {
  MomentParts p = PartsOf(T);
  return Printed("%d.%d.%d %dh%dm%ds", p.day, p.month, p.year, p.hours, p.minutes, p.seconds);
}

std::string MomentTextSeconds(double T) {
  MomentParts p = PartsOf(T);
  return Printed("%02d.%02d.%d %02d:%02d;%02d", p.day, p.month, p.year, p.hours, p.minutes, p.seconds);
}

std::string MomentTextMinutes(double T) {
  MomentParts p = PartsOf(T);
  return Printed("%02d.%02d.%d %02d:%02d", p.day, p.month, p.year, p.hours, p.minutes);
}

std::string DateText(double T) {
  MomentParts p = PartsOf(T);
  return Printed("%02d.%02d.%d", p.day, p.month, p.year);
}

std::string DateWordsText(double T) {
  MomentParts p = PartsOf(T);
  return std::to_string(p.day) + " " + std::string(MonthNames()[static_cast<std::size_t>(p.month - 1)]) +
         " " + std::to_string(p.year) + std::string(" г."_cp);
}

std::string YearMonthText(double T) {
  MomentParts p = PartsOf(T);
  return " " + std::to_string(p.year) + std::string("г."_cp) +
         std::string(MonthNames()[static_cast<std::size_t>(p.month - 1)]);
}

}  // namespace nv::shell
