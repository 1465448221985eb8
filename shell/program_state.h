// The start-up state of the program (the two chart slots at the clock's moment, the default
// place and object sets) and the one call that puts every global back to its start-up value.
#pragma once

#include <string>
#include <vector>

#include "engine/chart_slot.h"
#include "shell/program_start.h"

namespace nv::shell {

// The default place of a fresh start (Moscow): latitude north, longitude east, in degrees.
inline constexpr double kDefaultLatitude = 55.5;
inline constexpr double kDefaultLongitude = 37.3;

// The screens' start-up step (StartProgramState): Nuvestra.ini, the command line, slots 1 and 2
// from the clock at the default place, the aspecting switches, the orb table (its message in a
// box), the graphics and the glyphs, Nuvestra.cfg. The problems of the two settings files are
// returned for the caller to show once the screen is up.
StartUpProblems InitialiseState(Program& program, const std::vector<std::string>& args);

// Whether every house cusp (class 2 object) is switched on in the chart.
bool HousesAvailable(const engine::ChartSlot& chart);

// A fresh current program object, and the devices and caches of state/program_reset.h put back
// to their start-up values (screen, console, clock, ...). For tests.
void ResetProgramState();

// ClearPositions, ComputeChartObjects: the program's slot has positions fresh for its moment.
void RecomputeSlot(Program& program, int slot);

}  // namespace nv::shell
