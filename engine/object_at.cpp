// Evaluating one object at a moment in a chart of its own.
#include "engine/object_at.h"

#include "engine/calendar.h"
#include "engine/chart_slot.h"

namespace nv::engine {

bool IsPlaceDependent(int object) {
  return (object >= Ascendant && object <= Zenith) || (object >= House2 && object <= House12) ||
         object == Fortune || object == SaturnPoint;
}

namespace {

// A clean chart asking for the objects alone at the moment and the place, computed geocentric
// and without right ascensions.
void ComputeObjectsAt(ChartSlot& s, double T, GeoPlace place, std::initializer_list<int> objects, const ChartOptions& options) {
  ClearPositions(s);
  s.EpochT = T;
  s.Longitude = place.longitude;
  s.Latitude = place.latitude;
  for (int object : objects) {
    s.ObjectOn[static_cast<std::size_t>(object)] = kOn;
    // The angles, cusps and lots need the time of day and the Ascendant.
    if (IsPlaceDependent(object)) s.ObjectOn[Ascendant] = kOn;
  }
  ComputeGeocentricPositions(s, options);
}

}  // namespace

EclipticPosition ObjectPositionAt(double T, GeoPlace place, int object, const ChartOptions& options) {
  ChartSlot s;
  ComputeObjectsAt(s, T, place, {object}, options);
  // Latitudes exist for objects 0..10 only.
  const auto i = static_cast<std::size_t>(object);
  return EclipticPosition{s.Position[i], object < kBodyCount ? s.EclLatitude[i] : 0.0};
}

double ObjectLongitudeAt(double T, GeoPlace place, int object, const ChartOptions& options) {
  return ObjectPositionAt(T, place, object, options).longitude;
}

LongitudePair ObjectLongitudesAt(double T, GeoPlace place, int object1, int object2, const ChartOptions& options) {
  ChartSlot s;
  ComputeObjectsAt(s, T, place, {object1, object2}, options);
  return {s.Position[static_cast<std::size_t>(object1)], s.Position[static_cast<std::size_t>(object2)]};
}

}  // namespace nv::engine
