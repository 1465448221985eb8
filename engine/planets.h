// Mercury to Pluto for a moment: heliocentric positions from the perturbed mean elements,
// turned into geocentric ecliptic coordinates of date with the Sun of the same moment.
#pragma once

#include "engine/angle_multiples.h"
#include "engine/planet_elements.h"
#include "engine/planet_perturbations.h"
#include "engine/sun.h"

namespace nv::engine {

// What the planets of one moment need: the mean elements and the Sun of T. The perturbation
// arguments of a planet read the mean anomalies of the others from `elements`; a chart stores
// each planet's perturbed elements back there (PlanetPosition::elements), so that the planets
// after it in the same chart see them: a later planet's perturbations take the earlier planets'
// perturbed mean anomalies, which the stored charts and the frozen positions were made with.
struct PlanetMoment {
  double T = 0;           // Julian centuries from 1900 January 0.5, Greenwich time
  ElementSet elements{};  // ComputeMeanElements(T), perturbed as described above
  SunPosition sun;        // ComputeSun(T)
  // The sines and cosines of the perturbation arguments the planets share, kept by value
  // from one planet to the next (a cache: it never changes a result).
  mutable AngleTrigMemo baseTrig;
};
PlanetMoment PrepareMoment(double T);

// A planet's heliocentric position as the geocentric one is made from it: the heliocentric
// longitude l (degrees, not reduced) and r·cos b, r·sin b (AU) of its radius vector r and
// heliocentric latitude b.
struct HeliocentricPoint {
  double longitude = 0, rCosB = 0, rSinB = 0;
};

struct PlanetPosition {
  double meanLongitude = 0;  // (1) perturbed mean longitude L (the heliocentric table shows it)
  double longitude = 0;      // (2) geocentric longitude λ, degrees, not reduced
  double node = 0;           // (3) longitude of the orbit's ascending node (unperturbed)
  double latitude = 0;       // (4) geocentric latitude β, degrees
  double distance = 0;       // (5) geocentric distance Δ, AU
  OrbitalElements elements;  // the body's elements with its perturbations added
  // False when Kepler's equation did not settle or the eccentricity left 0..1 (Pluto's
  // elements far from 1900); the values are then those of the last iteration and meaningless.
  bool valid = true;
  HeliocentricPoint heliocentric;  // what (2), (4) and (5) are made of with the moment's Sun
  int keplerSteps = 0;  // the steps Kepler's equation took (SolveKepler)
  double keplerMargin = 0;  // how near a step came to its stopping tolerance (KeplerTrace::closest)
  double eccentricAnomaly = 0;  // its solution, degrees
};

// Body 0, 1, 3..8 (Mercury, Venus, Mars .. Pluto) at the moment: the mean elements of the
// planetary theory after Meeus ("Astronomical Formulae for Calculators", cubic polynomials in
// T) with the periodic perturbations of the major planets, Kepler's equation, then the
// heliocentric position turned geocentric with the moment's Sun. Geometric positions of date:
// no light-time, aberration or nutation. Good to a few hundredths of a degree within some
// centuries of 1900; Pluto's elements fail far from it (valid false). Any other body: invalid.
PlanetPosition ComputePlanet(int body, const PlanetMoment& moment);
// The same up to the heliocentric point: longitude, latitude and distance stay 0, everything
// else is what ComputePlanet gives. For a caller that wants less than the geocentric point.
PlanetPosition ComputeHeliocentricPlanet(int body, const PlanetMoment& moment);
// The same from the planet's mean elements at the moment and its perturbations there: what
// ComputeHeliocentricPlanet does after PlanetPerturbations, for a caller that has the
// perturbations from elsewhere (fitted over a span of time).
PlanetPosition HeliocentricFromPerturbations(const OrbitalElements& mean, const Perturbations& p);

// The geocentric longitude (degrees, not reduced), latitude (degrees) and distance (AU) of a
// heliocentric point seen from the Earth of `sun` (no light-time): what ComputePlanet does
// after Kepler's equation.
struct GeocentricPoint {
  double longitude = 0, latitude = 0, distance = 0;
};
GeocentricPoint GeocentricFromHeliocentric(const HeliocentricPoint& h, const SunPosition& sun);
// Its longitude alone, to the bit, without the latitude and distance.
double GeocentricLongitude(const HeliocentricPoint& h, const SunPosition& sun);

}  // namespace nv::engine
