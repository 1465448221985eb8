// Computing the chart slots under the user's settings: the options come from the settings,
// a missing Pl.dat switches Pluto from the table off and tells the user, and the house status
// of each slot is kept for the screens and the batch output that report it.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "engine/chart_objects.h"

namespace nv::shell {

struct Program;

// What the computations of the program's slots leave behind.
struct ChartComputeState {
  std::array<engine::HouseStatus, engine::kSlotCount> houseStatus{};  // of slots 1..6
  std::function<void(std::string_view)> notice;  // PlutoMissingNotice
  bool preciseMissingTold = false;
};

// Computes slot 1..6 of the program with ChartOptionsOf(its settings, detail).
engine::ChartOutcome ComputeSlot(Program& program, int slot, engine::ChartDetail detail = engine::ChartDetail::Full);
// The same with options of the caller's (the heliocentric view).
engine::ChartOutcome ComputeSlotWith(Program& program, int slot, const engine::ChartOptions& options);
// A chart computed elsewhere (ComputeChartAt) put into the program's slot, its outcome told as
// ComputeSlot tells it.
engine::ChartOutcome PutComputedChart(Program& program, int slot, engine::ComputedChart computed);
// What the last computation of the program's slot could do with its houses.
engine::HouseStatus HouseStatusOfSlot(const Program& program, int slot);

// The two lines of the message about a missing Pl.dat, joined by CR LF (CP866).
std::string PlutoMissingText();
// Shows that message (the program puts it in a message box, the batch on the error stream),
// and once a run PreciseMissingText when the precise source is chosen and cannot run.
// Not set: nothing is shown.
std::function<void(std::string_view text)>& PlutoMissingNotice(Program& program);
const std::function<void(std::string_view text)>& PlutoMissingNotice(const Program& program);

// The user has been told already that the precise source cannot run (the batch says why on
// its error stream): the notice above stays silent about it for the rest of the run.
void PreciseMissingTold(Program& program);

}  // namespace nv::shell
