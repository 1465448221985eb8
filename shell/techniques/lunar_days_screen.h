// The lunar-days screen (key L).
#pragma once

namespace nv::shell {

// The lunar days around moment T (Greenwich) at the place (degrees, north and east positive).
void LunarDays(double T, double latitude, double longitude);

}  // namespace nv::shell
