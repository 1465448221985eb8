// The angles of a chart at a moment and the conversions between longitude and right ascension
// that the derived charts and the rectification share, and the moment of the secondary
// progression. All pure: inputs as arguments, the result as a value.
#pragma once

namespace nv::techniques {

// The fixed obliquity of the equatorial direction, degrees.
inline constexpr double kFixedObliquity = 23.44578375;
// A sidereal day in solar days.
inline constexpr double kSiderealPerSolarDay = 0.9972694761742349;

// Ecliptic longitude of the Midheaven at T (Greenwich) for a geographic longitude (east +),
// from the local sidereal time and the true obliquity of T; degrees 0..360.
double MidheavenAt(double T, double longitude);
// Ecliptic longitude of the Ascendant at T for a place (degrees, north and east +); with
// earthEllipsoid the geographic latitude is first turned into the geocentric one. 0..360.
double AscendantAt(double T, double latitude, double longitude, bool earthEllipsoid);

// Right ascension of the ecliptic point λ with the true obliquity of T; degrees 0..360.
double EclipticToRAOfDate(double lambda, double T);
// The same with the fixed obliquity, and its inverse (right ascension to ecliptic longitude).
double EclipticToRAFixed(double lambda);
double RAToEclipticFixed(double alpha);

// The progressed moment of a target moment T2 for the birth moment T1: the moment near
// T1 + (T2 − T1)/365.256 at which the Sun's hour angle has grown since birth by the Sun's arc
// from T1 to T2. Found by correcting the moment until the remaining arc is at most 0.00005°;
// the correction stops after passLimit passes, and then converged is false and T is the last
// moment reached. Moments or a longitude that are no numbers give converged false at once.
inline constexpr int kProgressedPassLimit = 100;
struct ProgressedResult {
  double T = 0;
  bool converged = false;
  int passes = 0;
};
ProgressedResult ProgressedMoment(double T1, double T2, double longitude, int passLimit = kProgressedPassLimit);

}  // namespace nv::techniques
