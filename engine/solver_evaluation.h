// Evaluating one chart object at any moment in the solver's scratch slot (slot 6), and the
// search context that the two standard time functions read.
#pragma once

#include <cstdint>

namespace nv {

inline constexpr int ScratchSlot = 6;

// The search context, written by FindConfigurationTime.
struct SearchContext {
  std::uint8_t SearchObject1 = 0, SearchObject2 = 0;
  double SearchLongitude = 0, SearchLatitude = 0;  // the place of every evaluation
};
SearchContext& TheSearchContext();
void ResetSearchContext();

// Objects whose position needs the place and the calendar fields (angles, cusps, the lots).
bool IsPlaceDependent(int object);
// Objects that move by themselves (planets, nodes, the Moons, Proserpina, Chiron).
bool IsMovingObject(int object);

// Longitude and latitude of one object at T for a place, computed geocentrically in the
// scratch slot. The latitude is 0 for objects that have none (11 and above). The longitude is
// NotComputed when the object cannot be computed at T (Chiron outside its table, say).
void ObjectPositionAt(double T, double longitude, double latitude, int object, double& lon, double& lat);
double ObjectLongitudeAt(double T, double longitude, double latitude, int object);

// The standard time functions of a search: the longitude of SearchObject1, and the angle from
// SearchObject2 to SearchObject1 reduced into 0..360 (NotComputed when either is missing).
double LongitudeOfObject(double T);
double AngleBetweenObjects(double T);

}  // namespace nv
