// One object of the catalogue at an arbitrary moment and place, computed in the scratch slot
// (slot 6) without touching the user's charts; the searches over time evaluate through these.
#pragma once

namespace nv {

inline constexpr int kScratchSlot = 6;

// Whether an object needs the place and the time of day (angles, cusps and the two lots).
bool IsPlaceDependent(int object);

// Ecliptic longitude and latitude of `object` at T, geocentric whatever the Heliocentric
// switch; the latitude is that of objects 0..10 and 0 for the others. A longitude that could
// not be computed (Chiron outside its table, Pluto before −1500) is NotComputed.
void ObjectPositionAt(double T, double longitude, double latitude, int object, double& lon, double& lat);
double ObjectLongitudeAt(double T, double longitude, double latitude, int object);

}  // namespace nv
