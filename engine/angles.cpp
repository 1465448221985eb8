// Degree trigonometry, angle reduction, Kepler's equation, sidereal time, obliquity and the
// ecliptic-to-equatorial conversion.
#include "engine/angles.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/calendar.h"

namespace nv::engine {

namespace {
constexpr double kArcTanDegFactor = 57.29577951307874;  // the degrees factor of ArcTan2Deg
constexpr double kKeplerTolerance = 0.00001;            // degrees between two steps
constexpr int kKeplerFixedPointSteps = 1000;            // e ≤ 0.9 settles in a few hundred
constexpr int kKeplerNewtonSteps = 100;
}  // namespace

double ArcTan2(double y, double x) {
  if (x > 0) return std::atan(y / x);
  if (x == 0) {
    if (y > 0) return kPi / 2;
    if (y < 0) return -kPi / 2;
    return 0;  // no direction at all
  }
  if (y >= 0) return std::atan(y / x) + kPi;
  return std::atan(y / x) - kPi;
}

double ArcTan2Deg(double y, double x) { return ArcTan2(y, x) * kArcTanDegFactor; }

double ArcSin(double s) {
  if (s >= 1) return kPi / 2;
  if (s <= -1) return -kPi / 2;
  if (std::isnan(s)) return 0;
  return std::atan(s / std::sqrt(1 - s * s));
}

namespace {
// Turns of the fixed point computed on from one another before the sine and cosine are
// computed anew, so that the rounding of the turns cannot add up over a long solution.
constexpr int kTurnsBeforeFresh = 16;

SinCos SinCosDeg(double degrees) { return {SinDeg(degrees), CosDeg(degrees)}; }
}  // namespace

KeplerSolution SolveKeplerWithTrig(double M, double e) {
  const double eDeg = e * kDegPerRad;  // the eccentricity as an angle
  KeplerSolution out;
  out.trace.closest = std::numeric_limits<double>::infinity();
  // How near a step came to the tolerance (a NaN step leaves it).
  const auto note = [&](double difference) {
    const double nearness = std::fabs(difference - kKeplerTolerance);
    if (nearness < out.trace.closest) out.trace.closest = nearness;
  };
  const auto finish = [&](double E, SinCos trig, bool settled, int steps) {
    out.E = E;
    out.sinE = trig.sin;
    out.cosE = trig.cos;
    out.converged = settled;
    out.trace.steps = steps;
    return out;
  };
  // The fixed point E ← M + e°·sin E, with the sine and cosine of E carried from step to step.
  double E = M;
  SinCos trig = SinCosDeg(E);
  int turns = 0;
  for (int step = 0; step < kKeplerFixedPointSteps; ++step) {
    const double next = M + eDeg * trig.sin;
    const double difference = std::fabs(E - next);
    note(difference);
    const bool settled = difference <= kKeplerTolerance;
    const double turn = (next - E) * kRadPerDeg;
    if (std::fabs(turn) <= kSmallTurn && turns < kTurnsBeforeFresh) {
      trig = TurnBy(trig, turn);
      ++turns;
    } else {
      trig = SinCosDeg(next);
      turns = 0;
    }
    E = next;
    if (settled) return finish(E, trig, true, step + 1);
  }
  // Newton's method on E − e°·sin E − M, started from M + e° (always on the root's side for e < 1).
  E = M + (SinDeg(M) >= 0 ? eDeg : -eDeg);
  for (int step = 0; step < kKeplerNewtonSteps; ++step) {
    double slope = 1 - e * CosDeg(E);
    if (slope <= 1e-12) break;  // a flat point: no Newton step from here
    double next = E - (E - eDeg * SinDeg(E) - M) / slope;
    const double difference = std::fabs(E - next);
    note(difference);
    bool settled = difference <= kKeplerTolerance;
    E = next;
    if (settled) return finish(E, SinCosDeg(E), true, kKeplerFixedPointSteps + step + 1);
  }
  return finish(E, SinCosDeg(E), false, kKeplerFixedPointSteps + kKeplerNewtonSteps + 1);
}

double SolveKepler(double M, double e, bool* converged, KeplerTrace* trace) {
  const KeplerSolution k = SolveKeplerWithTrig(M, e);
  if (converged) *converged = k.converged;
  if (trace) *trace = k.trace;
  return k.E;
}

double TrueAnomaly(const KeplerSolution& k, double e) {
  // The pair (√((1+e)/(1−e))·sin h, cos h) of the half angle h = E/2 times a positive factor:
  // 2·cos h·sign(cos h) where cos E ≥ 0, giving (sin E, 1 + cos E), and 2·sin h·sign(sin h)
  // where cos E < 0, giving (1 − cos E, sin E); neither loses digits to a difference. The signs
  // of cos h and sin h come from E reduced into 0..720, 90° away from where they change.
  const double factor = std::sqrt((1 + e) / (1 - e));
  const double twice = k.E - 720.0 * std::floor(k.E / 720.0);  // 2h reduced into 0..720
  double y, x;
  if (k.cosE >= 0) {
    const double sign = twice < 180 || twice > 540 ? 1.0 : -1.0;  // of cos h
    y = sign * factor * k.sinE;
    x = sign * (1 + k.cosE);
  } else {
    const double sign = twice < 360 ? 1.0 : -1.0;  // of sin h
    y = sign * factor * (1 - k.cosE);
    x = sign * k.sinE;
  }
  return 2 * ArcTan2Deg(y, x);
}

double FloorPart(double x) { return x >= 0 ? std::trunc(x) : std::trunc(x) - 1; }

double FracPart(double x) {
  double f = x - std::trunc(x);
  return x >= 0 ? f : f + 1;
}

namespace {
// fmod of a whole number, which is exact: the integer remainder is the same value where the
// number fits 64 bits, and a whole number below n is its own remainder (a zero keeps its sign).
double WholeRemainder(double whole, int n) {
  if (n > 0 && std::fabs(whole) < 4.0e18) {
    if (std::fabs(whole) < n) return whole;
    return static_cast<double>(static_cast<std::int64_t>(whole) % n);
  }
  return std::fmod(whole, static_cast<double>(n));
}
}  // namespace

double ReduceModulo(double x, int n) {
  if (x > 0 && x < n) return x;  // already in range: the whole part and the fraction add up to x
  const double whole = FloorPart(x);
  const double frac = FracPart(x);
  double k = WholeRemainder(whole, n);  // remainder with the sign of the dividend
  double result;
  if (x >= 0) {
    result = k + frac;
  } else if (k == 0) {
    result = frac;
  } else {
    result = k + frac + n;
  }
  if (result >= n) result = 0;
  return result;
}

double NormalizeAngle(double x) {
  if (x > 0 && x < 360.0) return x;  // already in range, as the reduction below would leave it
  double r = x - 360.0 * std::floor(x / 360.0);
  if (r >= 360.0 || r < 0) r = 0;  // a tiny negative x would give 360 itself
  return r;
}

double Fold(double x) {
  double r = ReduceModulo(x, 360);
  return r > 180 ? 360 - r : r;
}

void NormalizeAndSplit(double& longitude, std::int16_t& degrees, double& minutes) {
  longitude = NormalizeAngle(longitude);
  degrees = static_cast<std::int16_t>(std::trunc(longitude));
  minutes = (longitude - degrees) * 60.0;
}

double GreenwichSiderealHours(double T, double hours) {
  // T already holds the time of day, so the hours are added without the sidereal factor.
  return hours + 6.6460659 + 2400.051262 * T + 0.00002581 * T * T;
}

double SiderealTime(double T, double longitude) {
  return ReduceModulo(GreenwichSiderealHours(T, CalendarFromCenturies(T).hours) + longitude / 15.0, 24);
}

double MeanObliquity(double T) {
  return 23.452294 - 0.0130125 * T - 0.00000164 * T * T + 0.000000503 * T * T * T;
}

double TrueObliquity(double T) {
  const double node = 259.1833 - 1934.142 * T + 0.002078 * T * T;  // the Moon's node, degrees
  return MeanObliquity(T) + (9.21 + 0.00091 * T) * CosDeg(node) / 3600.0;  // nutation in obliquity, arc seconds
}

Equatorial EclipticToEquatorial(double lambda, double beta, double T) {
  return EclipticToEquatorial(lambda, beta, TrueObliquityTrig(T));
}

ObliquityTrig TrueObliquityTrig(double T) {
  const double eps = TrueObliquity(T);
  return {SinDeg(eps), CosDeg(eps)};
}

Equatorial EclipticToEquatorial(double lambda, double beta, const ObliquityTrig& eps) {
  const double sl = SinDeg(lambda), cl = CosDeg(lambda);
  // A body on the ecliptic (the Sun) needs no sine and cosine of its latitude; ±0 keeps its sign.
  const bool onEcliptic = beta == 0;
  const double sb = onEcliptic ? beta : SinDeg(beta), cb = onEcliptic ? 1.0 : CosDeg(beta);
  const double se = eps.sin, ce = eps.cos;
  Equatorial out;
  out.declination = ArcSin(sb * ce + cb * se * sl) * kDegPerRad;
  out.rightAscension = ReduceModulo(ArcTan2Deg(cb * sl * ce - sb * se, cb * cl), 360);
  return out;
}

}  // namespace nv::engine
