// The planetary hours of a day: twelve unequal day hours from sunrise to sunset and twelve night
// hours from sunset to the next sunrise, each ruled by a planet in the Chaldean order beginning
// with the ruler of the weekday.
#pragma once

#include <array>

#include "techniques/rise_set.h"

namespace nv::techniques {

inline constexpr int kPlanetaryHours = 24;  // 1..12 day hours, 13..24 night hours

struct PlanetaryHour {
  int ruler = 0;     // object number of the ruling planet
  double start = 0;  // T
};

struct PlanetaryHourTable {
  RiseSetStatus status = RiseSetStatus::Ok;  // not Ok: the Sun does not rise or set; no hours
  double statusMoment = 0;                   // the moment whose sunrise or sunset failed
  double sunrise = 0, sunset = 0, nextSunrise = 0;
  int weekday = 0;  // of the planetary day, 0 Sunday .. 6 Saturday
  std::array<PlanetaryHour, kPlanetaryHours> hours{};  // [0] is hour 1
  int current = 0;  // 1..24, the hour holding the moment; 0 when none does
};

// The rulers of the weekdays from Sunday, and the Chaldean order (cyclic).
inline constexpr std::array<int, 7> kDayRulers = {0, 1, 4, 2, 5, 3, 6};
inline constexpr std::array<int, 7> kChaldeanOrder = {0, 3, 2, 1, 6, 5, 4};

// The hours of the planetary day that holds moment T at a place (degrees, north and east +).
PlanetaryHourTable ComputePlanetaryHours(double T, double latitude, double longitude, const engine::ChartOptions& options);

}  // namespace nv::techniques
