// The start-up state of the program (the two chart slots at the clock's moment, the default
// place and object sets) and the one call that puts every global back to its start-up value.
#pragma once

#include <string>
#include <vector>

#include "shell/program_start.h"

namespace nv::shell {

// The default place of a fresh start (Moscow): latitude north, longitude east, in degrees.
inline constexpr double kDefaultLatitude = 55.5;
inline constexpr double kDefaultLongitude = 37.3;

// The screens' start-up step (StartProgramState): Nuvestra.ini, the command line, slots 1 and 2
// from the clock at the default place, the aspecting switches, the orb table (its message in a
// box), the graphics and the glyphs, Nuvestra.cfg. The problems of the two settings files are
// returned for the caller to show once the screen is up.
StartUpProblems InitialiseState(const std::vector<std::string>& args);

// Whether every house cusp (class 2 object) is switched on in the slot.
bool HousesAvailable(int slot);

// Puts the whole program state back to its start-up values (slots, settings, screen, console,
// loop state, editable object rows). For tests.
void ResetProgramState();

}  // namespace nv::shell

namespace nv::shell {

// ClearPositions, ComputeChartObjects: the slot's positions are fresh for its moment.
void RecomputeSlot(int slot);

}  // namespace nv::shell
