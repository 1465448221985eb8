// `nuvestra --return solar|lunar "RECORD" --year Y | --from MOMENT --to MOMENT [--place NAME]`:
// the solar return of a year or the lunar returns of a period, each as the chart of its moment
// at the record's place (or the place of --place).
#include <optional>
#include <ostream>
#include <sstream>
#include <string>

#include "batch/batch_local_time.h"
#include "batch/batch_output.h"
#include "batch/batch_record.h"
#include "batch/batch_registry.h"
#include "batch/event_rows.h"
#include "engine/calendar.h"
#include "engine/chart_objects.h"
#include "platform/backend.h"
#include "platform/files/cp866.h"
#include "settings/settings.h"
#include "shell/chart_compute.h"
#include "shell/program.h"
#include "techniques/returns.h"

using nv::engine::ChartOptions, nv::engine::GeoPlace,
      nv::engine::JulianCenturies, nv::engine::Moon, nv::engine::Sun;

namespace nv::shell {

namespace {

// Finds the moments in a period when the Sun or the Moon comes back to its radix longitude, and
// writes a chart for each. The readers and CheckReturn settle the body and a single way of giving
// the period; RunReturn then computes the radix, takes the body's longitude from it, searches, and
// goes through the moments found. Radix and return charts use separate slots of the shared
// Program, and each return chart is written out before the next one takes its slot.
constexpr int kReturnSlot = 2;  // the radix stays in the batch slot
constexpr long kFirstYear = -1500, kLastYear = 3000;

struct ReturnOptions {
  techniques::ReturnBody body = techniques::ReturnBody::Sun;
  std::optional<long> year;
  // Empty until given, so that CheckReturn can tell a missing moment from one whose T happens to
  // be 0.
  std::optional<double> from, to;  // T, Greenwich
};

// The comparison is exact, so "Solar" with a capital is refused like any unknown word.
std::optional<std::string> ReadBody(ReturnOptions& o, const std::string& v) {
  if (v == "solar") o.body = techniques::ReturnBody::Sun;
  else if (v == "lunar") o.body = techniques::ReturnBody::Moon;
  else return "--return needs solar or lunar before the record, not \"" + v + "\"";
  return std::nullopt;
}

std::optional<std::string> ReadYear(ReturnOptions& o, const std::string& v) {
  long y = 0;
  // Both bounds are included, but 0 is refused although it lies between them: -1500 and 3000 pass,
  // 3001 and 0 do not.
  if (!ReadBatchWhole(v, y) || y < kFirstYear || y > kLastYear || y == 0)
    return "--year needs a year from " + std::to_string(kFirstYear) + " to " + std::to_string(kLastYear);
  o.year = y;
  return std::nullopt;
}

std::optional<std::string> ReadFrom(ReturnOptions& o, const std::string& v) { return ReadMomentInto(o.from, "--from", v); }
std::optional<std::string> ReadTo(ReturnOptions& o, const std::string& v) { return ReadMomentInto(o.to, "--to", v); }


// After a nullopt from here, either year is set or both from and to are, with to the later one.
// RunReturn dereferences them without testing again.
std::optional<std::string> CheckReturn(const BatchCommonOptions& common, const ReturnOptions& o) {
  if (common.format == BatchFormat::Csv) return "--return writes text or --json";
  const bool period = o.from || o.to;
  if (o.year && period) return "--return takes either --year Y or --from and --to";
  // --from without --to ends here, so the comparison below can dereference both.
  if (!o.year && (!o.from || !o.to))
    return "--return needs --year Y, or --from MOMENT and --to MOMENT (e.g. 1.1.2026.0:0000)";
  if (period) {
    // Equal moments are refused as well, since such a period has no length.
    if (!(*o.to > *o.from)) return "--to must come after --from";
  }
  return std::nullopt;
}

int RunReturn(Program& program, const BatchCommonOptions& common, const ReturnOptions& o, std::ostream& out, std::ostream& err) {
  std::optional<BatchRecord> record = ComputeBatchRecord(program, common.record, common, err);
  if (!record) return plat::kExitUsage;
  const int object = o.body == techniques::ReturnBody::Sun ? Sun : Moon;
  // ComputeBatchRecord has just filled the batch slot; this longitude is the target of the search.
  const double radixLongitude = program.slots[kBatchSlot].Position[static_cast<std::size_t>(object)];
  const GeoPlace place{record->latitude, record->longitude};
  const ChartOptions options = ChartOptionsOf(program.settings);
  techniques::ReturnList list;
  if (o.year) {
    const int y = static_cast<int>(*o.year);
    // A year reaches from its 1 January, 0 hours, to the next one: --year 2026 searches from
    // 1.1.2026 to 1.1.2027.
    list = techniques::FindReturns(o.body, radixLongitude, JulianCenturies(y, 1, 1, 0), JulianCenturies(y + 1, 1, 1, 0),
                                   place, options);
  } else {
    list = techniques::FindReturns(o.body, radixLongitude, *o.from, *o.to, place, options);  // checked with the line
  }
  // A search that fails ends with 1. One that finds nothing has ok set and an empty list, and
  // still ends with 0.
  if (!list.ok) {
    err << "nuvestra: the returns of this period cannot be searched\n";
    return 1;
  }
  // The local moments in the civil time of the return's place, with its offset at each one.
  const LocalZone zone = RecordLocalZone(common, program.picks, record->latitude, record->longitude, program.settings.ZoneHours);
  const char* word = o.body == techniques::ReturnBody::Sun ? "solar" : "lunar";
  const bool json = common.format == BatchFormat::Json;
  if (json)
    out << "{\"return\":\"" << word << "\",\"radix_longitude\":" << JsonNumber(radixLongitude)
        << ",\"zone\":" << JsonString(LocalZoneShownName(zone)) << ",\"returns\":[";
  for (std::size_t k = 0; k < list.moments.size(); ++k) {
    // The chart must be in its slot before ChartJson or ChartText reads it. Using the batch slot
    // here would overwrite the radix.
    ComputeBatchChart(program, *record, common, list.moments[k], ChartOptionsOf(program.settings), kReturnSlot);
    if (json) {
      // The comma goes before an element, not after it, so the last one needs no special case and
      // an empty list still closes as valid JSON.
      out << (k ? ",\n" : "\n") << "{\"utc\":" << JsonString(IsoMomentText(list.moments[k]))
          << ",\"local\":" << JsonString(LocalIsoMomentText(list.moments[k], zone.HoursAt(list.moments[k])))
          << ",\"chart\":" << ChartJson(program, kReturnSlot) << "}";
    } else {
      out << word << " return " << (k + 1) << ": " << IsoMomentText(list.moments[k]) << " UT  local "
          << LocalIsoMomentText(list.moments[k], zone.HoursAt(list.moments[k])) << "  radix "
          << ObjectNameUtf8(program.objectNames, object) << " " << JsonNumber(radixLongitude) << "\n"
          << ChartText(program, kReturnSlot);
    }
  }
  if (json) out << "\n]}\n";
  else if (list.moments.empty()) out << "no " << word << " return in the period\n";
  return out.good() ? 0 : 1;
}

const BatchRegistration kReturn{BatchCommand<ReturnOptions>{
    .name = "--return",
    .perRecord = true,
    .modeWords = "solar or lunar",
    .mode = ReadBody,
    .options = {{"--year", "Y", ReadYear}, {"--from", "MOMENT", ReadFrom}, {"--to", "MOMENT", ReadTo}},
    .usage = "  nuvestra --return solar|lunar \"RECORD\" --year Y | --from MOMENT --to MOMENT [--json]\n"
             "      the solar return of a year (the Sun back on the radix Sun) or the lunar returns of\n"
             "      a period, each with its chart at the record's place or the place of --place\n",
    .check = CheckReturn,
    .run = RunReturn}};

}  // namespace

}  // namespace nv::shell
