// Evaluating one object at a moment in the scratch slot.
#include "engine/object_at.h"

#include "engine/calendar.h"
#include "engine/chart_objects.h"
#include "engine/chart_slot.h"
#include "engine/settings.h"

namespace nv {

bool IsPlaceDependent(int object) {
  return (object >= Ascendant && object <= Zenith) || (object >= House2 && object <= House12) ||
         object == Fortune || object == SaturnPoint;
}

void ObjectPositionAt(double T, double longitude, double latitude, int object, double& lon, double& lat) {
  // 1. Evaluations are always geocentric.
  const bool heliocentric = TheSettings().Heliocentric;
  TheSettings().Heliocentric = false;
  // 2. A clean slot asking for this object alone.
  ChartSlot& s = ChartSlots()[kScratchSlot];
  ClearPositions(kScratchSlot);
  s.ObjectOn.fill(0);
  s.ObjectOn[object] = kOn;
  // 3. The moment and the place.
  s.EpochT = T;
  s.Longitude = longitude;
  s.Latitude = latitude;
  // 4. The angles, cusps and lots need the time of day and the Ascendant.
  if (IsPlaceDependent(object)) {
    CalendarFromCenturies(T, s.Year, s.Month, s.Day, s.TimeUT);
    s.ObjectOn[Ascendant] = kOn;
  }
  // 5. The computation.
  ComputeChartObjects(kScratchSlot);
  // 6. Latitudes exist for objects 0..10 only.
  lon = s.Position[object];
  lat = object < kBodyCount ? s.EclLatitude[object] : 0.0;
  TheSettings().Heliocentric = heliocentric;
}

double ObjectLongitudeAt(double T, double longitude, double latitude, int object) {
  double lon = 0, lat = 0;
  ObjectPositionAt(T, longitude, latitude, object, lon, lat);
  return lon;
}

}  // namespace nv
