// The zone of the nearest atlas town, and the zones of the towns around it.
#include "shell/coordinate_zone.h"

#include <algorithm>

namespace nv::shell {

CoordinateZone ZoneOfCoordinates(const Atlas& atlas, double latitude, double longitude) {
  CoordinateZone out;
  const std::vector<NearbyTown> near = atlas.Near(latitude, longitude, kZoneCheckKm);
  if (near.empty()) return out;
  out.found = true;
  out.nearest = {&atlas[near.front().index], near.front().Km};
  for (const NearbyTown& t : near) {  // nearest first: the first town of each zone is its nearest
    const AtlasPlace& p = atlas[t.index];
    const bool seen = std::any_of(out.zones.begin(), out.zones.end(),
                                  [&p](const CoordinateZone::Town& z) { return z.place->Zone == p.Zone; });
    if (!seen) out.zones.push_back({&p, t.Km});
  }
  return out;
}

}  // namespace nv::shell
