// The aspecting window of the transit menu: the three switches of which aspects the chart
// screen draws (inside the second chart, inside the radix, between the two).
#pragma once

#include "settings/settings.h"

#include <string>

namespace nv::shell {

// Row n (1..3) of the window for the current switches.
std::string AspectingRowText(const Settings& settings, int row);
// Shows the window; Alt-F1, Alt-F2, Alt-F3 invert the switches, Esc closes it. Nothing when
// the screen under it cannot be saved.
void AspectingWindow(Settings& settings);

}  // namespace nv::shell
