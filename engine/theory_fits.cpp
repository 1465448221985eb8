// Building and reading the fitted spans of the theory's bodies.
#include "engine/theory_fits.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <span>

#include "engine/angles.h"
#include "engine/calendar.h"
#include "engine/chart_slot.h"
#include "engine/chebyshev.h"
#include "engine/moon.h"
#include "engine/planet_elements.h"
#include "engine/planets.h"
#include "engine/sun.h"

namespace nv::engine {

namespace {

// How one object is fitted. Spans are whole numbers of days from T = 0; a planet's span holds
// whole spans of the Sun, whose step changes it shares.
struct FitPlan {
  double spanDays;     // the length of a span
  double gridDays;     // the spacing of the samples that look for changes of the step counts
  double nodesPerDay;  // the nodes of a piece: minNodes + nodesPerDay · its length in days
  int minNodes, maxNodes;
  double passingDays;  // left to the direct theory on each side of a pass of the mean anomaly by 0° or 180°
};
constexpr double kSunSpanDays = 64;
FitPlan PlanOf(int object) {
  switch (object) {
    case Sun: return {kSunSpanDays, 4, 0.25, 8, 40, 0.05};
    case Moon: return {8, 8, 2.5, 12, 48, 0};
    case Mercury: return {128, 2, 0.6, 8, 40, 0.25};
    case Venus: return {128, 4, 0.35, 8, 40, 0.05};
    case Mars: return {128, 4, 0.3, 8, 40, 0.2};
    default: return {128, 8, 0.2, 8, 40, 0.5};
  }
}

constexpr int kCoordinates[kFittedObjectCount] = {2, 4, 3, 3, 3, 3, 3, 3, 3, 3};
// A change of a step count is bracketed to this width (centuries, about a quarter second);
// inside the bracket the body is computed directly.
constexpr double kChangeBracket = 1e-10;
constexpr int kMaxSplits = 6;  // a piece that misses is halved at most this often, then left to the direct theory

// The longest a fitted value may stray from the direct one at T, degrees. The direct theory
// adds its mean motions in T itself, so its own rounding grows with |T|; the fit follows the
// smooth function beneath it.
double Tolerance(int object, double T) { return FitTolerance(object, T); }
constexpr double kLargestTolerance = 5e-9;

// The coordinates of a sample in the order they are fitted.
void CoordinatesOf(int object, const FittedBody& b, double* out) {
  out[0] = b.longitude;
  if (object == Sun) {
    out[1] = b.distance;
    return;
  }
  out[1] = b.latitude;
  out[2] = b.distance;
  if (object == Moon) out[3] = b.node;
}

FittedBody BodyOf(int object, const double* c) {
  FittedBody b;
  b.longitude = c[0];
  if (object == Sun) {
    b.distance = c[1];
    return b;
  }
  b.latitude = c[1];
  b.distance = c[2];
  if (object == Moon) b.node = c[3];
  return b;
}

bool SameSteps(const TheorySample& a, const TheorySample& b) { return a.sunSteps == b.sunSteps && a.ownSteps == b.ownSteps; }

// The steps the object's own Kepler solution takes (the Sun's for the Sun; none for the Moon).
int OwnSteps(int object, const TheorySample& s) { return object == Sun ? s.sunSteps : s.ownSteps; }

// Brackets every change of the own step count between lo and hi, whose samples differ.
void FindChanges(int object, double lo, int loSteps, double hi, int hiSteps, std::vector<std::pair<double, double>>& out) {
  double a = lo, b = hi;
  int bSteps = hiSteps;
  while (b - a > kChangeBracket) {
    const double mid = (a + b) / 2;
    const int midSteps = OwnSteps(object, TheoryObjectAt(object, mid));
    if (midSteps == loSteps) {
      a = mid;
    } else {
      b = mid;
      bSteps = midSteps;
    }
  }
  // Close to the change the count is decided by the rounding of the anomalies, which grows
  // with |T|: the bracket is widened by more than that.
  const double margin = 1e-9 * (1 + std::fabs(a) / 4);
  out.emplace_back(a - margin, b + margin);
  if (bSteps != hiSteps) FindChanges(object, b, bSteps, hi, hiSteps, out);  // a third count beyond the first change
}

struct GridSample {
  double T;
  TheorySample sample;
};

// The anomalies whose passes matter: the mean anomaly by 0° and 180°, the eccentric one by 90°
// and 270° (shifted by 90° here so that both pass multiples of 180°).
double Anomaly(const TheorySample& s, int which) {
  return which == 0 ? s.ownMeanAnomaly : (which == 1 ? s.ownEccentricAnomaly : s.ownMeanAnomaly) - 90;
}

// Whether the mean and the eccentric anomaly lie on two sides of 90° or 270°: there the first
// step of the fixed point may be nearly nothing (sin M and sin E₁ almost equal).
bool Straddles(const TheorySample& s) { return std::floor(Anomaly(s, 1) / 180) != std::floor(Anomaly(s, 2) / 180); }

// The moment between a and b where anomaly `which` passes `level`, by false position (the
// anomalies run nearly linearly in T).
double AnomalyPassing(int object, int which, GridSample a, GridSample b, double level) {
  double at = a.T;
  for (int step = 0; step < 8; ++step) {
    const double fa = Anomaly(a.sample, which) - level, fb = Anomaly(b.sample, which) - level;
    if (fa == fb) break;
    at = std::clamp(a.T - fa * (b.T - a.T) / (fb - fa), a.T, b.T);
    const GridSample s{at, TheoryObjectAt(object, at)};
    const double f = Anomaly(s.sample, which) - level;
    if (std::fabs(f) < 1e-9) break;
    if ((f < 0) == (fa < 0)) a = s; else b = s;
  }
  return at;
}

// The changes of the own step count between two neighbouring grid samples. Where sin M or
// cos E passes 0, the steps of the fixed point shrink towards nothing and the count falls step
// by step in ever shorter islands, which may lie between two samples of the same count; the
// same happens while M and E lie on two sides of 90° or 270°. Those stretches, with a margin
// around each pass, are left to the direct theory, and the count on both sides of them is
// compared with the samples'.
void ChangesInCell(int object, const GridSample& a, const GridSample& b, std::vector<std::pair<double, double>>& out) {
  std::vector<std::pair<double, double>> passes;
  const double w = PlanOf(object).passingDays * OneDay;
  std::vector<double> straddleEvents;
  for (int which : {0, 1, 2}) {
    const double ka = std::floor(Anomaly(a.sample, which) / 180), kb = std::floor(Anomaly(b.sample, which) / 180);
    if (ka == kb) continue;
    const double at = AnomalyPassing(object, which, a, b, 180 * std::max(ka, kb));
    passes.emplace_back(std::max(a.T, at - w), std::min(b.T, at + w));
    if (which > 0) straddleEvents.push_back(at);
  }
  // The stretches of the cell where the anomalies straddle 90° or 270°.
  std::sort(straddleEvents.begin(), straddleEvents.end());
  bool inside = Straddles(a.sample);
  double segment = a.T;
  for (double e : straddleEvents) {
    if (inside) passes.emplace_back(segment, e);
    inside = !inside;
    segment = e;
  }
  if (inside) passes.emplace_back(segment, b.T);
  for (const auto& p : passes) out.push_back(p);
  std::sort(passes.begin(), passes.end());
  // The stretches between the passes, each compared end to end.
  std::vector<std::pair<GridSample, GridSample>> stretches;
  GridSample from = a;
  for (const auto& [lo, hi] : passes) {
    if (lo > from.T) stretches.emplace_back(from, GridSample{lo, TheoryObjectAt(object, lo)});
    if (hi > from.T) from = hi < b.T ? GridSample{hi, TheoryObjectAt(object, hi)} : b;
  }
  if (from.T < b.T) stretches.emplace_back(from, b);
  for (const auto& [p, q] : stretches) {
    const int s0 = OwnSteps(object, p.sample), s1 = OwnSteps(object, q.sample);
    if (s0 != s1) FindChanges(object, p.T, s0, q.T, s1, out);
  }
}

// Brackets that overlap or lie closer than a piece worth fitting become one.
void MergeChanges(std::vector<std::pair<double, double>>& changes) {
  constexpr double kShortestPiece = 0.02 * OneDay;
  std::sort(changes.begin(), changes.end());
  std::vector<std::pair<double, double>> merged;
  for (const auto& c : changes) {
    if (!merged.empty() && c.first <= merged.back().second + kShortestPiece)
      merged.back().second = std::max(merged.back().second, c.second);
    else
      merged.push_back(c);
  }
  changes = std::move(merged);
}

// Differences a fitted coordinate may have from the direct one: angles on the circle,
// distances relative.
bool Close(int object, int coordinate, double fitted, double direct, double tolerance) {
  const bool angle = coordinate == 0 || (object != Sun && coordinate == 1) || coordinate == 3;
  if (angle) return std::fabs(std::remainder(fitted - direct, 360.0)) <= tolerance;
  return std::fabs(fitted - direct) <= tolerance * kRadPerDeg * std::fabs(direct);
}

class SpanBuilder {
 public:
  SpanBuilder(int object, FitSpan& span, const std::vector<GridSample>& grid)
      : object_(object), span_(span), grid_(grid), plan_(PlanOf(object)) {}

