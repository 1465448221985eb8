// The theory's Sun, Moon and planets from fitted Chebyshev series, for callers that compute
// many moments close to one another (ephemeris rows, scans, searches). A span of time is
// fitted on first use from the direct theory and kept. The Sun's, the Moon's and the outer
// planets' positions are fitted, cut wherever a Kepler step count the body depends on changes,
// since the direct result jumps there by up to a few millionths of a degree; Mercury, Venus and
// Mars, whose counts change every few days, are fitted so too where the moments lie close,
// else by their perturbations, with their Kepler's equation solved at each moment. Never meant for a single chart: building a span
// costs more than many direct evaluations.
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/planets.h"
#include "engine/sun.h"

namespace nv::engine {

// What a fit gives of one body: the geocentric ecliptic longitude (degrees, not reduced), the
// latitude (degrees), the distance (AU) and for the Moon its node (degrees, not reduced). A
// planet's fit gives its heliocentric point (an inner planet's through its fitted
// perturbations); its geocentric position is made from it with the moment's Sun each time
// (GeocentricFromHeliocentric), as the direct theory does.
struct FittedBody {
  double longitude = 0, latitude = 0, distance = 0, node = 0;
};

// Chart objects 0..9 (Sun, Moon, Mercury .. Pluto) are fitted.
inline constexpr int kFittedObjectCount = 10;

// The direct theory of one object at T (Julian centuries from 1900 January 0.5) as a chart of
// all the planets computes it: Venus before Mars, so that Mars sees Venus's perturbed mean
// anomaly (Mercury's is not perturbed). `sunSteps` and `ownSteps` are the steps of the Kepler
// solutions the result depends on; `valid` false where the theory gives no position. With `geocentric` false a planet's
// heliocentric point alone is computed (body stays 0; the Sun is not computed).
struct TheorySample {
  FittedBody body;
  HeliocentricPoint heliocentric;  // a planet's
  int sunSteps = 0, ownSteps = 0;
  double ownMeanAnomaly = 0;       // what the object's own Kepler solution was for (degrees)
  double ownEccentricity = 0;      // with this eccentricity
  double ownStepMargin = 0;        // how near a step came to the stopping tolerance (KeplerTrace::closest)
  double ownEccentricAnomaly = 0;  // and its solution (degrees)
  bool valid = true;
};
TheorySample TheoryObjectAt(int object, double T, bool geocentric = true);

// What the fits of an object are checked to at T, degrees: no fitted value at a check point
// differs more from the direct theory. Between the check points the direct theory's own
// rounding (its mean motions times T, not smooth at this scale) can make the difference up to
// about twice this; beyond some 2700 years from 1900 the Moon is left direct for it.
double FitTolerance(int object, double T);

// One fitted span of one object (built by TheoryFitCache).
inline constexpr int kMostFitCoordinates = 8;
struct FitPiece {
  double lo = 0, hi = 0;  // T, centuries
  int first = 0;          // its coefficients in FitSpan::coefficients, coordinate after coordinate
  int terms = 0;          // the nodes it was fitted through; 0: no fit here, compute directly
  std::array<std::uint8_t, kMostFitCoordinates> lengths{};  // each coordinate's coefficients (at most `terms`)
};
struct FitSpan {
  double lo = 0, hi = 0;
  int coordinates = 0;
  std::vector<FitPiece> pieces;            // in order, covering lo..hi
  std::vector<double> coefficients;
  std::vector<std::pair<double, double>> changes;  // where a Kepler step count changes (brackets)
  bool perturbations = false;  // an inner planet's perturbations (else its heliocentric point)
  std::vector<int> fields;     // then the Perturbations its coordinates are, in their order
};

// The fitted spans of a run, shared by its threads: a span is built on first use (outside the
// lock; two threads that want the same new span may both build it, one copy is kept).
class TheoryFitCache {
 public:
  // `momentsPerDay`: how closely the caller's moments lie. An object whose fit would cost more
  // to build than its direct evaluations at that density is not fitted (the Sun below three
  // moments a day, the Moon below four; the planets from one moment in two days on):
  // TheoryFits::ObjectAt then answers false for it.
  explicit TheoryFitCache(double momentsPerDay = 24);
  bool Fits(int object) const;
  // Whether the object's fit holds its perturbations, Kepler's equation solved at each moment
  // (Mercury, Venus and Mars where moments lie far enough apart), or its position.
  bool PerturbationsFitted(int object) const;
  // The largest FitTolerance at T of the objects fitted here (0 where none is).
  double LargestTolerance(double T) const;
  std::shared_ptr<const FitSpan> Span(int object, long index) const;
  // The length of one span of the object, in days.
  static double SpanDays(int object);

 private:
  double momentsPerDay_;
  mutable std::mutex mutex_;
  mutable std::map<std::pair<int, long>, std::shared_ptr<const FitSpan>> spans_;
};

// One thread's access to the fits: keeps the spans it used last. Not for several threads at
// once; each thread makes its own over the shared cache.
class TheoryFits {
 public:
  explicit TheoryFits(const TheoryFitCache& cache) : cache_(&cache) {}
  // Object 0..9 at T from its fit. False where the fit does not serve T (at a change of a
  // Kepler step count, where the theory fails): the caller computes that object directly.
  // Within 1e-8° (distances within 1e-10 of theirs) of TheoryObjectAt wherever it answers,
  // within about 1e-10° near 1900..2000.
  bool ObjectAt(int object, double T, FittedBody& out);
  // The same with the Sun of the moment given (a planet is seen from it; the Sun and the Moon
  // ignore it): for a caller that has the Sun already.
  bool ObjectAt(int object, double T, const SunPosition& sun, FittedBody& out);
  // A planet's (object 2..9) geocentric longitude alone, the same to the bit as ObjectAt's,
  // without its latitude and distance.
  bool LongitudeAt(int object, double T, const SunPosition& sun, double& longitude);

 private:
  // The first `wanted` coordinates (all: -1) of the object's fit at T into c; false where the
  // span has no fit at T.
  bool Evaluate(int object, double T, double* c, int wanted = -1);
  // A planet's heliocentric point at T from its fit (its r·sin b left 0 with `longitudeOnly`);
  // false where the fit does not serve T.
  bool Heliocentric(int object, double T, bool longitudeOnly, HeliocentricPoint& out);
  // The Sun a planet is seen from: fitted where the fit serves T, else computed.
  const SunPosition& SunAt(double T);

  const TheoryFitCache* cache_;
  std::array<std::shared_ptr<const FitSpan>, kFittedObjectCount> last_{};
  double sunT_ = std::numeric_limits<double>::quiet_NaN();
  SunPosition sun_;
};

}  // namespace nv::engine
