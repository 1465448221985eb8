// Evaluating one object at a moment in a chart of its own.
#include "engine/object_at.h"

#include "engine/calendar.h"
#include "engine/chart_slot.h"

namespace nv::inline engine {

bool IsPlaceDependent(int object) {
  return (object >= Ascendant && object <= Zenith) || (object >= House2 && object <= House12) ||
         object == Fortune || object == SaturnPoint;
}

EclipticPosition ObjectPositionAt(double T, GeoPlace place, int object, const ChartOptions& options) {
  // A clean chart asking for this object alone at the moment and the place.
  ChartSlot s;
  ClearPositions(s);
  s.ObjectOn[static_cast<std::size_t>(object)] = kOn;
  s.EpochT = T;
  s.Longitude = place.longitude;
  s.Latitude = place.latitude;
  // The angles, cusps and lots need the time of day and the Ascendant.
  if (IsPlaceDependent(object)) {
    CalendarFromCenturies(T, s.Year, s.Month, s.Day, s.TimeUT);
    s.ObjectOn[Ascendant] = kOn;
  }
  // Evaluations are geocentric and need no right ascensions.
  ComputeGeocentricPositions(s, options);
  // Latitudes exist for objects 0..10 only.
  const auto i = static_cast<std::size_t>(object);
  return EclipticPosition{s.Position[i], object < kBodyCount ? s.EclLatitude[i] : 0.0};
}

double ObjectLongitudeAt(double T, GeoPlace place, int object, const ChartOptions& options) {
  return ObjectPositionAt(T, place, object, options).longitude;
}

}  // namespace nv::engine