  void Direct(double lo, double hi) { span_.pieces.push_back({lo, hi, 0, 0}); }

  // Fits lo..hi, on which no step count is known to change.
  void Fit(double lo, double hi, int splits) {
    const int k = span_.coordinates;
    int n = std::clamp(plan_.minNodes + static_cast<int>(plan_.nodesPerDay * (hi - lo) / OneDay), plan_.minNodes, plan_.maxNodes);
    while (true) {
      const std::vector<double> nodes = ChebyshevNodes(lo, hi, n);
      std::vector<std::vector<double>> values(static_cast<std::size_t>(k), std::vector<double>(static_cast<std::size_t>(n)));
      TheorySample first;
      bool uniform = true;
      double previousLongitude = 0;
      for (int j = 0; j < n && uniform; ++j) {
        const TheorySample s = TheoryObjectAt(object_, nodes[static_cast<std::size_t>(j)]);
        if (j == 0) first = s;
        uniform = s.valid && SameSteps(s, first);
        double c[4];
        CoordinatesOf(object_, s.body, c);
        // The longitudes (and the Moon's node) unwrapped from node to node.
        if (j > 0) c[0] += 360 * std::round((previousLongitude - c[0]) / 360);
        previousLongitude = c[0];
        for (int q = 0; q < k; ++q) values[static_cast<std::size_t>(q)][static_cast<std::size_t>(j)] = c[q];
      }
      if (object_ == Moon && uniform) Unwrap(values[3]);
      bool good = uniform;
      std::vector<std::vector<double>> coefficients;
      if (good) {
        for (int q = 0; q < k; ++q) coefficients.push_back(ChebyshevCoefficients(values[static_cast<std::size_t>(q)]));
        good = Checks(lo, hi, nodes, coefficients, first);
      }
      if (good) {
        FitPiece piece{lo, hi, static_cast<int>(span_.coefficients.size()), n};
        for (const auto& c : coefficients) span_.coefficients.insert(span_.coefficients.end(), c.begin(), c.end());
        span_.pieces.push_back(piece);
        return;
      }
      if (!uniform || n >= plan_.maxNodes) break;
      n = std::min(plan_.maxNodes, n + n / 2);
    }
    if (splits >= kMaxSplits) {
      Direct(lo, hi);
      return;
    }
    const double mid = (lo + hi) / 2;
    Fit(lo, mid, splits + 1);
    Fit(mid, hi, splits + 1);
  }

