// The shared arithmetic of the engine: degree trigonometry, a quadrant-correct arc tangent,
// Kepler's equation, the reduction of angles into a range, sidereal time, the obliquity of the
// ecliptic and the change from ecliptic to equatorial coordinates. All pure functions.
#pragma once

#include <cmath>
#include <cstdint>

namespace nv::engine {

inline constexpr double kRadPerDeg = 0.017453292519943295;  // π/180
inline constexpr double kDegPerRad = 57.29577951308232;     // 180/π
inline constexpr double kPi = 3.14159265358979323846;

// Inline, so that the sine and cosine of one angle in one function become a single sincos.
inline double SinDeg(double degrees) { return std::sin(degrees * kRadPerDeg); }
inline double CosDeg(double degrees) { return std::cos(degrees * kRadPerDeg); }

// Angle of (x, y) in radians, −π < result ≤ π; (0, 0) gives 0.
double ArcTan2(double y, double x);
// ArcTan2 in degrees (with the program's own factor 57.29577951307874).
double ArcTan2Deg(double y, double x);
// Arc sine in radians; arguments beyond ±1 give ±π/2 (never NaN).
double ArcSin(double s);

// The sine and cosine of one angle.
struct SinCos {
  double sin = 0, cos = 1;
};
// The largest turn (radians) TurnBy takes.
inline constexpr double kSmallTurn = 0.05;
// The sine and cosine of a + d from those of a, for a small turn d (radians, |d| ≤ kSmallTurn):
// sin d and cos d − 1 by their Taylor series, whose first omitted terms lie below 1e-20 there,
// so that the result differs from computing the sine and cosine anew by rounding alone.
// Inline: Kepler's equation turns at every step.
inline SinCos TurnBy(const SinCos& a, double d) {
  const double d2 = d * d;
  double sinD, cosDMinus1;
  if (std::fabs(d) < 2e-4) {  // the last steps; omitted from d⁵/5! and d⁶/6! on: below 1e-20
    sinD = d - d * d2 * (1.0 / 6);
    cosDMinus1 = -d2 * (0.5 - d2 * (1.0 / 24));
  } else {  // omitted from d¹¹/11! and d¹²/12! on
    const double d4 = d2 * d2;
    sinD = d - d * d2 * ((1.0 / 6 - d2 * (1.0 / 120)) + d4 * (1.0 / 5040 - d2 * (1.0 / 362880)));
    cosDMinus1 = -d2 * ((0.5 - d2 * (1.0 / 24)) + d4 * ((1.0 / 720 - d2 * (1.0 / 40320)) + d4 * (1.0 / 3628800)));
  }
  return {a.sin + (a.sin * cosDMinus1 + a.cos * sinD), a.cos + (a.cos * cosDMinus1 - a.sin * sinD)};
}

// How a solution of Kepler's equation went: the steps it took (fixed-point and Newton
// together), and how close the difference of any two steps came to the tolerance that stops
// it (degrees). Between two moments where the count changes, E is a smooth function of M and
// e; where `closest` is small a tiny change of M or e may change the count.
struct KeplerTrace {
  int steps = 0;
  double closest = 0;
};

// Eccentric anomaly E (degrees) of mean anomaly M (degrees) and eccentricity e, by the fixed
// point E = M + e°·sin E until two steps differ by at most 0.00001°. The loop is bounded: when
// it has not settled (eccentricities near or above 1, far from the epoch of the elements)
// Newton's method takes over for a bounded number of steps; `converged` tells whether either
// met the tolerance. The last value is returned in every case; `trace`, when given, tells how.
double SolveKepler(double M, double e, bool* converged = nullptr, KeplerTrace* trace = nullptr);

// SolveKepler's result with the sine and cosine of E, which the orbit needs next: the same
// E, steps and trace. The sine and cosine are carried along the fixed point from one step to
// the next (a small turn for a small step) and differ from SinDeg(E), CosDeg(E) by rounding:
// about a unit in the last place of E in radians, which is larger where E is many turns.
struct KeplerSolution {
  double E = 0;               // eccentric anomaly, degrees, not reduced
  double sinE = 0, cosE = 1;  // of E
  bool converged = false;
  KeplerTrace trace;
};
KeplerSolution SolveKeplerWithTrig(double M, double e);

// The true anomaly (degrees, −360 < v ≤ 360) of a solution for eccentricity e (0 ≤ e < 1):
// 2·ArcTan2Deg(√((1+e)/(1−e))·sin(E/2), cos(E/2)), the half angle's sine and cosine taken
// from those of E, in the quadrant of E/2.
double TrueAnomaly(const KeplerSolution& k, double e);

// The integer part rounded toward −∞, and x minus it (0 < FracPart ≤ 1 for negative x).
double FloorPart(double x);
double FracPart(double x);
// x reduced into 0 ≤ result < n, n a positive whole number.
double ReduceModulo(double x, int n);
// x reduced into 0 ≤ result < 360.
double NormalizeAngle(double x);
// x reduced into 0..360 and folded into 0..180: the distance from 0 on the circle.
double Fold(double x);
// Reduces a stored longitude into 0..360 in place; its whole degrees and its minutes.
void NormalizeAndSplit(double& longitude, std::int16_t& degrees, double& minutes);

// Greenwich mean sidereal time in hours, not reduced, at T (Julian centuries from 1900
// January 0.5, Greenwich time) whose time of day is `hours`: Newcomb's polynomial
// 6.6460659 h + 2400.051262 h·T + 0.00002581 h·T² for the day plus the hours themselves. The
// one sidereal time of the program.
double GreenwichSiderealHours(double T, double hours);
// Local sidereal time in hours (0 ≤ result < 24) for T and a geographic longitude in degrees
// (east +), the time of day taken from T.
double SiderealTime(double T, double longitude);

// Obliquity of the ecliptic in degrees at T: Newcomb's mean obliquity
// 23.452294° − 0.0130125°·T − 0.00000164°·T² + 0.000000503°·T³, and the true obliquity with the
// main nutation term (9.21″ + 0.00091″·T)·cos Ω of the Moon's node. The one obliquity of the
// program.
double MeanObliquity(double T);
double TrueObliquity(double T);

struct Equatorial {
  double rightAscension = 0;  // degrees
  double declination = 0;     // degrees
};
// Right ascension (0..360) and declination of ecliptic λ, β (degrees) with TrueObliquity(T).
Equatorial EclipticToEquatorial(double lambda, double beta, double T);
// The sine and cosine of TrueObliquity(T): what the conversion needs of the moment, computed
// once for all the bodies of a chart.
struct ObliquityTrig {
  double sin = 0, cos = 1;
};
ObliquityTrig TrueObliquityTrig(double T);
Equatorial EclipticToEquatorial(double lambda, double beta, const ObliquityTrig& eps);

}  // namespace nv::engine
