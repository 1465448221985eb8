// One object at one moment: the scratch slot is cleared, asked for that object alone (and what
// it needs) and computed.
#include "engine/solver_evaluation.h"

#include "engine/angles.h"
#include "engine/calendar.h"
#include "engine/chart_objects.h"
#include "engine/chart_slot.h"
#include "engine/settings.h"

namespace nv {

SearchContext& TheSearchContext() {
  static SearchContext context;
  return context;
}

void ResetSearchContext() { TheSearchContext() = SearchContext{}; }

bool IsPlaceDependent(int object) {
  return (object >= Ascendant && object <= Zenith) || (object >= House2 && object <= House12) ||
         object == Fortune || object == SaturnPoint;
}

bool IsMovingObject(int object) {
  return (object >= Sun && object <= Pluto) || object == NorthNode || object == SouthNode ||
         (object >= WhiteMoon && object <= Chiron);
}

void ObjectPositionAt(double T, double longitude, double latitude, int object, double& lon, double& lat) {
  lon = NotComputed;
  lat = 0;
  if (object < 0 || object >= kObjectCount) return;
  Settings& settings = TheSettings();
  const bool heliocentric = settings.Heliocentric;
  settings.Heliocentric = false;  // evaluations are always geocentric

  ChartSlot& slot = ChartSlots()[ScratchSlot];
  ClearPositions(ScratchSlot);
  slot.ObjectOn.fill(kOff);
  slot.ObjectOn[static_cast<std::size_t>(object)] = kOn;
  // The node of a planet's orbit is written only while that planet is computed.
  if (object == PlanetNode && settings.NodePlanet >= Mercury && settings.NodePlanet <= Pluto)
    slot.ObjectOn[settings.NodePlanet] = kOn;
  slot.EpochT = T;
  slot.Longitude = longitude;
  slot.Latitude = latitude;
  if (IsPlaceDependent(object)) {
    CalendarMoment c = CalendarFromCenturies(T);
    slot.Year = c.year;
    slot.Month = c.month;
    slot.Day = c.day;
    slot.TimeUT = c.hours;
    slot.ObjectOn[Ascendant] = kOn;  // the lots and the cusps need the Ascendant
  }
  ComputeChartObjects(ScratchSlot);

  lon = slot.Position[static_cast<std::size_t>(object)];
  if (object < kBodyCount) lat = slot.EclLatitude[static_cast<std::size_t>(object)];
  settings.Heliocentric = heliocentric;
}

double ObjectLongitudeAt(double T, double longitude, double latitude, int object) {
  double lon = 0, lat = 0;
  ObjectPositionAt(T, longitude, latitude, object, lon, lat);
  return lon;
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
