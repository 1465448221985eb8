// `nuvestra --ephemeris "RECORD" --step DAYS --count N`: the longitudes of the chosen objects
// from the record's moment on, one row per step, as text, CSV or JSON.
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/chart_objects.h"
#include "shell/chart_compute.h"
#include "engine/chart_slot.h"
#include "engine/calendar.h"
#include "platform/backend.h"
#include "shell/batch_output.h"
#include "shell/batch_record.h"
#include "shell/batch_registry.h"
#include "shell/record_line.h"

namespace nv::shell {

namespace {

constexpr long kMaxEphemerisRows = 1000000;
constexpr std::size_t kFlushSize = 1u << 16;  // bytes of rows gathered before each write

struct EphemerisOptions {
  double stepDays = 1.0;  // --step
  long count = 1;         // --count
  bool haveStep = false, haveCount = false;
};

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

std::optional<std::string> CheckEphemeris(const BatchCommonOptions&, const EphemerisOptions& o) {
  if (!o.haveStep || !o.haveCount) return "--ephemeris needs --step DAYS and --count N";
  return std::nullopt;
}

int RunEphemeris(const BatchCommonOptions& common, const EphemerisOptions& o, std::ostream& out, std::ostream& err) {
  std::optional<BatchRecord> record = ReadBatchRecord(common.record, err);
  if (!record) return plat::kExitUsage;
  WarnOfPolarHouses(record->latitude, err);
  ChartSlot& slot = SetUpBatchSlot(*record, common);
  // Every row must stay in the years a record may hold.
  const double T0 = record->T;
  if (!InRecordYears(T0 + static_cast<double>(o.count - 1) * o.stepDays * OneDay)) {
    err << "nuvestra: --step and --count lead past the years " << kRecordYearMin << ".." << kRecordYearMax << "\n";
    return plat::kExitUsage;
  }

  std::vector<int> objects;
  for (int i = 0; i < kObjectCount; ++i)
    if (slot.ObjectOn[static_cast<std::size_t>(i)] != 0) objects.push_back(i);
  out << EphemerisHeader(common.format, objects);
  std::string block;
  block.reserve(kFlushSize + 4096);
  for (long k = 0; k < o.count && out; ++k) {  // an output that fails ends the rows
    MoveBatchSlotTo(T0 + static_cast<double>(k) * o.stepDays * OneDay);
    ComputeSlot(kBatchSlot, ChartDetail::PositionsOnly);  // the rows show longitudes only
    AppendEphemerisRow(block, common.format, kBatchSlot, objects, k == 0);
    if (block.size() > kFlushSize) {
      out << block;
      block.clear();
    }
  }
  out << block << EphemerisTrailer(common.format);
  return out.good() ? 0 : 1;
}

const BatchRegistration kEphemeris{BatchCommand<EphemerisOptions>{
    .name = "--ephemeris",
    .options = {{"--step", "DAYS", ReadStep}, {"--count", "N", ReadCount}},
    .usage = "  nuvestra --ephemeris \"RECORD\" --step DAYS --count N [--format text|csv|json]\n"
             "      the longitudes of the chosen objects from the record's moment on, one row per step\n",
    .check = CheckEphemeris,
    .run = RunEphemeris}};

}  // namespace

}  // namespace nv::shell
