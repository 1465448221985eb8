// The Moon of a moment T with the two lunar points shown beside it: the ascending node and the
// Black Moon (mean apogee).
#pragma once

namespace nv::engine {

struct MoonPosition {
  double longitude = 0;  // degrees, 0..360
  double latitude = 0;   // degrees
  double distance = 0;   // AU
  double blackMoon = 0;  // mean apogee, degrees, 0..360
  double node = 0;       // ascending node Ω′, degrees, not reduced
};

// The Moon at T (Julian centuries from 1900 January 0.5, Greenwich time): the mean arguments
// with their additive terms and the 50 longitude, 20 latitude and 10 parallax terms of the
// abridged lunar theory after Meeus ("Astronomical Formulae for Calculators", from Brown's
// theory), about 0.01° in longitude within a few centuries of 1900; the distance from the
// horizontal parallax. The node is the mean node with its main periodic term, the Black Moon
// the mean apogee.
// With `longitudeOnly` the latitude and parallax series are left out: latitude and distance
// stay 0, the rest is the same to the bit.
MoonPosition ComputeMoon(double T, bool longitudeOnly = false);
// The Black Moon of ComputeMoon alone: the mean apogee at T, degrees, 0..360.
double BlackMoonLongitude(double T);

}  // namespace nv::engine
