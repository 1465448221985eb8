// Where the bodies of a chart come from: the program's own theory, or the precise ephemeris
// module (nv_precise.so, built on the Swiss Ephemeris). The engine sees the module only through
// the table of functions below; the platform loads it and the shell hands it in ChartOptions.
#pragma once

namespace nv::engine {

enum class EphemerisSource { Theory, Precise };

// The bodies the precise module computes, in this order.
enum PreciseBody : int {
  kPreciseSun = 0, kPreciseMoon, kPreciseMercury, kPreciseVenus, kPreciseMars, kPreciseJupiter,
  kPreciseSaturn, kPreciseUranus, kPreciseNeptune, kPrecisePluto,
  kPreciseTrueNode,    // the Moon's true ascending node
  kPreciseMeanApogee,  // the Black Moon: the mean lunar apogee
  kPreciseChiron,
  kPreciseBodyCount
};

// One moment and place for the module.
struct PreciseQuery {
  double julianDayUT = 0;  // Universal Time; the module turns it into dynamical time itself
  double latitude = 0;     // geographic, degrees, north positive
  double longitude = 0;    // geographic, degrees, east positive
  int topocentric = 0;     // 1: Sun, Moon and planets as seen from the place
  int heliocentric = 0;    // 1: the planets as seen from the Sun
};

// Apparent longitude and latitude of the ecliptic of date, right ascension and declination of
// date (degrees), distance (AU). ok is 0 where the body has no position at that moment.
struct PreciseResult {
  double longitude = 0, latitude = 0, rightAscension = 0, declination = 0, distance = 0;
  int ok = 0;
};

// The module's functions; they may be called from several threads at once.
struct PreciseEphemeris {
  int version;             // kPreciseVersion
  const char* name;        // the library and its version, for the user
  // Computes bodies[0..count-1] at the moment into out[0..count-1].
  void (*compute)(const PreciseQuery* query, const int* bodies, int count, PreciseResult* out);
};
inline constexpr int kPreciseVersion = 1;

}  // namespace nv::engine
