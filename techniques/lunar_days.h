// The lunar days of a lunation: day 1 from the new moon to the first moonrise after it, every
// later day from one moonrise to the next, the last one ending at the next new moon; and the
// lunar mansion of the Moon (28 equal parts of the zodiac from 0° Aries).
#pragma once

#include <vector>

#include "techniques/rise_set.h"

namespace nv::techniques {

inline constexpr int kMaxLunarDays = 30;  // a lunation with more moonrise intervals is cut
inline constexpr int kLunarMansions = 28;

struct LunarDay {
  int number = 0;              // 1..30
  double start = 0, end = 0;   // T
};

struct LunarDayTable {
  RiseSetStatus status = RiseSetStatus::Ok;  // not Ok: a moonrise could not be found; no days
  double statusMoment = 0;                   // the moment whose moonrise failed
  bool bracketed = true;  // false: no pair of new moons around the moment was found
  double newMoon = 0, nextNewMoon = 0;
  std::vector<LunarDay> days;
  int current = 0;  // the day holding the moment, 0 when none does
  int mansion = 0;  // 1..28; 0 when the Moon's longitude has no value
};

// The lunar mansion (1..28) of an ecliptic longitude in degrees.
int LunarMansion(double longitude);

// The lunar days of the lunation that holds moment T at a place (degrees, north and east +).
LunarDayTable ComputeLunarDays(double T, double latitude, double longitude, const engine::ChartOptions& options);

}  // namespace nv::techniques
