// Mercury to Pluto for a moment: heliocentric positions from the perturbed mean elements,
// turned into geocentric ecliptic coordinates of date with the Sun of the same moment.
#pragma once

namespace nv {

struct PlanetPosition {
  double meanLongitude = 0;  // (1) perturbed mean longitude L (the heliocentric table shows it)
  double longitude = 0;      // (2) geocentric longitude λ, degrees, not reduced
  double node = 0;           // (3) longitude of the orbit's ascending node (unperturbed)
  double latitude = 0;       // (4) geocentric latitude β, degrees
  double distance = 0;       // (5) geocentric distance Δ, AU
  // False when Kepler's equation did not settle or the eccentricity left 0..1 (Pluto's
  // elements far from 1900); the values are then those of the last iteration and meaningless.
  bool valid = true;
};

// Body 0, 1, 3..8 (Mercury, Venus, Mars .. Pluto). Needs ComputeMeanElements(T) and
// ComputeSun(T) for the same T before; adds the body's perturbations to its Elements in place,
// so a body must be computed once per ComputeMeanElements.
PlanetPosition ComputePlanet(int body, double T);

}  // namespace nv
