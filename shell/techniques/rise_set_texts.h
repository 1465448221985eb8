// What the planetary-hours and lunar-days screens share: showing a table until Esc, moments in
// local civil time, and what to tell the user when a body does not rise or set (CP866).
#pragma once

#include <functional>
#include <string>

#include "shell/chart_place_zone.h"
#include "techniques/rise_set.h"

namespace nv::shell {

// Saves the screen, draws a table with `draw`, waits for Esc (other keys are ignored) and puts
// the screen and the text attribute back.
void ShowTableUntilEsc(const std::function<void()>& draw);
// The message box of a body that does not rise or set (RiseSetProblemText).
void ShowRiseSetProblem(int object, techniques::RiseSetStatus status, double T, const LocalZone& zone);

// The date and time text of T in the local civil time of the zone at that moment.
std::string LocalMomentText(double T, const LocalZone& zone);
// "Солнце не восходит на этой широте\r\n24.12.2026" and the like, for a status that is not Ok.
std::string RiseSetProblemText(int object, techniques::RiseSetStatus status, double T, const LocalZone& zone);

// The same for the batch's error stream (UTF-8): "the Sun does not rise at latitude 75.0000
// on 2026-12-21 (UT)".
std::string RiseSetProblemBatchText(int object, techniques::RiseSetStatus status, double T, double latitude);

}  // namespace nv::shell
