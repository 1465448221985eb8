// Whole units and their parts rounded with the carry: 23°59.7′ to the minute is 24°00′, never
// 23°60′; 4 years 11.6 months to the month is 5 years 0 months.
#pragma once

#include <cmath>
#include <cstdint>

namespace nv::engine {

// A non-negative amount as whole units and parts of a unit, rounded to the nearest part.
struct WholeAndParts {
  std::int64_t whole = 0;
  int parts = 0;  // 0 .. partsPerWhole − 1
};

// x ≥ 0 (a negative x is taken by its size) in units, partsPerWhole parts to the unit
// (60 minutes to the degree, 12 months to the year); the rounded 60th minute carries.
inline WholeAndParts RoundToParts(double x, int partsPerWhole) {
  const auto total = static_cast<std::int64_t>(std::llround(std::fabs(x) * partsPerWhole));
  return {total / partsPerWhole, static_cast<int>(total % partsPerWhole)};
}

// Degrees, minutes and seconds of a non-negative angle rounded to the second with the carry.
struct DegMinSec {
  std::int64_t degrees = 0;
  int minutes = 0, seconds = 0;
};
inline DegMinSec RoundToSeconds(double x) {
  const WholeAndParts s = RoundToParts(x, 3600);
  return {s.whole, s.parts / 60, s.parts % 60};
}

// The same within a sign of 30°: an angle that rounds up to the next sign's 0° shows as the
// last unit of its own sign (29°59′), so that the degree never contradicts the sign shown.
inline WholeAndParts RoundToPartsWithinSign(double withinSign, int partsPerDegree) {
  WholeAndParts r = RoundToParts(withinSign, partsPerDegree);
  if (r.whole >= 30) r = {29, partsPerDegree - 1};
  return r;
}
inline DegMinSec RoundToSecondsWithinSign(double withinSign) {
  const WholeAndParts s = RoundToPartsWithinSign(withinSign, 3600);
  return {s.whole, s.parts / 60, s.parts % 60};
}

}  // namespace nv::engine
