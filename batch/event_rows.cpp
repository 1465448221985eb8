// Writing the events of a period as text lines, CSV rows and JSON objects.
#include "batch/event_rows.h"

#include <cmath>
#include <cstdio>

#include "batch/batch_options.h"
#include "batch/batch_output.h"
#include "engine/calendar.h"
#include "engine/chart_slot.h"
#include "platform/files/cp866.h"
#include "shell/program.h"

using nv::engine::OneDay, nv::engine::kObjectCount;

namespace nv::shell {

using techniques::EventType;
using techniques::PeriodEvent;

namespace {

// Pads on the right with spaces, counting only bytes that are not UTF-8 continuation bytes
// (10xxxxxx): a Cyrillic name of 5 letters takes 10 bytes, yet gets 11 spaces at width 16. Text
// already as wide as the column is returned whole, with no gap after it.
std::string Padded(std::string utf8, std::size_t width) {
  std::size_t shown = 0;  // characters, not bytes
  for (unsigned char c : utf8) shown += (c & 0xC0) != 0x80;
  if (shown < width) utf8.append(width - shown, ' ');
  return utf8;
}

// The format must take exactly one double. The result is cut at 31 characters by the buffer.
std::string Number(double v, const char* fmt) {
  char buf[32];
  std::snprintf(buf, sizeof buf, fmt, v);
  return buf;
}

// Quotes a field only when it holds a comma, a quote or a newline, and doubles the inner quotes:
// a"b becomes "a""b".
std::string CsvField(const std::string& s) {
  if (s.find_first_of(",\"\n") == std::string::npos) return s;
  std::string q = "\"";
  for (char c : s) q += c == '"' ? std::string("\"\"") : std::string(1, c);
  return q + "\"";
}

}  // namespace

std::string LocalIsoMomentText(double T, double zoneHours) {
  // Rounded to whole minutes before the split into hours and minutes, so 2.9999 h gives 180 and
  // prints +03:00, not +02:59.
  const double minutes = std::round(zoneHours * 60);
  const long m = std::lround(std::fabs(minutes));
  char offset[32];
  // The sign comes from the rounded minutes and the digits from their absolute value: -3.5 h gives
  // m = 210 and prints -03:30. A tiny negative zone that rounds to zero prints +00:00.
  std::snprintf(offset, sizeof offset, " %c%02ld:%02ld", minutes < 0 ? '-' : '+', m / 60, m % 60);
  return IsoMomentText(T + zoneHours / 24.0 * OneDay) + offset;
}

// The column starts follow the widths in EventTextLine: 21 for the UT moment with its two spaces,
// then 28, 12, 16, 20, 13 and 16. Change both together.
std::string EventTextHeader() {
  return "moment (UT)          local moment                kind        moving          event               "
         "aspect       with            longitude\n";
}

std::string EventTextLine(const engine::ObjectNameTable& names, const PeriodEvent& e, double zoneHours) {
  std::string line = IsoMomentText(e.T) + "  " + Padded(LocalIsoMomentText(e.T, zoneHours), 28) +
                     Padded(EventKindWord(e.kind), 12) + Padded(ObjectNameUtf8(names, e.moving), 16) +
                     Padded(EventTypeWord(e.type), 20) + Padded(EventAspectName(e), 13) +
                     Padded(EventOtherName(names, e), 16) + Number(e.longitude, "%9.4f") + (e.retrograde ? " R" : "");
  return line + "\n";
}

// The twelve names must stay in the order in which EventCsvRow writes its fields.
std::string EventCsvHeader() {
  return "utc,local,kind,moving,moving_name,event,aspect,aspect_name,other,other_name,longitude,retrograde\n";
}

// Only the names pass through CsvField. The moments, kind words and event words go in bare, so
// they must never contain a comma or a quote.
std::string EventCsvRow(const engine::ObjectNameTable& names, const PeriodEvent& e, double zoneHours) {
  return IsoMomentText(e.T) + "," + LocalIsoMomentText(e.T, zoneHours) + "," + EventKindWord(e.kind) + "," +
         std::to_string(e.moving) + "," + CsvField(ObjectNameUtf8(names, e.moving)) + "," + EventTypeWord(e.type) + "," +
         std::to_string(e.aspect) + "," + CsvField(EventAspectName(e)) + "," + std::to_string(e.other) + "," +
         CsvField(EventOtherName(names, e)) + "," + Number(e.longitude, "%.6f") + "," + (e.retrograde ? "1" : "0") + "\n";
}

// Unlike the text and CSV rows, the object ends without a newline, so the caller supplies any
// separator.
std::string EventJson(const engine::ObjectNameTable& names, const PeriodEvent& e, double zoneHours) {
  return "{\"utc\":" + JsonString(IsoMomentText(e.T)) + ",\"local\":" + JsonString(LocalIsoMomentText(e.T, zoneHours)) +
         ",\"T\":" + JsonNumber(e.T, 12) + ",\"kind\":" + JsonString(EventKindWord(e.kind)) +
         ",\"moving\":" + std::to_string(e.moving) + ",\"moving_name\":" + JsonString(ObjectNameUtf8(names, e.moving)) +
         ",\"event\":" + JsonString(EventTypeWord(e.type)) + ",\"aspect\":" + std::to_string(e.aspect) +
         ",\"aspect_name\":" + JsonString(EventAspectName(e)) + ",\"other\":" + std::to_string(e.other) +
         ",\"other_name\":" + JsonString(EventOtherName(names, e)) + ",\"longitude\":" + JsonNumber(e.longitude) +
         ",\"retrograde\":" + (e.retrograde ? "true" : "false") + "}";
}

}  // namespace nv::shell
