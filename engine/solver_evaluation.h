// The search context and the two standard time functions of a search, which evaluate their
// objects in the scratch slot (engine/object_at.h).
#pragma once

#include <cstdint>

#include "engine/object_at.h"

namespace nv {

// The search context, written by FindConfigurationTime.
struct SearchContext {
  std::uint8_t SearchObject1 = 0, SearchObject2 = 0;
  double SearchLongitude = 0, SearchLatitude = 0;  // the place of every evaluation
};
SearchContext& TheSearchContext();
void ResetSearchContext();

// Objects that move by themselves (planets, nodes, the Moons, Proserpina, Chiron).
bool IsMovingObject(int object);

// The standard time functions of a search: the longitude of SearchObject1, and the angle from
// SearchObject2 to SearchObject1 reduced into 0..360 (NotComputed when either is missing).
double LongitudeOfObject(double T);
double AngleBetweenObjects(double T);

}  // namespace nv
