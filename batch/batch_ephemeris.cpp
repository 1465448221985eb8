// `nuvestra --ephemeris "RECORD" --step DAYS --count N`: the longitudes of the chosen objects
// from the record's moment on, one row per step, as text, CSV or JSON.
#include <algorithm>
#include <atomic>
#include <cmath>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "batch/batch_output.h"
#include "batch/batch_record.h"
#include "batch/batch_registry.h"
#include "engine/calendar.h"
#include "engine/chart_objects.h"
#include "engine/chart_slot.h"
#include "engine/theory_fits.h"
#include "platform/backend.h"
#include "platform/parallel_parts.h"
#include "settings/settings.h"
#include "shell/chart_compute.h"
#include "shell/database/record_line.h"
#include "shell/program.h"

using nv::engine::ChartDetail, nv::engine::ChartOptions, nv::engine::ChartSlot,
      nv::engine::ComputeChartAt, nv::engine::ComputedChart, nv::engine::GeoPlace,
      nv::engine::OneDay, nv::engine::kObjectCount;

namespace nv::shell {

namespace {

constexpr long kMaxEphemerisRows = 1000000;

constexpr long kMinRowsPerPart = 200;     // fewer rows are not worth a thread of their own
constexpr long kMaxRowsPerPart = 10000;   // a part's text is held whole until it is written
constexpr long kMaxJobs = 64;

// Rows this close together take the theory's bodies from fitted series, each body from the
// density on where its fit pays (TheoryFitCache): the outer planets from one row in two days.
constexpr double kFittedStepDays = 2.0;

struct EphemerisOptions {
  double stepDays = 1.0;  // --step
  long count = 1;         // --count
  long jobs = 0;          // --jobs; 0: one process per processor
  bool haveStep = false, haveCount = false;
};

// What every row of one run shares.
struct EphemerisRun {
  double T0 = 0;         // the first row's moment
  double stepDays = 1;
  GeoPlace place;
  ObjectRow objectOn{};
  ChartOptions options;  // the rows show longitudes only
  BatchFormat format = BatchFormat::Text;
  std::vector<int> objects;  // the columns
  std::shared_ptr<engine::TheoryFitCache> fits;  // null: every row computed directly
};

// How many times what a fit is checked to a fitted position must lie from a rounding point
// of its last printed decimal to be printed from the fit (see Rows).
constexpr double kGuardTolerances = 8;

// The last printed decimal of a position, in degrees (text rows print 4 decimals, the others 6).
double PrintedUnit(BatchFormat format) { return format == BatchFormat::Text || format == BatchFormat::Ics ? 1e-4 : 1e-6; }

// Whether a position from the fits lies so close to the rounding point of its last printed
// decimal that the direct theory might print the other digit: within `margin`.
bool NearRounding(double position, double margin, double unit) {
  const double past = position / unit - std::floor(position / unit);
  const bool nearWrap = position < margin || position > 360 - margin;  // 0 and 360 are printed apart
  return nearWrap || std::fabs(past - 0.5) * unit < margin;
}

std::optional<std::string> ReadJobs(EphemerisOptions& o, const std::string& v) {
  if (!ReadBatchWhole(v, o.jobs) || o.jobs < 1 || o.jobs > kMaxJobs)
    return "--jobs needs a whole number from 1 to " + std::to_string(kMaxJobs);
  return std::nullopt;
}

// The rows [first, end) of the ephemeris as they are written: each a chart of its own, so that
// parts of the rows can be computed on several threads at once. `plutoTableMissing` is set
// when a chart wanted Pl.dat, which is missing.
std::string Rows(long first, long end, const EphemerisRun& run, std::atomic<bool>& plutoTableMissing) {
  std::string block;
  // Room for the longest rows, so that the block is not moved as it grows: a JSON row's moment
  // and brackets (61 characters) and 11 a column.
  block.reserve(static_cast<std::size_t>(end - first) * (64 + 11 * run.objects.size()));
  std::optional<engine::TheoryFits> fits;
  ChartOptions fitted = run.options;
  if (run.fits) fitted.fits = &fits.emplace(*run.fits);
  const double unit = PrintedUnit(run.format);
  for (long k = first; k < end; ++k) {
    const double T = run.T0 + static_cast<double>(k) * run.stepDays * OneDay;
    ComputedChart c = ComputeChartAt(T, run.place, run.objectOn, fitted);
    // A row whose printed digits the fits cannot decide is computed directly: a position
    // from the fits within eight times what its fit is checked to of a rounding point (the
    // fits stray up to some four times that where the direct theory's own rounding is
    // largest: Venus seen near its inferior conjunction). A body computed directly needs no
    // such care, unless it is a planet seen from a fitted Sun; the points made from the
    // bodies (nodes, lots) are looked at whenever any body is fitted.
    const bool sunFitted = fits && run.fits->Fits(engine::Sun);
    if (fits && std::any_of(run.objects.begin(), run.objects.end(), [&](int o) {
          const double position = c.chart.Position[static_cast<std::size_t>(o)];
          if (position == engine::NotComputed) return false;
          const bool body = o <= engine::Pluto;
          if (body && !run.fits->Fits(o) && (o <= engine::Moon || !sunFitted)) return false;
          const double tolerance = body ? engine::FitTolerance(o, T) : run.fits->LargestTolerance(T);
          return NearRounding(position, kGuardTolerances * tolerance, unit);
        }))
      c = ComputeChartAt(T, run.place, run.objectOn, run.options);
    if (c.outcome.plutoTableMissing) plutoTableMissing = true;
    AppendEphemerisRow(block, run.format, c.chart, run.objects, k == 0);
  }
  return block;
}

std::optional<std::string> ReadStep(EphemerisOptions& o, const std::string& v) {
  if (!ReadBatchNumber(v, o.stepDays) || o.stepDays == 0)
    return "--step needs a number of days other than 0 (e.g. 1 or 0.5 or -7)";
  o.haveStep = true;
  return std::nullopt;
}

std::optional<std::string> ReadCount(EphemerisOptions& o, const std::string& v) {
  if (!ReadBatchWhole(v, o.count) || o.count < 1 || o.count > kMaxEphemerisRows)
    return "--count needs a whole number from 1 to " + std::to_string(kMaxEphemerisRows);
  o.haveCount = true;
  return std::nullopt;
}

std::optional<std::string> CheckEphemeris(const BatchCommonOptions& common, const EphemerisOptions& o) {
  if (!o.haveStep || !o.haveCount) return "--ephemeris needs --step DAYS and --count N";
  if (common.objects && std::none_of(common.objects->begin(), common.objects->end(), [](std::uint8_t on) { return on != 0; }))
    return "--ephemeris needs at least one object: --objects switches none on";
  return std::nullopt;
}

int RunEphemeris(Program& program, const BatchCommonOptions& common, const EphemerisOptions& o, std::ostream& out, std::ostream& err) {
  std::optional<BatchRecord> record = ReadBatchRecord(common.record, err);
  if (!record) return plat::kExitUsage;
  WarnOfPolarHouses(program.settings, record->latitude, err);
  const ObjectRow objectOn = BatchObjectRow(common);
  // Every row must stay in the years a record may hold.
  const double T0 = record->T;
  if (!InRecordYears(T0 + static_cast<double>(o.count - 1) * o.stepDays * OneDay)) {
    err << "nuvestra: --step and --count lead past the years " << kRecordYearMin << ".." << kRecordYearMax << "\n";
    return plat::kExitUsage;
  }

  EphemerisRun run;
  for (int i = 0; i < kObjectCount; ++i)
    if (objectOn[static_cast<std::size_t>(i)] != 0) run.objects.push_back(i);
  out << EphemerisHeader(program, common.format, run.objects);
  // The first chart is computed here first, so that the tables are read and the notices given
  // before the rows; the rows are computed under the options that leaves.
  ComputeBatchChart(program, *record, common, T0, ChartOptionsOf(program.settings, ChartDetail::PositionsOnly));
  run.T0 = T0;
  run.stepDays = o.stepDays;
  run.place = GeoPlace{record->latitude, record->longitude};
  run.objectOn = objectOn;
  run.options = ChartOptionsOf(program.settings, ChartDetail::LongitudesOnly);  // the rows print nothing else
  run.format = common.format;
  if (std::fabs(o.stepDays) <= kFittedStepDays && o.count > 1) run.fits = std::make_shared<engine::TheoryFitCache>(1 / std::fabs(o.stepDays));
  // Many rows are computed side by side, each thread a run of consecutive rows; the parts are
  // written in order, so the output is that of one thread.
  const long jobs = std::min<long>(o.jobs > 0 ? o.jobs : plat::ProcessorCount(), kMaxJobs);
  const long perPart = std::clamp((o.count + jobs - 1) / jobs, kMinRowsPerPart, kMaxRowsPerPart);
  const long parts = (o.count + perPart - 1) / perPart;
  std::atomic<bool> plutoTableMissing = false;
  const auto part = [&](long p) {
    return Rows(p * perPart, std::min(o.count, (p + 1) * perPart), run, plutoTableMissing);
  };
  plat::RunPartsInOrder(parts, static_cast<int>(jobs), part, [&out](const std::string& text) {
    out << text;
    return out.good();  // an output that fails ends the rows
  });
  // A row that wanted the missing Pl.dat is told as a chart of the slot tells it, once.
  if (plutoTableMissing)
    PutComputedChart(program, kBatchSlot, {.chart = program.slots[kBatchSlot], .outcome = {.plutoTableMissing = true}});
  out << EphemerisTrailer(common.format);
  return out.good() ? 0 : 1;
}

const BatchRegistration kEphemeris{BatchCommand<EphemerisOptions>{
    .name = "--ephemeris",
    .options = {{"--step", "DAYS", ReadStep}, {"--count", "N", ReadCount}, {"--jobs", "N", ReadJobs}},
    .usage = "  nuvestra --ephemeris \"RECORD\" --step DAYS --count N [--format text|csv|json] [--jobs N]\n"
             "      the longitudes of the chosen objects from the record's moment on, one row per step;\n"
             "      many rows are computed on all processors (--jobs N: at most N threads, 1 for one)\n",
    .check = CheckEphemeris,
    .run = RunEphemeris}};

}  // namespace

}  // namespace nv::shell
