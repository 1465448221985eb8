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

// The same for the batch's error stream (UTF-8): "the Sun does not rise at latitude 75.0000
// on 2026-12-21 (UT)".
std::string RiseSetProblemBatchText(int object, techniques::RiseSetStatus status, double T, double latitude);

}  // namespace nv::shell
