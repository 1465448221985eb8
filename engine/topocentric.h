// The observer's parallax: a body's geocentric ecliptic position seen from a place on the
// Earth's surface (the Earth taken as a sphere).
#pragma once

#include "engine/geo_place.h"

namespace nv::engine {

struct EclipticPosition {
  double longitude = 0;  // degrees
  double latitude = 0;   // degrees
};

// λ, β (degrees) of a body at distance Δ (AU) at T (Julian centuries from 1900 January 0.5,
// Greenwich time), seen from the place: λ′ in 0..360, β′ in −90..90. The classical parallax
// in ecliptic coordinates (the horizontal parallax 8.794″/Δ, the local sidereal time and the
// true obliquity of angles.h), with the Earth as a sphere and the place on its surface.
EclipticPosition TopocentricCorrection(double lambda, double beta, GeoPlace place, double T, double distance);

// What the correction needs of the place and the moment (the sines and cosines of the
// latitude, the true obliquity and the local sidereal time), computed once for a chart.
struct ObserverFrame {
  double sinPhi = 0, cosPhi = 1, sinEps = 0, cosEps = 1, sinTheta = 0, cosTheta = 1;
};
ObserverFrame ObserverFrameAt(GeoPlace place, double T);
EclipticPosition TopocentricCorrection(double lambda, double beta, double distance, const ObserverFrame& frame);

}  // namespace nv::engine
