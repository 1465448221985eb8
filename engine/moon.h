// The Moon of a moment T with the two lunar points shown beside it: the ascending node and the
// Black Moon (mean apogee).
#pragma once

namespace nv::inline engine {

struct MoonPosition {
  double longitude = 0;  // degrees, 0..360
  double latitude = 0;   // degrees
  double distance = 0;   // AU
  double blackMoon = 0;  // mean apogee, degrees, 0..360
  double node = 0;       // ascending node Ω′, degrees, not reduced
};

MoonPosition ComputeMoon(double T);

}  // namespace nv::engine
