// Midpoints of pairs of chart objects that fall within 1° of a third object.
#pragma once

#include <vector>

#include "engine/chart_slot.h"

namespace nv::techniques {

inline constexpr double kMidpointOrb = 1.0;  // degrees, strictly less

// Whether an object takes part in midpoints as one of a pair: Sun to Pluto, the Ascendant and
// the Midheaven.
bool IsMidpointObject(int object);

struct MidpointHit {
  int a = 0, b = 0;       // the pair, a < b, objects of the pair chart
  double midpoint = 0;    // the nearer midpoint of the two positions
  int third = 0;          // the object of the other chart near the midpoint
  double thirdPosition = 0;
  double distance = 0;    // fold(midpoint − position of third), < 1°
};

// The midpoints of the pairs of `pairs` near an object of `thirds` (the same chart for a table
// of one chart). Objects switched off (ObjectOn 0) take no part; a third object that is one of
// the pair is skipped.
std::vector<MidpointHit> FindMidpoints(const engine::ChartSlot& pairs, const engine::ChartSlot& thirds);

}  // namespace nv::techniques
