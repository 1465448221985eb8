// The lunar-days screen (key L).
#pragma once

namespace nv::shell {

struct Program;

// The lunar days around moment T (Greenwich) at the place (degrees, north and east positive), in
// the civil time of the place (its picked zone, else the nearest atlas town's, else the
// settings' ZoneHours), computed with the chart options of the program's settings.
void LunarDays(const Program& program, double T, double latitude, double longitude);

}  // namespace nv::shell
