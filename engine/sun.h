// The Sun of a moment T: apparent geocentric longitude and radius vector, kept in SunState
// for the planets of the same moment.
#pragma once

namespace nv {

struct SunPosition {
  double longitude = 0;  // apparent longitude, degrees, not reduced into 0..360
  double radius = 1;     // radius vector, AU
};

// The Sun of the last ComputeSun call; the planets read it for their geocentric positions.
SunPosition& SunState();
void ResetSunState();

// The Sun at T; also written into SunState.
SunPosition ComputeSun(double T);

}  // namespace nv
