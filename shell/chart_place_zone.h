// The time zone of a chart's place known only by its coordinates, as the screens that show a
// chart's moments in local civil time need it: the place the user picked at those coordinates,
// else the zone of the nearest town of the atlas (as the batch takes it for --at).
#pragma once

#include <optional>

#include "shell/atlas_pick.h"
#include "shell/place_zone.h"

namespace nv::shell {

// How a screen turns a chart's Greenwich moments into the civil time of its place.
struct LocalZone {
  std::optional<PlaceZone> place;  // the place's zone; none without an atlas
  double otherwiseHours = 0;       // where the place has no zone, or the system's database does not know it
  // The correction (hours east) at the Greenwich moment T (Julian centuries, UT).
  double HoursAt(double T) const;
};

// The zone at the point (decimal degrees, north and east positive): the place picked there
// among `picks`, else the atlas's; `otherwiseHours` (the user's ZoneHours) for a place without one.
LocalZone ZoneOfChartPlace(const PickState& picks, double latitude, double longitude, double otherwiseHours);

}  // namespace nv::shell
