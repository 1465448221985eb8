// `nuvestra --midpoints "RECORD" [--with "RECORD2"] [--json]`: the midpoints of the chart's
// pairs within 1° of a third object, or with a second chart the midpoints of each chart near
// the other's objects, as the midpoint table shows them.
#include <optional>
#include <ostream>
#include <string>

#include "batch/batch_output.h"
#include "batch/batch_record.h"
#include "batch/batch_registry.h"
#include "engine/calendar.h"
#include "engine/chart_objects.h"
#include "engine/chart_slot.h"
#include "platform/backend.h"
#include "platform/files/cp866.h"
#include "settings/settings.h"
#include "shell/chart_compute.h"
#include "shell/number_text.h"
#include "shell/program.h"
#include "shell/techniques/midpoints_screen.h"
#include "techniques/midpoints.h"

using nv::engine::ChartDetail, nv::engine::ChartSlot,
      nv::engine::ClearPositions;

namespace nv::shell {

namespace {

// Registers a batch command that reads one or two birth records, computes their positions and
// lists midpoint hits as text or JSON. The first chart goes into kBatchSlot and the optional
// second one into slot 2. With two charts the search runs twice with the roles swapped; with one,
// the chart supplies both the pairs and the third objects. Output is collected in one string and
// written at the end, so a record that fails to read leaves the output stream untouched.
constexpr int kSecondSlot = 2;

struct MidpointsOptions {
  std::optional<std::string> with;  // --with RECORD2
};

std::optional<std::string> ReadWith(MidpointsOptions& o, const std::string& v) {
  if (v.empty()) return "--with needs a second record";
  o.with = v;
  return std::nullopt;
}

std::optional<std::string> CheckMidpoints(const BatchCommonOptions& common, const MidpointsOptions&) {
  if (common.format == BatchFormat::Csv) return "--midpoints writes text or --json";
  return std::nullopt;
}

// Slot `slot` computed at moment T.
void ComputeSlotAt(Program& program, int slot, double T) {
  // The moment must be in the slot before the computation, and the old positions are cleared first
  // so that none from an earlier chart can pass for new ones.
  ChartSlot& s = program.slots[slot];
  s.EpochT = T;
  ClearPositions(s);
  ComputeSlotWith(program, slot, ChartOptionsOf(program.settings, ChartDetail::PositionsOnly));
}

void AppendJsonHit(std::string& out, const techniques::MidpointHit& h, int pairs, int thirds) {
  // The chart fields carry slot numbers and a, b and third carry object numbers; no names are
  // written.
  out += "{\"pair_chart\":" + std::to_string(pairs) + ",\"a\":" + std::to_string(h.a) + ",\"b\":" + std::to_string(h.b);
  out += ",\"midpoint\":";
  AppendFixed(out, h.midpoint, 6);
  out += ",\"third_chart\":" + std::to_string(thirds) + ",\"third\":" + std::to_string(h.third) + ",\"position\":";
  AppendFixed(out, h.thirdPosition, 6);
  out += ",\"distance\":";
  AppendFixed(out, h.distance, 6);
  out += "}";
}

int RunMidpoints(Program& program, const BatchCommonOptions& common, const MidpointsOptions& o, std::ostream& out, std::ostream& err) {
  std::optional<BatchRecord> record = ReadBatchRecord(common.record, err);
  if (!record) return plat::kExitUsage;
  std::optional<BatchRecord> second;
  // The second record is read before anything is computed, so a bad one ends the command without a
  // chart being worked out.
  if (o.with) {
    second = ReadBatchRecord(*o.with, err);
    if (!second) return plat::kExitUsage;
  }
  ComputeBatchChart(program, *record, common, record->T, ChartOptionsOf(program.settings, ChartDetail::PositionsOnly));
  if (second) {
    ChartSlot& s = program.slots[kSecondSlot];
    s.Name = second->name;
    s.Latitude = second->latitude;
    s.Longitude = second->longitude;
    // Both charts use the same object switches, taken from the first chart's slot once that chart
    // has been computed.
    s.ObjectOn = program.slots[kBatchSlot].ObjectOn;
    ComputeSlotAt(program, kSecondSlot, second->T);
  }
  const int other = second ? kSecondSlot : kBatchSlot;
  const bool json = common.format == BatchFormat::Json;
  std::string text = json ? "{\"midpoints\":[" : "";
  // Shared by both calls of listing, so the comma also falls between the last hit of the first
  // direction and the first hit of the second.
  bool first = true;
  auto listing = [&](int pairs, int thirds) {
    for (const techniques::MidpointHit& h : techniques::FindMidpoints(program.slots[pairs], program.slots[thirds])) {
      if (json) {
        if (!first) text += ",\n";
        AppendJsonHit(text, h, pairs, thirds);
      } else {
        text += cp866::TextToUtf8(MidpointLine(h, pairs <= thirds)) + "\n";
      }
      first = false;
    }
  };
  listing(kBatchSlot, other);
  if (second) listing(kSecondSlot, kBatchSlot);
  // With no hits JSON still closes as an empty list, while text output is empty.
  out << text << (json ? "]}\n" : "");
  return out.good() ? 0 : 1;
}

const BatchRegistration kMidpoints{BatchCommand<MidpointsOptions>{
    .name = "--midpoints",
    .perRecord = true,
    .options = {{"--with", "RECORD2", ReadWith}},
    .usage = "  nuvestra --midpoints \"RECORD\" [--with \"RECORD2\"] [--json]\n"
             "      the midpoints of Sun..Pluto, Ascendant and Midheaven pairs within 1° of a third object;\n"
             "      with --with, each chart's midpoints near the other chart's objects\n",
    .check = CheckMidpoints,
    .run = RunMidpoints}};

}  // namespace

}  // namespace nv::shell
