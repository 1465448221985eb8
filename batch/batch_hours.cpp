// `nuvestra --hours "RECORD" [--json]`: the planetary hours of the day that holds the record's
// moment at its place, as the H screen shows them (times in UT, or in the local civil time of
// the zone --place, --zone or --local give).
#include <optional>
#include <ostream>
#include <string>

#include "batch/batch_local_time.h"
#include "batch/batch_output.h"
#include "batch/batch_record.h"
#include "batch/batch_registry.h"
#include "engine/chart_slot.h"
#include "platform/backend.h"
#include "platform/files/cp866.h"
#include "settings/settings.h"
#include "shell/program.h"
#include "shell/techniques/rise_set_texts.h"
#include "techniques/planetary_hours.h"

using nv::engine::Sun;

namespace nv::shell {

namespace {

// Prints the planetary hours of the record's day as text or JSON. RunHours reads the record, has
// the whole table computed in one call and hands it to HoursText or HoursJson, which only format
// it. Both share the optional zone: without one the moments are in UT, with one the text shows
// local time and the JSON gives both. The struct is empty because the command has no options of
// its own, yet the registration template still takes an options type.
struct HoursOptions {};

// Column width in characters, not in bytes.
constexpr std::size_t kNameWidth = 12;

// Indexed directly by the weekday of the table, so Sunday must stay at 0 and the order must not
// change.
const char* const kWeekdays[7] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

// Cuts the trailing blanks of a table name. For a name of blanks only, find_last_not_of returns
// npos, adding 1 wraps it to 0, and the whole text is erased.
std::string Name(const engine::ObjectNameTable& names, int object) {
  std::string name = cp866::TextToUtf8(names[static_cast<std::size_t>(object)]);
  name.erase(name.find_last_not_of(' ') + 1);
  return name;
}

std::optional<std::string> CheckHours(const BatchCommonOptions& common, const HoursOptions&) {
  if (common.format == BatchFormat::Csv) return "--hours writes text or --json";
  return std::nullopt;
}

// The record's own moment in the heading stays in UT even with a zone; the sunrise, sunset and
// hour lines follow the scale printed beside them.
std::string HoursText(const engine::ObjectNameTable& names, const BatchRecord& r, const techniques::PlanetaryHourTable& t,
                      const std::optional<BatchCommonOptions::Zone>& zone) {
  const auto when = [&](double T) { return TableMomentText(zone, T); };
  const std::string scale = TableTimeScale(zone);
  std::string out = cp866::TextToUtf8(r.name) + "  " + IsoMomentText(r.T) + " UT  latitude " + std::to_string(r.latitude) +
                    "  longitude " + std::to_string(r.longitude) + "\n";
  out += "sunrise " + when(t.sunrise) + "  sunset " + when(t.sunset) + "  next sunrise " + when(t.nextSunrise) + " (" +
         scale + ")\n";
  // The day takes the ruler of its first hour. The current hour counts from 1 and 0 means none, so
  // the test must guard the index: hour 5 reads entry 4, while 0 would read before the start of
  // the table.
  out += std::string("day: ") + kWeekdays[t.weekday] + ", ruled by " + Name(names, t.hours[0].ruler) + "   current hour: " +
         (t.current ? std::to_string(t.current) + " (" + Name(names, t.hours[static_cast<std::size_t>(t.current - 1)].ruler) + ")"
                    : std::string("none"));
  out += "\n hour  ruler       start (" + scale + ")\n";
  for (int n = 1; n <= techniques::kPlanetaryHours; ++n) {
    const techniques::PlanetaryHour& h = t.hours[static_cast<std::size_t>(n - 1)];
    const std::string name = Name(names, h.ruler);
    // In UTF-8 a Cyrillic letter takes two bytes, in code page 866 one, so converting back gives
    // the number of characters: a name of four such letters counts as 4 and not 8.
    const std::size_t width = cp866::FromUtf8(name).size();  // characters, not bytes
    // One blank less from 10 on keeps the last digits of the numbers in one column.
    std::string row = (n < 10 ? "    " : "   ") + std::to_string(n) + "  " + name;
    // A name of 4 characters gets 8 blanks. One that fills or exceeds the column still gets a
    // single blank, so it never runs into the time.
    row.append(width < kNameWidth ? kNameWidth - width : 1, ' ');
    // With no current hour the table holds 0, which no row matches as the rows start at 1.
    out += row + when(h.start) + (n == t.current ? "  <" : "") + "\n";
  }
  return out;
}

// Carries the same table as HoursText, but gives the weekday and the rulers as numbers, with a
// name added for the ruler of each hour. The zone member appears only when a zone was given.
std::string HoursJson(const engine::ObjectNameTable& names, const BatchRecord& r, const techniques::PlanetaryHourTable& t,
                      const std::optional<BatchCommonOptions::Zone>& zone) {
  std::string out = "{\"name\":" + JsonString(cp866::TextToUtf8(r.name)) + ",\"utc\":" + JsonString(IsoMomentText(r.T));
  out += ",\"latitude\":" + std::to_string(r.latitude) + ",\"longitude\":" + std::to_string(r.longitude);
  if (zone) out += ",\"zone\":" + JsonString(ZoneShownName(*zone));
  out += "," + JsonMomentMembers("sunrise", t.sunrise, zone) + "," + JsonMomentMembers("sunset", t.sunset, zone) + "," +
         JsonMomentMembers("next_sunrise", t.nextSunrise, zone);
  out += ",\"weekday\":" + std::to_string(t.weekday) + ",\"day_ruler\":" + std::to_string(t.hours[0].ruler);
  // The 0 that stands for no current hour becomes null, so a reader of the JSON cannot take it for
  // an hour number.
  out += ",\"current\":" + (t.current ? std::to_string(t.current) : std::string("null")) + ",\"hours\":[";
  for (int n = 0; n < techniques::kPlanetaryHours; ++n) {
    const techniques::PlanetaryHour& h = t.hours[static_cast<std::size_t>(n)];
    // Written from 1, to match the numbering of "current" above.
    out += std::string(n ? "," : "") + "{\"hour\":" + std::to_string(n + 1) + ",\"ruler\":" + std::to_string(h.ruler) +
           ",\"ruler_name\":" + JsonString(Name(names, h.ruler)) + "," + JsonMomentMembers("start", h.start, zone) + "}";
  }
  return out + "]}\n";
}

// Only the moment and the place are needed, so the record is read without computing a chart into a
// slot. A record that cannot be read gives the usage code; a day without a table, or a failed
// output stream, gives 1.
int RunHours(Program& program, const BatchCommonOptions& common, const HoursOptions&, std::ostream& out, std::ostream& err) {
  std::optional<BatchRecord> record = ReadBatchRecord(common.record, err);
  if (!record) return plat::kExitUsage;
  const techniques::PlanetaryHourTable t = techniques::ComputePlanetaryHours(record->T, record->latitude, record->longitude,
                                                                                   ChartOptionsOf(program.settings));
  // The status must be tested before the table is formatted; on failure it also supplies the
  // moment for the message.
  if (t.status != techniques::RiseSetStatus::Ok) {
    err << "nuvestra: no planetary hours: " << RiseSetProblemBatchText(Sun, t.status, t.statusMoment, record->latitude)
        << "\n";
    return 1;
  }
  out << (common.format == BatchFormat::Json ? HoursJson(program.objectNames, *record, t, common.localZone)
                                             : HoursText(program.objectNames, *record, t, common.localZone));
  return out.good() ? 0 : 1;
}

// No option table is given, as the zone and the format arrive with the common options.
const BatchRegistration kHours{BatchCommand<HoursOptions>{
    .name = "--hours",
    .perRecord = true,
    .usage = "  nuvestra --hours \"RECORD\" [--json]\n"
             "      the planetary hours of the record's day at its place: sunrise, sunset, the ruler of the\n"
             "      day and the 24 unequal hours with their rulers (UT; in local civil time with the zone named\n"
             "      when --place, --zone or --local give it); exit 1 where the Sun does not rise or set\n",
    .check = CheckHours,
    .run = RunHours}};

}  // namespace

}  // namespace nv::shell
