// The time zone of a place that is not in the atlas (a village, coordinates from a map): the
// zone of the nearest town of the atlas, named with its distance, and every other zone that a
// town within kZoneCheckKm keeps, so that a place near a zone border is not guessed silently.
#pragma once

#include <string_view>
#include <vector>

#include "shell/atlas.h"

namespace nv::shell {

inline constexpr double kZoneCheckKm = 100;

struct CoordinateZone {
  struct Town {
    const AtlasPlace* place = nullptr;
    double Km = 0;
  };
  bool found = false;     // false only with an empty atlas
  Town nearest;           // the town whose zone is offered
  // One town for each zone kept by the towns within kZoneCheckKm (the nearest of that zone),
  // nearest first; the nearest town's zone first. Just the nearest town when it is farther.
  std::vector<Town> zones;
  bool Mixed() const { return zones.size() > 1; }
};

// The zone of the point (decimal degrees, north and east positive) from the towns of the
// shipped atlas (former names and the user's own places left out).
CoordinateZone ZoneOfCoordinates(const Atlas& atlas, double latitude, double longitude);

}  // namespace nv::shell
