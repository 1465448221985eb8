// The lunar-days screen (key L).
#pragma once

#include "settings/settings.h"

namespace nv::shell {

// The lunar days around moment T (Greenwich) at the place (degrees, north and east positive), in
// the civil time of the place (the settings' ZoneHours for a place without a zone), computed with
// the settings' chart options.
void LunarDays(const Settings& settings, double T, double latitude, double longitude);

}  // namespace nv::shell
