// The new moon of lunation k: the mean conjunction, its secular terms and the thirteen periodic
// terms in the Sun's and the Moon's mean anomalies and the Moon's argument of latitude.
#include "techniques/new_moon.h"

#include <cmath>

#include "engine/angles.h"

using nv::engine::SinDeg;

namespace nv::techniques {

namespace {

constexpr double kJulianCentury = 36525.0;
constexpr double kTropicalYear = 365.2558;      // days in the year of the lunation count
constexpr double kLunationsPerYear = 12.3685;
constexpr double kLunationsPerCentury = 1236.85;
constexpr double kEpochJD = 2415020.0;          // T = 0
constexpr double kMeanNewMoon0 = 2415020.75933;  // JD of the mean new moon of lunation 0
constexpr double kSynodicMonth = 29.53058868;    // days

// One periodic term: coefficient × sin(a·M + b·M' + c·F).
struct Term {
  double coefficient;
  int m, mPrime, f;
};
// The terms after the first (whose coefficient changes with time).
constexpr Term kTerms[] = {
    {0.0021, 2, 0, 0},  {-0.4068, 0, 1, 0}, {0.0161, 0, 2, 0}, {-0.0004, 0, 3, 0},
    {0.0104, 0, 0, 2},  {-0.0051, 1, 1, 0}, {-0.0074, 1, -1, 0}, {0.0004, 1, 0, 2},
    {-0.0004, -1, 0, 2}, {-0.0006, 0, 1, 2}, {0.0010, 0, -1, 2}, {0.0005, 1, 2, 0},
};

}  // namespace

double NewMoonNear(double T, int shift) {
  // The lunation number k.
  double x = T * kJulianCentury / kTropicalYear * kLunationsPerYear;
  if (x < 0) x -= 1;
  const double k = std::trunc(x) + 1 + shift;
  const double t = k / kLunationsPerCentury;  // T of that lunation
  const double t2 = t * t, t3 = t2 * t;
  // Mean anomalies of the Sun (M) and the Moon (M'), the Moon's argument of latitude (F).
  const double M = 359.2242 + 29.10535608 * k - 0.0000333 * t2 - 0.00000347 * t3;
  const double Mp = 306.0253 + 385.81691806 * k + 0.0107306 * t2 + 0.00001236 * t3;
  const double F = 21.2964 + 390.67050646 * k - 0.0016528 * t2 - 0.00000239 * t3;
  // The mean new moon; its secular terms take the moment asked for, not that of the lunation.
  double jde = kMeanNewMoon0 + kSynodicMonth * k + 0.0001178 * T * T - 0.000000155 * T * T * T +
               0.00033 * SinDeg(166.56 + 132.87 * T - 0.009173 * T * T);
  // The periodic terms.
  jde += (0.1734 - 0.000393 * t) * SinDeg(M);
  for (const Term& term : kTerms) jde += term.coefficient * SinDeg(term.m * M + term.mPrime * Mp + term.f * F);
  return (jde - kEpochJD) / kJulianCentury;
}

}  // namespace nv::techniques
