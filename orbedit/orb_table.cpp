// Degrees.minutes conversions of the orbs.
#include "orbedit/orb_table.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace nv::orbedit {

namespace {
constexpr double kMinutesPerTenthOfDegree = 0.6;  // a tenth of a degree is 6 minutes
}

// 128 tenths are 12.8°, giving 12 + 0.8 × 0.6 = 12.48.
double OrbToDegMin(std::uint8_t tenths) {
  const double degrees = tenths / 10.0;
  const double whole = std::trunc(degrees);
  return whole + (degrees - whole) * kMinutesPerTenthOfDegree;
}

std::uint8_t DegMinToOrb(double degMin) {
  const double whole = std::trunc(degMin);
  const double degrees = whole + (degMin - whole) / kMinutesPerTenthOfDegree;
  // Rounding can carry into the next degree: 1.59 is 19.83 tenths, stored as 20 and shown as 2.00.
  const double tenths = std::round(degrees * 10.0);
  // Clamped before the cast, since converting a double outside the byte's range is undefined.
  return static_cast<std::uint8_t>(std::clamp(tenths, 0.0, 255.0));
}

std::string OrbText(std::uint8_t tenths) {
  char buf[16];
  // The largest byte, 255, gives 25.30, so the text is five characters for every orb.
  std::snprintf(buf, sizeof buf, "%5.2f", OrbToDegMin(tenths));
  return buf;
}

}  // namespace nv::orbedit
