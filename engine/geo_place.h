// A place on the Earth as every engine routine takes it.
#pragma once

namespace nv::engine {

struct GeoPlace {
  double latitude = 0;   // geographic, degrees, north positive (−90..90)
  double longitude = 0;  // geographic, degrees, east positive (−180..180)
};

}  // namespace nv::engine
