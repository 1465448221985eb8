// Fuzz target: a record line of a birth database, as F7, the record list and the batch command
// line read it. What parses must be in range, write back to the same moment and place, and
// give a moment the calendar can turn back into a date.
#include <cmath>

#include "engine/calendar.h"
#include "engine/chart_slot.h"
#include "shell/database/record_line.h"
#include "tools/fuzz/fuzz_support.h"

using nv::engine::CalendarFromCenturies, nv::engine::CalendarMoment, nv::engine::JulianCenturies;

namespace nv::fuzz::record_line {

void CheckParsed(int year, int month, int day, double hours, double latitude, double longitude) {
  NV_FUZZ_CHECK(month >= 1 && month <= 12 && day >= 1 && day <= 31);
  NV_FUZZ_CHECK(hours >= 0.0 && hours <= 24.0);
  NV_FUZZ_CHECK(std::isfinite(latitude) && std::fabs(latitude) <= 90.0);
  NV_FUZZ_CHECK(std::isfinite(longitude) && std::fabs(longitude) <= 180.0);

  // Written back and read again: the same moment and place to the second (a day past the end of
  // its month, or 24:00, comes back as the same moment in the next month or day).
  engine::BirthMoment slot;
  SetCalendar(slot, {year, month, day, hours});
  slot.Latitude = latitude, slot.Longitude = longitude;
  std::string again = shell::FormatRecordLine(slot);
  const shell::RecordLineRead reread = shell::ParseRecordLine(again);
  NV_FUZZ_CHECK(reread.ok());
  const auto [fault2, y2, m2, d2, h2, lat2, lon2] = reread;
  constexpr double kSecond = 1.0 / 3600.0 + 1e-9;
  const double written = JulianCenturies(y2, m2, d2, h2);
  NV_FUZZ_CHECK(std::fabs(written - slot.EpochT) <= kSecond / 24.0 * engine::OneDay);
  NV_FUZZ_CHECK(std::fabs(lat2 - latitude) <= kSecond && std::fabs(lon2 - longitude) <= kSecond);

  // The moment, and the date the program shows for it.
  double T = JulianCenturies(year, month, day, hours);
  NV_FUZZ_CHECK(std::isfinite(T));
  CalendarMoment back = CalendarFromCenturies(T);
  NV_FUZZ_CHECK(back.month >= 1 && back.month <= 12 && back.day >= 1 && back.day <= 31);
}

}  // namespace nv::fuzz::record_line

NV_FUZZ_TARGET(record_line) {
  using namespace nv;
  std::string_view text = fuzz::AsText(data, size);
  // The whole line as the record list holds it, then its moment part alone.
  std::string name = shell::RecordName(text);
  std::string moment = shell::RecordMoment(text);
  NV_FUZZ_CHECK(name.find(' ') == std::string::npos && moment.find(' ') == std::string::npos);
  for (std::string_view part : {std::string_view(moment), text}) {
    const shell::RecordLineRead r = shell::ParseRecordLine(part);
    if (r.ok()) fuzz::record_line::CheckParsed(r.year, r.month, r.day, r.hours, r.latitude, r.longitude);
  }
  return 0;
}
