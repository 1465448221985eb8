// The ecliptic and the spheric aspect test.
#include "chart/aspects_geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "chart/aspects_catalogue.h"

namespace nv::chart {

namespace {
constexpr double kRadians = std::numbers::pi / 180.0;
constexpr double kReflectionOrb = 1.0;  // antiscia are always tested with 1°

// Deviation of a distance d (0 <= d < 360) from the exact aspect angle, either way round.
double Deviation(double d, double angle) {
  double e1 = std::fabs(d - angle);
  double e2 = std::fabs(d + angle - 360.0);
  return std::min(e1, e2);
}
}  // namespace

double ReduceDegrees(double x) {
  if (!std::isfinite(x)) return 0.0;
  double r = x - 360.0 * std::floor(x / 360.0);
  return (r >= 360.0 || r < 0.0) ? 0.0 : r;  // a tiny negative x rounds up to 360
}

double ArcBetween(double lonA, double lonB) {
  double d = ReduceDegrees(lonA - lonB);
  return d > 180.0 ? 360.0 - d : d;
}

bool TestAspect(double angle, double orb, double lonA, double lonB) {
  return TestAspectOnArc(angle, orb, ReduceDegrees(lonA - lonB), lonA, lonB);
}

bool TestAspectOnArc(double angle, double orb, double arc, double lonA, double lonB) {
  // Antiscion: the mirror image of A across the solstice axis (0° Cancer – 0° Capricorn).
  if (angle == kAntiscionAngle) return TestAspect(0, kReflectionOrb, ReduceDegrees(180.0 - lonA), lonB);
  // Contra-antiscion: the mirror image across the equinox axis (0° Aries – 0° Libra).
  if (angle == kContraAntiscionAngle) return TestAspect(0, kReflectionOrb, ReduceDegrees(-lonA), lonB);
  return orb > Deviation(arc, angle);
}

double SphericDistance(double lonA, double latA, double lonB, double latB) {
  double c = std::cos((lonA - lonB) * kRadians) * std::cos((latA - latB) * kRadians);
  double s = std::sqrt(std::max(0.0, 1.0 - c * c));  // rounding may push c² just above 1
  return std::atan2(s, c) / kRadians;
}

bool TestSphericAspect(double angle, double orb, double lonA, double latA, double lonB, double latB) {
  double d = ReduceDegrees(SphericDistance(lonA, latA, lonB, latB));
  return orb > Deviation(d, angle);
}

}  // namespace nv::chart
