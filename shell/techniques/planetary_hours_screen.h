// The planetary-hours screen (key H).
#pragma once

#include "settings/settings.h"

namespace nv::shell {

// The planetary hours of the day of moment T (Greenwich) at the place (degrees, north and east
// positive), in the civil time of the place (the settings' ZoneHours for a place without a zone),
// computed with the settings' chart options.
void PlanetaryHours(const Settings& settings, double T, double latitude, double longitude);

}  // namespace nv::shell
