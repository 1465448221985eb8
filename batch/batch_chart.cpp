// `nuvestra --chart "RECORD" [--json]`: all objects, cusps and houses of one moment.
#include <optional>
#include <ostream>
#include <string>

#include "batch/batch_output.h"
#include "batch/batch_record.h"
#include "batch/batch_registry.h"
#include "engine/chart_objects.h"
#include "platform/backend.h"
#include "settings/settings.h"
#include "shell/chart_compute.h"
#include "shell/program.h"

using nv::engine::ChartOptions;

namespace nv::shell {

namespace {

// Computes the chart of one record and writes it as text or JSON, along two paths. RunChart has
// the chart placed in the program's batch slot and prints from there. ChartOfRecord holds the
// chart in a local value and takes the program as const, so that database threads can share it.
// Over a database the first record takes the slot path and the later ones the local path.
struct ChartOptions {};  // --chart has only the common options

// Once CSV is refused here, both runs need only tell JSON from the rest, which they print as text.
std::optional<std::string> CheckChart(const BatchCommonOptions& common, const ChartOptions&) {
  if (common.format == BatchFormat::Csv) return "--chart writes text or --json";
  return std::nullopt;
}

int RunChart(Program& program, const BatchCommonOptions& common, const ChartOptions&, std::ostream& out, std::ostream& err) {
  // Leaving here keeps the slot from being printed for a record that gave no chart.
  if (!ComputeBatchRecord(program, common.record, common, err)) return plat::kExitUsage;
  if (common.format == BatchFormat::Json) {
    // The place is spliced in before the last closing brace, with a comma ahead of it, so the JSON
    // must end with an object that already has a member.
    std::string json = ChartJson(program, kBatchSlot);
    // The place and zone that --place, --local and --zone resolved to.
    if (!common.placeNote.empty()) json.insert(json.rfind('}'), ",\"place\":" + common.placeJson);
    out << json;
  } else {
    out << ChartText(program, kBatchSlot);
  }
  return out.good() ? 0 : 1;
}

// The chart of one record as RunChart writes it, computed as a chart of its own.
int ChartOfRecord(const Program& program, const BatchCommonOptions& common, const ChartOptions&, TextAppender& out,
                  std::ostream& err) {
  std::optional<BatchRecord> record = ReadBatchRecord(common.record, err);
  if (!record) return plat::kExitUsage;
  WarnOfPolarHouses(program.settings, record->latitude, err);
  const Settings& settings = program.settings;
  engine::ComputedChart computed = engine::ComputeChartAt(record->T, engine::GeoPlace{record->latitude, record->longitude},
                                                          BatchObjectRow(common), ChartOptionsOf(settings));
  // ComputeChartAt gets only a moment and a place, so the name is added before the chart is
  // printed.
  computed.chart.Name = record->name;
  if (common.format == BatchFormat::Json)
    AppendChartJson(out, program, computed.chart, computed.outcome.houses);
  else
    out.Put(ChartText(program, computed.chart, computed.outcome.houses));
  // No stream is tested here: the text is only appended, and the caller checks the output when it
  // writes the part.
  return 0;
}

// Setting runOne is what makes RunOverRecords compute the records side by side.
const BatchRegistration kChart{BatchCommand<ChartOptions>{
    .name = "--chart",
    .perRecord = true,
    .usage = "  nuvestra --chart \"RECORD\" [--json]\n"
             "      all 31 objects: longitude, latitude, right ascension, declination, distance,\n"
             "      the twelve cusps, the house of each object and whether it is a day chart\n",
    .check = CheckChart,
    .run = RunChart,
    .runOne = ChartOfRecord}};

}  // namespace

}  // namespace nv::shell
