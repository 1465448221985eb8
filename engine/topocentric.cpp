// The topocentric correction of ecliptic coordinates.
#include "engine/topocentric.h"

#include <cmath>

#include "engine/angles.h"

namespace nv::engine {

namespace {
constexpr double kParallaxAtOneAu = 0.00244277;  // degrees: the Earth's radius seen from 1 AU
}

EclipticPosition TopocentricCorrection(double lambda, double beta, GeoPlace place, double T, double distance) {
  return TopocentricCorrection(lambda, beta, distance, ObserverFrameAt(place, T));
}

ObserverFrame ObserverFrameAt(GeoPlace place, double T) {
  const double theta = SiderealTime(T, place.longitude) * 15.0;  // local sidereal time, degrees
  const double eps = TrueObliquity(T);
  ObserverFrame f;
  f.sinPhi = SinDeg(place.latitude);
  f.cosPhi = CosDeg(place.latitude);
  f.sinEps = SinDeg(eps);
  f.cosEps = CosDeg(eps);
  f.sinTheta = SinDeg(theta);
  f.cosTheta = CosDeg(theta);
  return f;
}

EclipticPosition TopocentricCorrection(double lambda, double beta, double distance, const ObserverFrame& frame) {
  const double p = kParallaxAtOneAu / distance;  // the body's horizontal parallax
  const double sp = SinDeg(p);
  const double sphi = frame.sinPhi, cphi = frame.cosPhi;
  const double se = frame.sinEps, ce = frame.cosEps, st = frame.sinTheta;

  const double N = CosDeg(lambda) * CosDeg(beta) - sp * cphi * frame.cosTheta;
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

}  // namespace nv::engine