 private:
  static void Unwrap(std::vector<double>& v) {
    for (std::size_t j = 1; j < v.size(); ++j) v[j] += 360 * std::round((v[j - 1] - v[j]) / 360);
  }

  // The fit against the direct theory at the grid samples inside the piece and at points
  // halfway between nodes near both ends and in the middle.
  bool Checks(double lo, double hi, const std::vector<double>& nodes, const std::vector<std::vector<double>>& coefficients,
              const TheorySample& steps) const {
    const auto agrees = [&](double T, const TheorySample& s) {
      if (!s.valid || !SameSteps(s, steps)) return false;
      double direct[4], fitted[4];
      CoordinatesOf(object_, s.body, direct);
      const double x = (2 * T - (lo + hi)) / (hi - lo);
      for (std::size_t q = 0; q < coefficients.size(); ++q) fitted[q] = ChebyshevSum(coefficients[q], x);
      for (std::size_t q = 0; q < coefficients.size(); ++q)
        if (!Close(object_, static_cast<int>(q), fitted[q], direct[q], Tolerance(object_, T))) return false;
      return true;
    };
    for (const GridSample& g : grid_)
      if (g.T > lo && g.T < hi && !agrees(g.T, g.sample)) return false;
    const std::size_t n = nodes.size();
    for (std::size_t j : {std::size_t{0}, n / 2 - 1, n - 2}) {
      const double T = (nodes[j] + nodes[j + 1]) / 2;
      if (!agrees(T, TheoryObjectAt(object_, T))) return false;
    }
    return true;
  }

