// `nuvestra --lunar-days "RECORD" [--json]`: the new moons around the record's moment, the
// lunar days between them at its place, the current day and the Moon's mansion, as the L
// screen shows them (times in UT here).
#include <optional>
#include <ostream>
#include <string>

#include "batch/batch_output.h"
#include "batch/batch_record.h"
#include "batch/batch_registry.h"
#include "engine/chart_slot.h"
#include "platform/backend.h"
#include "platform/files/cp866.h"
#include "settings/settings.h"
#include "shell/techniques/rise_set_texts.h"
#include "techniques/lunar_days.h"

namespace nv::shell {

namespace {

struct LunarDaysOptions {};

std::optional<std::string> CheckLunarDays(const BatchCommonOptions& common, const LunarDaysOptions&) {
  if (common.format == BatchFormat::Csv) return "--lunar-days writes text or --json";
  return std::nullopt;
}

std::string OrNone(int n) { return n ? std::to_string(n) : std::string("none"); }

std::string LunarDaysText(const BatchRecord& r, const techniques::LunarDayTable& t) {
  std::string out = cp866::TextToUtf8(r.name) + "  " + IsoMomentText(r.T) + " UT  latitude " + std::to_string(r.latitude) +
                    "  longitude " + std::to_string(r.longitude) + "\n";
  out += "new moon " + IsoMomentText(t.newMoon) + "  next new moon " + IsoMomentText(t.nextNewMoon) + " (UT)\n";
  out += "current lunar day: " + OrNone(t.current) + "   lunar mansion: " + OrNone(t.mansion) + "\n";
  out += " day  start (UT)\n";
  for (const techniques::LunarDay& d : t.days)
    out += (d.number < 10 ? "   " : "  ") + std::to_string(d.number) + "  " + IsoMomentText(d.start) +
           (d.number == t.current ? "  <" : "") + "\n";
  return out;
}

std::string LunarDaysJson(const BatchRecord& r, const techniques::LunarDayTable& t) {
  std::string out = "{\"name\":" + JsonString(cp866::TextToUtf8(r.name)) + ",\"utc\":" + JsonString(IsoMomentText(r.T));
  out += ",\"latitude\":" + std::to_string(r.latitude) + ",\"longitude\":" + std::to_string(r.longitude);
  out += ",\"new_moon\":" + JsonString(IsoMomentText(t.newMoon)) + ",\"next_new_moon\":" + JsonString(IsoMomentText(t.nextNewMoon));
  out += ",\"current\":" + (t.current ? std::to_string(t.current) : std::string("null"));
  out += ",\"mansion\":" + (t.mansion ? std::to_string(t.mansion) : std::string("null")) + ",\"days\":[";
  for (std::size_t k = 0; k < t.days.size(); ++k) {
    const techniques::LunarDay& d = t.days[k];
    out += std::string(k ? "," : "") + "{\"day\":" + std::to_string(d.number) + ",\"start\":" +
           JsonString(IsoMomentText(d.start)) + ",\"end\":" + JsonString(IsoMomentText(d.end)) + "}";
  }
  return out + "]}\n";
}

int RunLunarDays(const BatchCommonOptions& common, const LunarDaysOptions&, std::ostream& out, std::ostream& err) {
  std::optional<BatchRecord> record = ReadBatchRecord(common.record, err);
  if (!record) return plat::kExitUsage;
  const techniques::LunarDayTable t = techniques::ComputeLunarDays(record->T, record->latitude, record->longitude,
                                                                     ChartOptionsOf(TheSettings()));
  if (t.status != techniques::RiseSetStatus::Ok) {
    err << "nuvestra: no lunar days: " << RiseSetProblemBatchText(Moon, t.status, t.statusMoment, record->latitude) << "\n";
    return 1;
  }
  if (!t.bracketed) {
    err << "nuvestra: no lunar days: no pair of new moons around the moment\n";
    return 1;
  }
  out << (common.format == BatchFormat::Json ? LunarDaysJson(*record, t) : LunarDaysText(*record, t));
  return out.good() ? 0 : 1;
}

const BatchRegistration kLunarDays{BatchCommand<LunarDaysOptions>{
    .name = "--lunar-days",
    .usage = "  nuvestra --lunar-days \"RECORD\" [--json]\n"
             "      the new moons before and after the record's moment, the lunar days between them (each\n"
             "      from a moonrise at the place), the current day and the lunar mansion (UT); exit 1 where\n"
             "      the Moon does not rise\n",
    .check = CheckLunarDays,
    .run = RunLunarDays}};

}  // namespace

}  // namespace nv::shell
