// The observer's parallax: a body's geocentric ecliptic position seen from a place on the
// Earth's surface (the Earth taken as a sphere).
#pragma once

namespace nv::inline engine {

struct EclipticPosition {
  double longitude = 0;  // degrees
  double latitude = 0;   // degrees
};

// λ, β (degrees) of a body at distance Δ (AU) at T, seen from geographic latitude φ and
// longitude (east +): λ′ in 0..360, β′ in −90..90.
EclipticPosition TopocentricCorrection(double lambda, double beta, double latitude, double longitude,
                                       double T, double distance);

// What the correction needs of the place and the moment (the sines and cosines of the
// latitude, the true obliquity and the local sidereal time), computed once for a chart.
struct ObserverFrame {
  double sinPhi = 0, cosPhi = 1, sinEps = 0, cosEps = 1, sinTheta = 0, cosTheta = 1;
};
ObserverFrame ObserverFrameAt(double latitude, double longitude, double T);
EclipticPosition TopocentricCorrection(double lambda, double beta, double distance, const ObserverFrame& frame);

}  // namespace nv::engine
