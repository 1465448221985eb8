// The mean orbital elements of the planets: a constant table of cubic polynomials in T
// (MeanElements) and their values for one moment.
#pragma once

#include <array>

namespace nv::engine {

// Body indices of the planetary theory. Earth's row only supplies the Sun's mean anomaly.
enum PlanetBody : int {
  kBodyMercury = 0, kBodyVenus = 1, kBodyEarth = 2, kBodyMars = 3, kBodyJupiter = 4,
  kBodySaturn = 5, kBodyUranus = 6, kBodyNeptune = 7, kBodyPluto = 8
};
inline constexpr int kPlanetBodyCount = 9;

// c0 + c1·T + c2·T² + c3·T³.
struct Cubic {
  double c0 = 0, c1 = 0, c2 = 0, c3 = 0;
  constexpr double At(double T) const { return c0 + (c1 + (c2 + c3 * T) * T) * T; }
};

struct MeanElementRow {
  Cubic L;     // mean longitude, degrees
  double a;    // semi-major axis, AU
  Cubic e;     // eccentricity
  Cubic i;     // inclination, degrees
  Cubic Node;  // longitude of the ascending node, degrees
  Cubic M;     // mean anomaly, degrees
};
extern const std::array<MeanElementRow, kPlanetBodyCount> MeanElements;

struct OrbitalElements {
  double L = 0, a = 0, e = 0, i = 0, Node = 0, M = 0;
};
using ElementSet = std::array<OrbitalElements, kPlanetBodyCount>;

// The nine rows evaluated at T (Julian centuries from 1900 January 0.5): degrees, AU.
ElementSet ComputeMeanElements(double T);
// One body's row of them (body 0..8).
OrbitalElements MeanElementsOf(int body, double T);
// The Node polynomial of body 0..7 at T (the orbital nodes the chart shows).
double PlanetNodeLongitude(int body, double T);

}  // namespace nv::engine
