// One planet: perturbations, Kepler's equation, the heliocentric position in the orbit and
// its conversion to geocentric ecliptic coordinates. No light-time, aberration or nutation.
#include "engine/planets.h"

#include <cmath>

#include "engine/angles.h"
#include "engine/planet_elements.h"
#include "engine/planet_perturbations.h"
#include "engine/sun.h"

namespace nv::engine {

namespace {
constexpr double kDegreesPerRadian = 57.2957795131;  // the factor of the latitude step
constexpr double kMaxEccentricity = 0.99;            // beyond it the orbit is no ellipse to solve
}  // namespace

PlanetMoment PrepareMoment(double T) { return PlanetMoment{T, ComputeMeanElements(T), ComputeSun(T), {}}; }

PlanetPosition ComputeHeliocentricPlanet(int body, const PlanetMoment& moment) {
  PlanetPosition out;
  if (body < 0 || body >= kPlanetBodyCount || body == kBodyEarth) {
    out.valid = false;
    return out;
  }
  return HeliocentricFromPerturbations(moment.elements[static_cast<std::size_t>(body)],
                                       PlanetPerturbations(moment.T, body, moment.elements, &moment.baseTrig));
}

PlanetPosition HeliocentricFromPerturbations(const OrbitalElements& mean, const Perturbations& p) {
  PlanetPosition out;
  out.elements = mean;
  OrbitalElements& el = out.elements;

  // The perturbed elements.
  el.L += p.dLM + p.dL;
  el.M += p.dLM + p.dM;
  el.a += p.da;
  el.e += p.de;
  out.meanLongitude = el.L;

  // Eccentric and true anomaly. Far from 1900 Pluto's eccentricity polynomial runs away:
  // the solution is then marked invalid and computed with an eccentricity kept inside 0..0.99.
  double e = el.e;
  if (!(e >= 0.0 && e <= kMaxEccentricity)) {
    out.valid = false;
    e = std::isfinite(e) ? std::fmin(std::fmax(e, 0.0), kMaxEccentricity) : 0.0;
  }
  const KeplerSolution kepler = SolveKeplerWithTrig(el.M, e);
  out.keplerSteps = kepler.trace.steps;
  out.keplerMargin = kepler.trace.closest;
  if (!kepler.converged) out.valid = false;
  out.eccentricAnomaly = kepler.E;
  const double v = TrueAnomaly(kepler, e);

  // Radius vector, argument of latitude, heliocentric longitude and latitude.
  const double r = el.a * (1 - e * kepler.cosE) + p.dr;
  const double u = el.L + v - el.M - el.Node;
  const double sinU = SinDeg(u), cosU = CosDeg(u);
  const double l = ArcTan2Deg(CosDeg(el.i) * sinU, cosU) + el.Node + p.dLambda;
  // The latitude's sine and cosine: those of the orbit's point, turned by the perturbation.
  const double sinOrbitLatitude = sinU * SinDeg(el.i);
  SinCos b{sinOrbitLatitude, std::sqrt(1 - sinOrbitLatitude * sinOrbitLatitude)};
  const double turn = p.dBeta * kRadPerDeg;
  if (std::fabs(turn) <= kSmallTurn) {
    if (turn != 0) b = TurnBy(b, turn);
  } else {
    const double degrees = ArcSin(sinOrbitLatitude) * kDegPerRad + p.dBeta;
    b = {SinDeg(degrees), CosDeg(degrees)};
  }

  out.heliocentric = {l, r * b.cos, r * b.sin};

  // The node of the orbit as the mean elements give it.
  out.node = el.Node;
  return out;
}

PlanetPosition ComputePlanet(int body, const PlanetMoment& moment) {
  PlanetPosition out = ComputeHeliocentricPlanet(body, moment);
  if (body < 0 || body >= kPlanetBodyCount || body == kBodyEarth) return out;
  const GeocentricPoint g = GeocentricFromHeliocentric(out.heliocentric, moment.sun);
  out.longitude = g.longitude;
  out.latitude = g.latitude;
  out.distance = g.distance;
  return out;
}

namespace {
// The heliocentric point N across and D along the Sun-Earth line (AU).
struct SunEarthFrame {
  double N = 0, D = 0;
};
SunEarthFrame AcrossAndAlong(const HeliocentricPoint& h, const SunPosition& sun) {
  return {h.rCosB * SinDeg(h.longitude - sun.longitude), h.rCosB * CosDeg(h.longitude - sun.longitude) + sun.radius};
}
}  // namespace

double GeocentricLongitude(const HeliocentricPoint& h, const SunPosition& sun) {
  const SunEarthFrame f = AcrossAndAlong(h, sun);
  return ArcTan2Deg(f.N, f.D) + sun.longitude;
}

GeocentricPoint GeocentricFromHeliocentric(const HeliocentricPoint& h, const SunPosition& sun) {
  const auto [N, D] = AcrossAndAlong(h, sun);
  GeocentricPoint g;
  g.longitude = ArcTan2Deg(N, D) + sun.longitude;
  const double inEcliptic = N * N + D * D;  // the square of the distance projected on the ecliptic
  g.distance = std::sqrt(inEcliptic + h.rSinB * h.rSinB);
  g.latitude = ArcTan2(h.rSinB, std::sqrt(inEcliptic)) * kDegreesPerRadian;
  return g;
}

}  // namespace nv::engine
