// The periodic perturbations of one planet for a moment: what is added to its mean elements
// before Kepler's equation and to its heliocentric position after it.
#pragma once

#include "engine/angle_multiples.h"
#include "engine/planet_elements.h"

namespace nv::engine {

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

// The perturbations of body 0..8 at T (Earth and Pluto have none), their arguments taken from
// the mean anomalies and eccentricities as they stand in el (see PlanetMoment).
// memo, where given, keeps the sines and cosines of the base angles the planets of the moment
// share; the results are the same with and without it.
Perturbations PlanetPerturbations(double T, int body, const ElementSet& el, AngleTrigMemo* memo = nullptr);

// Whether body 0..8's perturbations read the other planets' elements (Mercury's, Venus's and
// Mars's arguments are made of their mean anomalies; the outer planets' run on T and their
// own eccentricity alone).
constexpr bool PerturbationsReadOtherPlanets(int body) { return body == kBodyMercury || body == kBodyVenus || body == kBodyMars; }

}  // namespace nv::engine
