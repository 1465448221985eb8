// The dynamics of an aspect and the search of the moments of a configuration, opened from the
// aspect table.
#pragma once

#include <string>

#include "techniques/aspect_dynamics.h"

namespace nv::shell {

struct Program;

// A page of 21 moments with the angle between objectA of slotA and objectB of slotB (or the
// position of one object), paged through time.
void AspectDynamics(Program& program, int slotA, int slotB, int objectA, int objectB);

// The moments at which objectA of slot 1 and objectB (of slot 1 in mode 1, of slot 2 in mode 2)
// form an angle, or objectA reaches a degree; objectA = kPickFirstObject asks for it in a list.
inline constexpr int kPickFirstObject = 255;
void ConfigurationSearch(Program& program, int mode, int objectA, int objectB);

// The texts of the two screens: a row of the dynamics page (radixT for the day-for-a-year
// column), and the name of a chart the search found.
std::string DynamicsLine(const techniques::DynamicsPair& pair, const techniques::DynamicsRow& row, bool progressive,
                         double radixT);
std::string FoundChartName(int mode, int objectA, int objectB, double target);

}  // namespace nv::shell
