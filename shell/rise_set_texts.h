// Texts of the planetary-hours and lunar-days screens: moments in local civil time, and what
// to tell the user when a body does not rise or set (CP866).
#pragma once

#include <string>

#include "techniques/rise_set.h"

namespace nv::shell {

// The date and time text of T in local civil time (T + ZoneHours).
std::string LocalMomentText(double T, double zoneHours);
// "Солнце не восходит на этой широте\r\n24.12.2026" and the like, for a status that is not Ok.
std::string RiseSetProblemText(int object, techniques::RiseSetStatus status, double T, double zoneHours);

}  // namespace nv::shell
