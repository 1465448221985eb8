// The periodic perturbations of one planet for a moment: what is added to its mean elements
// before Kepler's equation and to its heliocentric position after it.
#pragma once

namespace nv {

struct Perturbations {
  double dLM = 0;     // added to both L and M, degrees
  double dL = 0;      // added to L, degrees
  double dM = 0;      // added to M, degrees
  double da = 0;      // added to a, AU
  double de = 0;      // added to e
  double dr = 0;      // added to the radius vector, AU
  double dLambda = 0; // added to the heliocentric longitude, degrees
  double dBeta = 0;   // added to the heliocentric latitude, degrees
};

// The perturbations of body 0..8 (Earth and Pluto have none). The arguments read the mean
// anomalies as they stand in Elements: a planet computed before in the same chart already
// carries its own corrections there.
Perturbations PlanetPerturbations(double T, int body);

}  // namespace nv
