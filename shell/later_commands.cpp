// Commands not built yet: each returns at once (or reports "nothing done"). Delete a function
// here when its own file implements it.
#include "shell/later_commands.h"

namespace nv::shell {



void AspectTable(int, int) {}
void MidpointTable(int, int) {}

void PlanetaryHours(double, double, double) {}
void LunarDays(double, double, double) {}

}  // namespace nv::shell
