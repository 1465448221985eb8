// `nuvestra --unfold "RECORD" --kind KIND --to MOMENT [--json]`: the second chart of one kind
// (transit, progression, directions, profection, primary direction, converse transit,
// regression) derived from the record for a target moment, at the record's place.
#include <array>
#include <optional>
#include <ostream>
#include <string>

#include "batch/batch_output.h"
#include "batch/batch_record.h"
#include "batch/batch_registry.h"
#include "chart/chart_texts.h"
#include "engine/chart_objects.h"
#include "platform/backend.h"
#include "platform/files/cp866.h"
#include "settings/settings.h"
#include "shell/chart_compute.h"
#include "shell/database/record_line.h"
#include "shell/object_presets.h"
#include "shell/program.h"
#include "techniques/unfolding.h"

using nv::engine::ChartSlot, nv::engine::NotComputed,
      nv::engine::kObjectCount, nv::engine::kOff;

using nv::chart::ChartTypeNames;

namespace nv::shell {

namespace {

constexpr int kDerivedSlot = 5;  // where the derivation leaves its chart

// The kinds by name on the command line, in the order of their numbers.
constexpr std::array<const char*, techniques::kUnfoldKindCount> kKindWords = {
    "transit", "progression", "equatorial-direction", "symbolic-direction",
    "profection", "primary-direction", "converse-transit", "regression"};

struct UnfoldOptions {
  int kind = 0;
  std::optional<double> target;  // the target moment, T (Greenwich)
};

std::optional<std::string> ReadKind(UnfoldOptions& o, const std::string& v) {
  long n = 0;
  if (ReadBatchWhole(v, n) && n >= 1 && n <= techniques::kUnfoldKindCount) {
    o.kind = static_cast<int>(n);
    return std::nullopt;
  }
  for (std::size_t k = 0; k < kKindWords.size(); ++k)
    if (v == kKindWords[k]) {
      o.kind = static_cast<int>(k) + 1;
      return std::nullopt;
    }
  return "--kind needs 1..8 or one of transit, progression, equatorial-direction, symbolic-direction, "
         "profection, primary-direction, converse-transit, regression";
}

std::optional<std::string> ReadTarget(UnfoldOptions& o, const std::string& v) { return ReadMomentInto(o.target, "--to", v); }

std::optional<std::string> CheckUnfold(const BatchCommonOptions& common, const UnfoldOptions& o) {
  if (common.format == BatchFormat::Csv) return "--unfold writes text or --json";
  if (o.kind == 0 || !o.target) return "--unfold needs --kind KIND and --to MOMENT (e.g. 1.3.2026.12:0000)";
  return std::nullopt;
}

std::string KindText(int kind, double target) {
  return "kind " + std::to_string(kind) + " " + std::string(ChartTypeNames()[static_cast<std::size_t>(kind)]) +
         " (" + cp866::TextToUtf8(techniques::UnfoldKindTexts(kind).name) + ")  target " + IsoMomentText(target) +
         " UT\n";
}

std::string KindJson(int kind, double target) {
  return "\"kind\":" + std::to_string(kind) + ",\"label\":\"" +
         std::string(ChartTypeNames()[static_cast<std::size_t>(kind)]) + "\",\"target_utc\":\"" +
         IsoMomentText(target) + "\",";
}

int RunUnfold(Program& program, const BatchCommonOptions& common, const UnfoldOptions& o, std::ostream& out, std::ostream& err) {
  std::optional<BatchRecord> record = ReadBatchRecord(common.record, err);
  if (!record) return plat::kExitUsage;
  const std::optional<double> target = o.target;  // there: checked with the line
  WarnOfPolarHouses(program.settings, record->latitude, err);
  // The radix with every object, so that each kind finds what it moves.
  BatchCommonOptions all = common;
  all.objects.reset();
  ComputeBatchChart(program, *record, all, record->T, ChartOptionsOf(program.settings));

  techniques::UnfoldingBuffer buffer;
  const auto& objects = common.objects ? *common.objects : UnfoldRow(program.unfold, o.kind);
  const techniques::UnfoldingResult r =
      techniques::ComputeUnfolding(program.slots[kBatchSlot], o.kind, *target, {record->latitude, record->longitude}, objects,
                                   ChartOptionsOf(program.settings), buffer);
  if (r.status != techniques::UnfoldingStatus::Ok) {
    err << "nuvestra: the progressed moment for " << IsoMomentText(*target) << " could not be found\n";
    return 1;
  }
  program.slots[kDerivedSlot] = r.chart;
  // A mirrored kind may lead far before the birth: a chart outside the calendar's years is refused.
  if (!InRecordYears(r.chartT)) {
    err << "nuvestra: the chart of this kind for " << IsoMomentText(*target) << " lies outside the years "
        << kRecordYearMin << ".." << kRecordYearMax << "\n";
    return plat::kExitUsage;
  }
  // What the moved kinds do not move is the radix's, not the derived chart's: left out.
  if (!techniques::RecomputesChart(o.kind)) {
    ChartSlot& derived = program.slots[kDerivedSlot];
    for (int i = 0; i < kObjectCount; ++i)
      if (objects[i] == kOff) derived.Position[i] = NotComputed;
  }
  if (common.format == BatchFormat::Json)
    out << "{" << KindJson(o.kind, *target) << ChartJson(program, kDerivedSlot).substr(1);
  else
    out << KindText(o.kind, *target) << ChartText(program, kDerivedSlot);
  return out.good() ? 0 : 1;
}

const BatchRegistration kUnfold{BatchCommand<UnfoldOptions>{
    .name = "--unfold",
    .perRecord = true,
    .options = {{"--kind", "KIND", ReadKind}, {"--to", "MOMENT", ReadTarget}},
    .usage = "  nuvestra --unfold \"RECORD\" --kind KIND --to MOMENT [--json]\n"
             "      the second chart of one kind for the target moment (UT, as in a record or YYYY-MM-DD HH:MM):\n"
             "      1 transit, 2 progression, 3 equatorial-direction, 4 symbolic-direction,\n"
             "      5 profection, 6 primary-direction, 7 converse-transit, 8 regression;\n"
             "      the objects of the kind unless --objects is given\n",
    .check = CheckUnfold,
    .run = RunUnfold}};

}  // namespace

}  // namespace nv::shell
