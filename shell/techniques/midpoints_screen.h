// The midpoint table screen and the texts of its lines.
#pragma once

#include <string>

#include "techniques/midpoints.h"

namespace nv::shell {

std::string MidpointLine(const techniques::MidpointHit& hit, bool pairFirst);
// The midpoints of slot A (and slot B) on the screen.
void MidpointTable(int slotA, int slotB);

}  // namespace nv::shell
