// Local time and Greenwich time through ZoneHours.
#include "shell/zone_time.h"

#include "engine/calendar.h"
#include "settings/settings.h"
#include "shell/program_bridge.h"

using nv::engine::OneDay;

namespace nv::shell {

double ZoneT() { return TheSettings().ZoneHours / 24.0 * OneDay; }
double LocalFromGreenwich(double T) { return T + ZoneT(); }
double GreenwichFromLocal(double localT) { return localT - ZoneT(); }

}  // namespace nv::shell
