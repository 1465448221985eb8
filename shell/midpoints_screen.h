// The line texts of the midpoint table (the screen itself is MidpointTable of later_commands.h).
#pragma once

#include <string>

#include "techniques/midpoints.h"

namespace nv::shell {

std::string MidpointLine(const techniques::MidpointHit& hit, bool pairFirst);

}  // namespace nv::shell