  int object_;
  FitSpan& span_;
  const std::vector<GridSample>& grid_;
  FitPlan plan_;
};

std::shared_ptr<const FitSpan> BuildSpan(const TheoryFitCache& cache, int object, long index) {
  const FitPlan plan = PlanOf(object);
  auto span = std::make_shared<FitSpan>();
  span->lo = static_cast<double>(index) * plan.spanDays * OneDay;
  span->hi = static_cast<double>(index + 1) * plan.spanDays * OneDay;
  span->coordinates = kCoordinates[object];

  // Far from 1900 the rounding of the direct theory itself (the Moon's above all) comes near
  // what a fit may differ by: such a span is left to the direct theory.
  if (std::max(Tolerance(object, span->lo), Tolerance(object, span->hi)) > kLargestTolerance) {
    span->pieces.push_back({span->lo, span->hi, 0, 0});
    return span;
  }

  // Samples on a grid, for the changes of the object's own step count.
  const int cells = std::max(1, static_cast<int>(std::lround(plan.spanDays / plan.gridDays)));
  std::vector<GridSample> grid;
  for (int i = 0; i <= cells; ++i) {
    const double T = span->lo + (span->hi - span->lo) * i / cells;
    grid.push_back({T, TheoryObjectAt(object, T)});
    if (!grid.back().sample.valid) {  // the theory fails somewhere in the span: all of it is direct
      span->pieces.push_back({span->lo, span->hi, 0, 0});
      return span;
    }
  }
  std::vector<std::pair<double, double>>& changes = span->changes;
  if (object != Moon)
    for (int i = 0; i < cells; ++i) ChangesInCell(object, grid[static_cast<std::size_t>(i)], grid[static_cast<std::size_t>(i) + 1], changes);
  // A planet's geocentric position changes with the Sun's step count too.
  if (object >= Mercury) {
    const auto sunSpans = static_cast<long>(std::lround(plan.spanDays / kSunSpanDays));
    for (long k = 0; k < sunSpans; ++k) {
      const auto sun = cache.Span(Sun, index * sunSpans + k);
      changes.insert(changes.end(), sun->changes.begin(), sun->changes.end());
    }
  }
  MergeChanges(changes);

  // The pieces between the changes.
  SpanBuilder builder(object, *span, grid);
  double from = span->lo;
  for (const auto& [lo, hi] : changes) {
    if (lo > from) builder.Fit(from, lo, 0);
    const double to = std::max(from, hi);
    if (to > from) builder.Direct(std::max(from, lo), to);
    from = to;
  }
  if (span->hi > from) builder.Fit(from, span->hi, 0);
  return span;
}

}  // namespace

// The Moon's arguments run fastest, so its rounding grows fastest.
double FitTolerance(int object, double T) { return 3e-11 + (object == Moon ? 1.8e-10 : 5e-11) * std::fabs(T); }

TheorySample TheoryObjectAt(int object, double T) {
  TheorySample s;
  if (object == Sun) {
    const SunPosition sun = ComputeSun(T);
    s.body = {sun.longitude, 0, sun.radius, 0};
    s.sunSteps = sun.keplerSteps;
    s.ownMeanAnomaly = sun.meanAnomaly;
    s.ownEccentricAnomaly = sun.eccentricAnomaly;
    return s;
  }
  if (object == Moon) {
    const MoonPosition m = ComputeMoon(T);
    s.body = {m.longitude, m.latitude, m.distance, m.node};
    return s;
  }
  if (object < Mercury || object > Pluto) {
    s.valid = false;
    return s;
  }
  PlanetMoment moment = PrepareMoment(T);
  const int body = PlanetBodyOfObject(object);
  // The inner planets read the others' perturbed mean anomalies; the outer ones none.
  for (int earlier = kBodyMercury; earlier < body && earlier <= kBodyMars; ++earlier)
    if (earlier != kBodyEarth) moment.elements[static_cast<std::size_t>(earlier)] = ComputePlanet(earlier, moment).elements;
  const PlanetPosition p = ComputePlanet(body, moment);
  s.body = {p.longitude, p.latitude, p.distance, 0};
  s.sunSteps = moment.sun.keplerSteps;
  s.ownSteps = p.keplerSteps;
  s.ownMeanAnomaly = p.elements.M;
  s.ownEccentricAnomaly = p.eccentricAnomaly;
  s.valid = p.valid;
  return s;
}

double TheoryFitCache::SpanDays(int object) { return PlanOf(object).spanDays; }

std::shared_ptr<const FitSpan> TheoryFitCache::Span(int object, long index) const {
  const std::pair<int, long> key{object, index};
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    const auto it = spans_.find(key);
    if (it != spans_.end()) return it->second;
  }
  std::shared_ptr<const FitSpan> built = BuildSpan(*this, object, index);
  const std::lock_guard<std::mutex> lock(mutex_);
  return spans_.emplace(key, std::move(built)).first->second;
}

