// The planetary-hours screen (key H).
#pragma once

namespace nv::shell {

// The planetary hours of the day of moment T (Greenwich) at the place (degrees, north and east
// positive).
void PlanetaryHours(double T, double latitude, double longitude);

}  // namespace nv::shell
