// One object of the catalogue at an arbitrary moment and place, computed in a chart of its own
// without touching the user's charts; the searches over time evaluate through these.
#pragma once

#include "engine/chart_objects.h"
#include "engine/geo_place.h"
#include "engine/topocentric.h"

namespace nv::engine {

// Whether an object needs the place and the time of day (angles, cusps and the two lots).
bool IsPlaceDependent(int object);

// Ecliptic longitude and latitude (degrees) of `object` at T (Julian centuries from 1900
// January 0.5, Greenwich time) for the place, computed as ComputeChartObjects does with the
// options but always geocentric; the latitude is that of objects 0..10 and 0 for the others.
// A longitude that could not be computed (Chiron outside its table, Pluto before −1500) is
// NotComputed.
EclipticPosition ObjectPositionAt(double T, GeoPlace place, int object, const ChartOptions& options);
double ObjectLongitudeAt(double T, GeoPlace place, int object, const ChartOptions& options);

// The longitudes of two objects at T computed in one chart, as ObjectLongitudeAt gives each
// (the Sun and the moment's preparation are computed once for both).
struct LongitudePair {
  double first = NotComputed, second = NotComputed;
};
LongitudePair ObjectLongitudesAt(double T, GeoPlace place, int object1, int object2, const ChartOptions& options);

}  // namespace nv::engine