bool TheoryFits::ObjectAt(int object, double T, FittedBody& out) {
  if (object < 0 || object >= kFittedObjectCount) return false;
  std::shared_ptr<const FitSpan>& span = last_[static_cast<std::size_t>(object)];
  if (!span || T < span->lo || T >= span->hi) {
    const double days = TheoryFitCache::SpanDays(object);
    span = cache_->Span(object, static_cast<long>(std::floor(T / (days * OneDay))));
  }
  const std::vector<FitPiece>& pieces = span->pieces;
  auto it = std::upper_bound(pieces.begin(), pieces.end(), T, [](double t, const FitPiece& p) { return t < p.lo; });
  if (it != pieces.begin()) --it;
  const FitPiece& piece = *it;
  if (piece.terms == 0) return false;
  const double x = std::clamp((2 * T - (piece.lo + piece.hi)) / (piece.hi - piece.lo), -1.0, 1.0);
  double c[4];
  const std::span<const double> all(span->coefficients);
  for (int q = 0; q < span->coordinates; ++q)
    c[q] = ChebyshevSum(all.subspan(static_cast<std::size_t>(piece.first + q * piece.terms), static_cast<std::size_t>(piece.terms)), x);
  out = BodyOf(object, c);
  return true;
}

}  // namespace nv::engine
