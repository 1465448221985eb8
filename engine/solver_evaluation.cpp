// The search context and the time functions of the configuration search.
#include "engine/solver_evaluation.h"

#include "engine/angles.h"
#include "engine/chart_slot.h"

namespace nv {

SearchContext& TheSearchContext() {
  static SearchContext context;
  return context;
}

void ResetSearchContext() { TheSearchContext() = SearchContext{}; }

bool IsMovingObject(int object) {
  return (object >= Sun && object <= Pluto) || object == NorthNode || object == SouthNode ||
         (object >= WhiteMoon && object <= Chiron);
}

double LongitudeOfObject(double T) {
  const SearchContext& c = TheSearchContext();
  return ObjectLongitudeAt(T, c.SearchLongitude, c.SearchLatitude, c.SearchObject1);
}

double AngleBetweenObjects(double T) {
  const SearchContext& c = TheSearchContext();
  double first = ObjectLongitudeAt(T, c.SearchLongitude, c.SearchLatitude, c.SearchObject1);
  double second = ObjectLongitudeAt(T, c.SearchLongitude, c.SearchLatitude, c.SearchObject2);
  if (first >= NotComputed || second >= NotComputed) return NotComputed;
  return ReduceModulo(first - second, 360);
}

}  // namespace nv
