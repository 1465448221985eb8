// Midheaven and Ascendant at a moment, longitude and right ascension with the obliquity of date
// or the fixed one, and the iteration of the progressed moment.
#include "techniques/unfolding_angles.h"

#include <cmath>

#include "engine/angles.h"
#include "engine/calendar.h"
#include "engine/solver_arcs.h"
#include "engine/sun.h"

using nv::engine::ArcTan2Deg, nv::engine::ComputeSun, nv::engine::CosDeg,
      nv::engine::EclipticToEquatorial, nv::engine::NormalizeAngle, nv::engine::ObliquityTrig,
      nv::engine::OneDay, nv::engine::ReduceModulo, nv::engine::SiderealTime,
      nv::engine::SignedArc, nv::engine::SinDeg, nv::engine::TrueObliquity,
      nv::engine::TrueObliquityTrig, nv::engine::YearDays, nv::engine::kRadPerDeg;

namespace nv::techniques {

namespace {

constexpr double kEllipsoidFactor = 0.993305;       // (1 − f)²: tan of geocentric / geographic latitude
constexpr double kProgressedTolerance = 0.00005;    // degrees of hour angle left over
constexpr double kDaysPerHourAngleDegree = 0.002777;  // one degree of the Earth's turn, in days

const ObliquityTrig& FixedObliquity() {
  static const ObliquityTrig eps{SinDeg(kFixedObliquity), CosDeg(kFixedObliquity)};
  return eps;
}

// The ecliptic longitude of the point of the ecliptic at right ascension α.
double EquatorToEcliptic(double alpha, double cosEps) {
  return ReduceModulo(ArcTan2Deg(SinDeg(alpha), CosDeg(alpha) * cosEps), 360);
}

// Right ascension of the Midheaven in degrees: the local sidereal time as an angle.
double Ramc(double T, double longitude) { return 15.0 * SiderealTime(T, longitude); }

// The Sun's apparent longitude at T, 0..360.
double SunAt(double T) { return NormalizeAngle(ComputeSun(T).longitude); }

}  // namespace

double MidheavenAt(double T, double longitude) {
  return EquatorToEcliptic(Ramc(T, longitude), CosDeg(TrueObliquity(T)));
}

double AscendantAt(double T, double latitude, double longitude, bool earthEllipsoid) {
  const double ramc = Ramc(T, longitude);
  const double eps = TrueObliquity(T);
  const double phi = earthEllipsoid ? ArcTan2Deg(kEllipsoidFactor * SinDeg(latitude), CosDeg(latitude)) : latitude;
  const double tanPhi = std::tan(phi * kRadPerDeg);
  return ReduceModulo(ArcTan2Deg(CosDeg(ramc), -SinDeg(ramc) * CosDeg(eps) - SinDeg(eps) * tanPhi), 360);
}

double EclipticToRAOfDate(double lambda, double T) {
  return EclipticToEquatorial(lambda, 0.0, TrueObliquityTrig(T)).rightAscension;
}

double EclipticToRAFixed(double lambda) {
  return EclipticToEquatorial(lambda, 0.0, FixedObliquity()).rightAscension;
}

double RAToEclipticFixed(double alpha) { return EquatorToEcliptic(alpha, FixedObliquity().cos); }

ProgressedResult ProgressedMoment(double T1, double T2, double longitude, int passLimit) {
  ProgressedResult out;
  if (!std::isfinite(T1) || !std::isfinite(T2) || !std::isfinite(longitude)) return out;
  const double mc1 = MidheavenAt(T1, longitude);
  const double s1 = SunAt(T1);
  const double arc = ReduceModulo(SunAt(T2) - s1, 360);  // the Sun's transit arc since birth

  double t = T1 + (T2 - T1) / YearDays;  // a day after birth for each year of age
  while (out.passes < passLimit) {
    ++out.passes;
    // The growth of the Sun's hour angle from the birth to t, in right ascension of date.
    const double s = ReduceModulo(EclipticToRAOfDate(MidheavenAt(t, longitude), t) - EclipticToRAOfDate(SunAt(t), t) -
                                      EclipticToRAOfDate(mc1, t) + EclipticToRAOfDate(s1, t),
                                  360);
    const double d = SignedArc(s, arc);
    t += d * kDaysPerHourAngleDegree * OneDay;
    if (std::fabs(d) <= kProgressedTolerance) {
      out.converged = true;
      break;
    }
  }
  out.T = t;
  return out;
}

}  // namespace nv::techniques
