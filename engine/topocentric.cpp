// The topocentric correction of ecliptic coordinates.
#include "engine/topocentric.h"

#include <cmath>

#include "engine/angles.h"

namespace nv {

namespace {
constexpr double kParallaxAtOneAu = 0.00244277;  // degrees: the Earth's radius seen from 1 AU
}

EclipticPosition TopocentricCorrection(double lambda, double beta, double latitude, double longitude,
                                       double T, double distance) {
  const double p = kParallaxAtOneAu / distance;            // the body's horizontal parallax
  const double theta = SiderealTime(T, longitude) * 15.0;  // local sidereal time, degrees
  const double eps = TrueObliquity(T);
  const double sp = SinDeg(p);
  const double sphi = SinDeg(latitude), cphi = CosDeg(latitude);
  const double se = SinDeg(eps), ce = CosDeg(eps), st = SinDeg(theta);

  const double N = CosDeg(lambda) * CosDeg(beta) - sp * cphi * CosDeg(theta);
  EclipticPosition out;
  out.longitude = ReduceModulo(
      ArcTan2Deg(SinDeg(lambda) * CosDeg(beta) - sp * (sphi * se + cphi * ce * st), N), 360);
  // The latitude is the arc tangent of the quotient: a two-argument arc tangent would put it
  // near ±180° wherever N is negative.
  const double num = CosDeg(out.longitude) * (SinDeg(beta) - sp * (sphi * ce - cphi * se * st));
  if (N != 0) {
    out.latitude = std::atan(num / N) * kDegPerRad;
  } else {
    out.latitude = num > 0 ? 90 : num < 0 ? -90 : 0;
  }
  return out;
}

}  // namespace nv
