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

ChartOutcome ComputeSlotWith(Program& program, int slot, const ChartOptions& options) {
  const ChartOutcome outcome = ComputeChartObjects(program.slots[slot], options);
  NoteOutcome(program, slot, outcome);
  return outcome;
}


ChartOutcome PutComputedChart(Program& program, int slot, ComputedChart computed) {
  program.slots[slot] = std::move(computed.chart);
  NoteOutcome(program, slot, computed.outcome);
  return computed.outcome;
}

ChartOutcome ComputeSlot(Program& program, int slot, ChartDetail detail) {
  return ComputeSlotWith(program, slot, ChartOptionsOf(program.settings, detail));
}


HouseStatus HouseStatusOfSlot(const Program& program, int slot) {
  return program.compute.houseStatus[static_cast<std::size_t>(slot - 1)];
}


std::string PlutoMissingText() {
  return std::string("Не могу найти файл Pl.dat !"_cp) + "\r\n" + std::string("Положение ПЛУТОНА вычисляю сама."_cp);
}

std::function<void(std::string_view text)>& PlutoMissingNotice(Program& program) { return program.compute.notice; }

const std::function<void(std::string_view text)>& PlutoMissingNotice(const Program& program) {
  return program.compute.notice;
}

void PreciseMissingTold(Program& program) { program.compute.preciseMissingTold = true; }

}  // namespace nv::shell
