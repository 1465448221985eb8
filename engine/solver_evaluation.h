// The two standard time functions of a search, which evaluate their objects in charts of
// their own (engine/object_at.h); each captures the objects, the place and the options.
#pragma once

#include "engine/chart_objects.h"
#include "engine/geo_place.h"
#include "engine/solver.h"

namespace nv::engine {

// Objects that move by themselves (planets, nodes, the Moons, Proserpina, Chiron).
bool IsMovingObject(int object);

// The longitude of `object` (0..360, NotComputed when it has none) as a function of T.
TimeFunction LongitudeOfObject(int object, GeoPlace place, const ChartOptions& options);
// The angle from object2 to object1 reduced into 0..360 (NotComputed when either is missing).
TimeFunction AngleBetweenObjects(int object1, int object2, GeoPlace place, const ChartOptions& options);

}  // namespace nv::engine
