// The slots computed with the settings, and what a computation has to tell the user.
#include "shell/chart_compute.h"

#include <array>

#include "platform/files/cp866.h"
#include "settings/settings.h"
#include "shell/ephemeris_choice.h"
#include "shell/program.h"
#include "shell/program.h"

using nv::engine::ChartDetail, nv::engine::ChartOptions, nv::engine::ChartOutcome,
      nv::engine::ComputeChartObjects, nv::engine::ComputedChart,
      nv::engine::HouseStatus, nv::engine::kSlotCount;

namespace nv::shell {

namespace {

ChartComputeState& Compute() { return CurrentProgram().compute; }

// Keeps the house status of the slot's computation and tells what the user must know.
void NoteOutcome(Program& program, int slot, const ChartOutcome& outcome) {
  ChartComputeState& c = program.compute;
  c.houseStatus[static_cast<std::size_t>(slot - 1)] = outcome.houses;
  if (outcome.plutoTableMissing) {
    program.settings.PlutoFromFile = false;  // stays off until the settings switch it on again
    if (c.notice) c.notice(PlutoMissingText());
  }
  // The precise source that cannot run is said once; the theory computes meanwhile.
  if (outcome.preciseUnavailable && !c.preciseMissingTold && c.notice) {
    c.preciseMissingTold = true;
    c.notice(PreciseMissingText());
  }
}

}  // namespace

void ClearPositions(int slot) { ClearPositions(CurrentProgram().slots[slot]); }

ChartOutcome ComputeSlotWith(Program& program, int slot, const ChartOptions& options) {
  const ChartOutcome outcome = ComputeChartObjects(program.slots[slot], options);
  NoteOutcome(program, slot, outcome);
  return outcome;
}

ChartOutcome ComputeSlotWith(int slot, const ChartOptions& options) { return ComputeSlotWith(CurrentProgram(), slot, options); }

ChartOutcome PutComputedChart(Program& program, int slot, ComputedChart computed) {
  program.slots[slot] = std::move(computed.chart);
  NoteOutcome(program, slot, computed.outcome);
  return computed.outcome;
}

ChartOutcome PutComputedChart(int slot, ComputedChart computed) {
  return PutComputedChart(CurrentProgram(), slot, std::move(computed));
}

ChartOutcome ComputeSlot(Program& program, int slot, ChartDetail detail) {
  return ComputeSlotWith(program, slot, ChartOptionsOf(program.settings, detail));
}

ChartOutcome ComputeSlot(int slot, ChartDetail detail) { return ComputeSlot(CurrentProgram(), slot, detail); }

HouseStatus HouseStatusOfSlot(const Program& program, int slot) {
  return program.compute.houseStatus[static_cast<std::size_t>(slot - 1)];
}

HouseStatus HouseStatusOfSlot(int slot) { return HouseStatusOfSlot(CurrentProgram(), slot); }

std::string PlutoMissingText() {
  return std::string("Не могу найти файл Pl.dat !"_cp) + "\r\n" + std::string("Положение ПЛУТОНА вычисляю сама."_cp);
}

std::function<void(std::string_view text)>& PlutoMissingNotice() { return Compute().notice; }

void PreciseMissingTold() { Compute().preciseMissingTold = true; }

}  // namespace nv::shell
