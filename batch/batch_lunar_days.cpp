// `nuvestra --lunar-days "RECORD" [--json]`: the new moons around the record's moment, the
// lunar days between them at its place, the current day and the Moon's mansion, as the L
// screen shows them (times in UT, or in the local civil time of the zone --place, --zone or
// --local give).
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
#include "techniques/lunar_days.h"

using nv::engine::Moon;

namespace nv::shell {

namespace {

// Prints the lunar days between the two new moons around the record's moment, as text or JSON.
// RunLunarDays reads the record, has the table computed for its moment and place, and turns away a
// failed or unbracketed table before either formatter sees it. The formatters do no astronomy:
// they write the same table, with the zone deciding whether local times appear. The struct is
// empty because the command has no options of its own.
struct LunarDaysOptions {};

// CSV is refused before anything is computed. RunLunarDays has no branch for it and would write
// the text form instead.
std::optional<std::string> CheckLunarDays(const BatchCommonOptions& common, const LunarDaysOptions&) {
  if (common.format == BatchFormat::Csv) return "--lunar-days writes text or --json";
  return std::nullopt;
}

// Numbers in the table count from 1 and 0 means there is none; the text form relies on this for
// both the current day and the mansion.
std::string OrNone(int n) { return n ? std::to_string(n) : std::string("none"); }

// The record's moment in the heading stays in UT even when a zone is given; the new moons and the
// starts of the days follow the scale named beside them.
std::string LunarDaysText(const BatchRecord& r, const techniques::LunarDayTable& t,
                          const std::optional<BatchCommonOptions::Zone>& zone) {
  const std::string scale = TableTimeScale(zone);
  std::string out = cp866::TextToUtf8(r.name) + "  " + IsoMomentText(r.T) + " UT  latitude " + std::to_string(r.latitude) +
                    "  longitude " + std::to_string(r.longitude) + "\n";
  out += "new moon " + TableMomentText(zone, t.newMoon) + "  next new moon " + TableMomentText(zone, t.nextNewMoon) + " (" +
         scale + ")\n";
  out += "current lunar day: " + OrNone(t.current) + "   lunar mansion: " + OrNone(t.mansion) + "\n";
  out += " day  start (" + scale + ")\n";
  // Prints the number stored in the day and not the position in the list. Numbers below 10 get one
  // more blank, which lines up the last digits, and the current day is marked with "<".
  for (const techniques::LunarDay& d : t.days)
    out += (d.number < 10 ? "   " : "  ") + std::to_string(d.number) + "  " + TableMomentText(zone, d.start) +
           (d.number == t.current ? "  <" : "") + "\n";
  return out;
}

// Holds more than the text: with a zone, moments come in both UT and local time, and each day has
// its end as well as its start.
std::string LunarDaysJson(const BatchRecord& r, const techniques::LunarDayTable& t,
                          const std::optional<BatchCommonOptions::Zone>& zone) {
  std::string out = "{\"name\":" + JsonString(cp866::TextToUtf8(r.name)) + ",\"utc\":" + JsonString(IsoMomentText(r.T));
  out += ",\"latitude\":" + std::to_string(r.latitude) + ",\"longitude\":" + std::to_string(r.longitude);
  if (zone) out += ",\"zone\":" + JsonString(ZoneShownName(*zone));
  out += "," + JsonMomentMembers("new_moon", t.newMoon, zone) + "," + JsonMomentMembers("next_new_moon", t.nextNewMoon, zone);
  // Where the text says "none" the JSON has null, here and for the mansion, so 0 never appears as
  // a number.
  out += ",\"current\":" + (t.current ? std::to_string(t.current) : std::string("null"));
  out += ",\"mansion\":" + (t.mansion ? std::to_string(t.mansion) : std::string("null")) + ",\"days\":[";
  // Goes by index, since the comma belongs in front of every day but the first; an empty list
  // gives an empty array.
  for (std::size_t k = 0; k < t.days.size(); ++k) {
    const techniques::LunarDay& d = t.days[k];
    out += std::string(k ? "," : "") + "{\"day\":" + std::to_string(d.number) + "," +
           JsonMomentMembers("start", d.start, zone) + "," + JsonMomentMembers("end", d.end, zone) + "}";
  }
  return out + "]}\n";
}

// Needs only the moment and the place of the record, so no chart slot is filled. The usage code
// stands for a record that cannot be read, 1 for a table that cannot be made or an output stream
// that failed.
int RunLunarDays(Program& program, const BatchCommonOptions& common, const LunarDaysOptions&, std::ostream& out, std::ostream& err) {
  std::optional<BatchRecord> record = ReadBatchRecord(common.record, err);
  if (!record) return plat::kExitUsage;
  const techniques::LunarDayTable t = techniques::ComputeLunarDays(record->T, record->latitude, record->longitude,
                                                                     ChartOptionsOf(program.settings));
  // Comes before the test for new moons: a rise or set problem has its own status and moment to
  // report, which the general message below would hide.
  if (t.status != techniques::RiseSetStatus::Ok) {
    err << "nuvestra: no lunar days: " << RiseSetProblemBatchText(Moon, t.status, t.statusMoment, record->latitude) << "\n";
    return 1;
  }
  // A good status alone is not enough. Without a new moon on both sides of the moment the table
  // has no period to list, so the command stops before formatting.
  if (!t.bracketed) {
    err << "nuvestra: no lunar days: no pair of new moons around the moment\n";
    return 1;
  }
  // Both forms are returned as finished strings, so nothing reaches `out` before the table has
  // passed both tests above.
  out << (common.format == BatchFormat::Json ? LunarDaysJson(*record, t, common.localZone)
                                             : LunarDaysText(*record, t, common.localZone));
  return out.good() ? 0 : 1;
}

// Like --hours, leaves out the option table: the format and the zone come with the common options.
const BatchRegistration kLunarDays{BatchCommand<LunarDaysOptions>{
    .name = "--lunar-days",
    .perRecord = true,
    .usage = "  nuvestra --lunar-days \"RECORD\" [--json]\n"
             "      the new moons before and after the record's moment, the lunar days between them (each\n"
             "      from a moonrise at the place), the current day and the lunar mansion (UT; in local civil\n"
             "      time with the zone named when --place, --zone or --local give it); exit 1 where the Moon\n"
             "      does not rise\n",
    .check = CheckLunarDays,
    .run = RunLunarDays}};

}  // namespace

}  // namespace nv::shell
