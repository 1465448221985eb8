// The time functions of the configuration search.
#include "engine/solver_evaluation.h"

#include "engine/angles.h"
#include "engine/chart_slot.h"
#include "engine/object_at.h"

namespace nv::engine {

// Builds the callables that turn a moment into one angle for a root search, evaluating their
// objects afresh at each call. The predicate serves the aspect test, which re-evaluates only the
// objects it accepts.
bool IsMovingObject(int object) {
  return (object >= Sun && object <= Pluto) || object == NorthNode || object == SouthNode ||
         (object >= WhiteMoon && object <= Chiron);
}

TimeFunction LongitudeOfObject(int object, GeoPlace place, const ChartOptions& options) {
  // Captured by value, so the function stays valid after the caller's options are gone.
  return [object, place, options](double T) { return ObjectLongitudeAt(T, place, object, options); };
}

TimeFunction AngleBetweenObjects(int object1, int object2, GeoPlace place, const ChartOptions& options) {
  return [object1, object2, place, options](double T) {
    const LongitudePair p = ObjectLongitudesAt(T, place, object1, object2, options);
    // Tested before subtracting: two missing values would otherwise cancel to 0 and read as an
    // exact conjunction.
    if (p.first >= NotComputed || p.second >= NotComputed) return NotComputed;
    return ReduceModulo(p.first - p.second, 360);
  };
}

}  // namespace nv::engine
