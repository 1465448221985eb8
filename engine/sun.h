// The Sun of a moment T: apparent geocentric longitude and radius vector.
#pragma once

namespace nv::engine {

struct SunPosition {
  double longitude = 0;  // apparent longitude, degrees, not reduced into 0..360
  double radius = 1;     // radius vector, AU
  int keplerSteps = 0;   // the steps Kepler's equation took (SolveKepler)
  double meanAnomaly = 0;  // the mean anomaly it was solved for, degrees
  double eccentricity = 0;  // with this eccentricity
  double eccentricAnomaly = 0;  // and its solution, degrees
};

// The apparent geocentric Sun at T (Julian centuries of 36525 days from 1900 January 0.5,
// Greenwich time): the low-precision solar theory of Newcomb's elements with the aberration,
// the main nutation term and the periodic corrections by Venus, Jupiter and the Moon
// (accuracy about 0.01° within a few centuries of 1900). Longitude in degrees, not reduced;
// radius vector in AU.
SunPosition ComputeSun(double T);

}  // namespace nv::engine
