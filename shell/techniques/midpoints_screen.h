// The midpoint table screen and the texts of its lines.
#pragma once

#include <string>

#include "techniques/midpoints.h"

namespace nv::shell {

struct Program;

std::string MidpointLine(const techniques::MidpointHit& hit, bool pairFirst);
// The midpoints of the program's slot A (and slot B) on the screen.
void MidpointTable(const Program& program, int slotA, int slotB);

}  // namespace nv::shell
