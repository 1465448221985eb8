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
#include "engine/planet_perturbations.h"
#include "engine/planets.h"
#include "engine/sun.h"

namespace nv::engine {

namespace {

// How one object is fitted. Spans are whole numbers of days from T = 0.
struct FitPlan {
  double spanDays;     // the length of a span
  double gridDays;     // the spacing of the samples that look for changes of the step counts
  double nodesPerDay;  // the nodes of a piece: minNodes + nodesPerDay · its length in days
  int minNodes, maxNodes;
  double passingDays;  // left to the direct theory on each side of a pass (see ChangesInCell)
  double scanDays;     // the step of the scan for changes of the count (some 0.3° of mean anomaly)
};
FitPlan PlanOf(int object, bool perturbations) {
  // The inner planets' perturbations: no grid, no scan (see PerturbationsPay).
  if (perturbations) return {256, 0, object == Mercury ? 0.15 : 0.05, 10, 64, 0, 0};
  switch (object) {
    case Sun: return {64, 8, 0.2, 8, 40, 0.05, 0.3};
    case Moon: return {32, 32, 1.0, 10, 64, 0, 32};
    case Mercury: return {256, 2, 0.5, 8, 40, 0.25, 0.075};
    case Venus: return {256, 8, 0.08, 8, 40, 0.05, 0.2};
    case Mars: return {256, 8, 0.1, 8, 40, 0.2, 0.6};
    case Jupiter: return {512, 16, 0.02, 6, 40, 0.5, 4};
    case Saturn: return {512, 16, 0.02, 6, 40, 0.5, 8};
    default: return {1024, 32, 0.01, 6, 40, 0.5, 16};
  }
}

// Where moments lie far enough apart, Mercury, Venus and Mars are fitted by their
// perturbations, the slow part of their theory: the periodic terms by the other planets, which
// run over weeks where the heliocentric point changes in days and breaks at every change of a
// Kepler step count. Their Kepler's equation is then solved at each moment as the direct theory
// solves it, so their fits have no breaks and cost little to build, and the perturbations cost
// the most of their direct theory. Closer moments pay for fitting the heliocentric point
// itself, which costs less at each moment: Mercury's from 16 moments a day, Venus's and
// Mars's from 3 (what its pieces cost to build over what solving Kepler's equation adds).
bool PerturbationsPay(int object, double momentsPerDay) {
  constexpr double kPointsPayFrom[] = {16, 3, 3};  // Mercury, Venus, Mars
  return object >= Mercury && object <= Mars && momentsPerDay < kPointsPayFrom[object - Mercury];
}

// The perturbations a fit may hold (those a planet's series leave at 0 are not fitted:
// PerturbationFields), and what each is: degrees, AU or the eccentricity's pure number.
constexpr int kPerturbationFields = 8;
static_assert(kPerturbationFields <= kMostFitCoordinates);
constexpr double Perturbations::*kFields[kPerturbationFields] = {&Perturbations::dLM, &Perturbations::dL, &Perturbations::dM,
                                                                 &Perturbations::da,  &Perturbations::de, &Perturbations::dr,
                                                                 &Perturbations::dLambda, &Perturbations::dBeta};
enum class FieldKind { Angle, Length, Eccentricity };
constexpr FieldKind kFieldKinds[kPerturbationFields] = {FieldKind::Angle,  FieldKind::Angle,        FieldKind::Angle,
                                                        FieldKind::Length, FieldKind::Eccentricity, FieldKind::Length,
                                                        FieldKind::Angle,  FieldKind::Angle};

// The perturbations of an inner planet at T as a chart computes them: Mars's arguments read
// Venus's perturbed mean anomaly.
Perturbations PerturbationsAt(int object, double T) {
  ElementSet el = ComputeMeanElements(T);
  const int body = PlanetBodyOfObject(object);
  if (body == kBodyMars)
    el[kBodyVenus] = HeliocentricFromPerturbations(el[kBodyVenus], PlanetPerturbations(T, kBodyVenus, el)).elements;
  return PlanetPerturbations(T, body, el);
}

// The fields of an inner planet's perturbations that its series fill (read off two moments:
// a field that is not structurally 0 is not 0 at both).
std::vector<int> PerturbationFields(int object, double T1, double T2) {
  const Perturbations a = PerturbationsAt(object, T1), b = PerturbationsAt(object, T2);
  std::vector<int> fields;
  for (int k = 0; k < kPerturbationFields; ++k)
    if (a.*kFields[k] != 0 || b.*kFields[k] != 0) fields.push_back(k);
  return fields;
}

constexpr int kCoordinates[kFittedObjectCount] = {2, 4, 3, 3, 3, 3, 3, 3, 3, 3};  // see CoordinatesOf (or PerturbationFields)
// A change of a step count is bracketed to this width (centuries, about a third of a second);
// inside the bracket the body is computed directly.
constexpr double kChangeBracket = 1e-8;
constexpr int kMaxSplits = 6;  // a piece that misses is halved at most this often, then left to the direct theory

// What a fit is checked to (FitTolerance). The direct theory adds its mean motions in T
// itself, so its own rounding grows with |T|; the fit follows the smooth function beneath it.
// A span that would need more than kLargestTolerance is left to the direct theory.
double Tolerance(int object, double T) { return FitTolerance(object, T); }
constexpr double kLargestTolerance = 5e-9;

// The coordinates of a sample in the order they are fitted: the Sun's longitude and radius;
// the Moon's longitude, latitude, distance and node; a planet's heliocentric point, from which
// its geocentric position is made with the Sun of the moment, so that the Sun's own changes
// do not cut the planet's pieces.
void CoordinatesOf(int object, const TheorySample& s, double* out) {
  if (object >= Mercury) {
    out[0] = s.heliocentric.longitude;
    out[1] = s.heliocentric.rCosB;
    out[2] = s.heliocentric.rSinB;
    return;
  }
  out[0] = s.body.longitude;
  if (object == Sun) {
    out[1] = s.body.distance;
    return;
  }
  out[1] = s.body.latitude;
  out[2] = s.body.distance;
  out[3] = s.body.node;
}

// The steps the object's own Kepler solution takes (the Sun's for the Sun; none for the Moon).
int OwnSteps(int object, const TheorySample& s) { return object == Sun ? s.sunSteps : s.ownSteps; }
// What a fit is built from: a planet's heliocentric point needs no Sun.
TheorySample Sample(int object, double T) { return TheoryObjectAt(object, T, false); }


struct GridSample {
  double T;
  TheorySample sample;
};

// How near a step of the interpolated solution for mean anomaly M may come to the tolerance
// before its count is in doubt, degrees: above what the interpolation misses by (some 1e-13°
// in a step), and some thirty times the rounding of the anomaly itself, which the direct
// solution's steps carry.
double UncertainStep(double M) { return 1e-12 + 7e-15 * (std::fabs(M) + 360); }

// The object's own Kepler solution between the grid samples of a span: the mean anomaly and
// the eccentricity interpolated (cubic, through four samples; their periodic terms run over
// months and years) and Kepler's equation solved for them. It finds where the step count
// changes at the cost of the solution alone; a change is bracketed with a margin far beyond
// what the interpolation misses by.
class KeplerModel {
 public:
  explicit KeplerModel(const std::vector<GridSample>& grid) : grid_(grid) {}

  TheorySample At(double T) const {
    const std::size_t n = grid_.size();
    const double lo = grid_.front().T, h = grid_[1].T - lo;
    const auto cell = static_cast<long>(std::floor((T - lo) / h));
    const std::size_t first = static_cast<std::size_t>(std::clamp<long>(cell - 1, 0, static_cast<long>(n) - 4));
    double M = 0, e = 0;
    for (std::size_t j = first; j < first + 4; ++j) {
      double w = 1;
      for (std::size_t k = first; k < first + 4; ++k)
        if (k != j) w *= (T - grid_[k].T) / (grid_[j].T - grid_[k].T);
      M += w * grid_[j].sample.ownMeanAnomaly;
      e += w * grid_[j].sample.ownEccentricity;
    }
    TheorySample s;
    KeplerTrace trace;
    s.ownEccentricAnomaly = SolveKepler(M, e, nullptr, &trace);
    s.ownMeanAnomaly = M;
    s.ownEccentricity = e;
    s.sunSteps = s.ownSteps = trace.steps;
    s.ownStepMargin = trace.closest;
    return s;
  }

 private:
  const std::vector<GridSample>& grid_;
};

// Brackets every change of the own step count between lo and hi, whose samples differ.
void FindChanges(const KeplerModel& model, int object, double lo, int loSteps, double hi, int hiSteps, std::vector<std::pair<double, double>>& out) {
  double a = lo, b = hi;
  int bSteps = hiSteps;
  while (b - a > kChangeBracket) {
    const double mid = (a + b) / 2;
    const int midSteps = OwnSteps(object, model.At(mid));
    if (midSteps == loSteps) {
      a = mid;
    } else {
      b = mid;
      bSteps = midSteps;
    }
  }
  // Close to the change the count is decided by the rounding of the anomalies, which grows
  // with |T|: the bracket is widened by more than that.
  const double margin = 1e-8 * (1 + std::fabs(a) / 4);
  out.emplace_back(a - margin, b + margin);
  if (bSteps != hiSteps) FindChanges(model, object, b, bSteps, hi, hiSteps, out);  // a third count beyond the first change
}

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
double AnomalyPassing(const KeplerModel& model, int which, GridSample a, GridSample b, double level) {
  double at = a.T;
  for (int step = 0; step < 8; ++step) {
    const double fa = Anomaly(a.sample, which) - level, fb = Anomaly(b.sample, which) - level;
    if (fa == fb) break;
    at = std::clamp(a.T - fa * (b.T - a.T) / (fb - fa), a.T, b.T);
    const GridSample s{at, model.At(at)};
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
void ChangesInCell(const KeplerModel& model, int object, const GridSample& a, const GridSample& b,
                   std::vector<std::pair<double, double>>& out) {
  std::vector<std::pair<double, double>> passes;
  const double w = PlanOf(object, false).passingDays * OneDay;
  std::vector<double> straddleEvents;
  for (int which : {0, 1, 2}) {
    const double ka = std::floor(Anomaly(a.sample, which) / 180), kb = std::floor(Anomaly(b.sample, which) / 180);
    if (ka == kb) continue;
    const double at = AnomalyPassing(model, which, a, b, 180 * std::max(ka, kb));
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
    if (lo > from.T) stretches.emplace_back(from, GridSample{lo, model.At(lo)});
    if (hi > from.T) from = hi < b.T ? GridSample{hi, model.At(hi)} : b;
  }
  if (from.T < b.T) stretches.emplace_back(from, b);
  // Each stretch scanned in short steps: a count may rise or fall in an island of a day or two
  // where a step of the fixed point grazes the tolerance.
  const double scan = PlanOf(object, false).scanDays * OneDay;
  for (const auto& [p, q] : stretches) {
    const int steps = std::max(1, static_cast<int>(std::ceil((q.T - p.T) / scan)));
    GridSample previous = p;
    for (int k = 1; k <= steps; ++k) {
      const GridSample next = k == steps ? q : GridSample{p.T + (q.T - p.T) * k / steps, model.At(p.T + (q.T - p.T) * k / steps)};
      const int s0 = OwnSteps(object, previous.sample), s1 = OwnSteps(object, next.sample);
      if (s0 != s1) FindChanges(model, object, previous.T, s0, next.T, s1, out);
      // Where a step comes within a hair of the tolerance (a step that grazes it over days, or
      // a change the scan lands on), the interpolated solution cannot be trusted with the
      // count: from the scan point before to the one after is left to the direct theory.
      const double margin = k == steps ? model.At(q.T).ownStepMargin : next.sample.ownStepMargin;  // q may be a direct sample
      if (margin < UncertainStep(next.sample.ownMeanAnomaly))
        out.emplace_back(previous.T, std::min(q.T, next.T + (q.T - p.T) / steps));
      previous = next;
    }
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

// Whether a fitted coordinate is close enough to the direct one: angles on the circle
// within `tolerance` degrees, lengths within as much of the radius they belong to (the
// planets' r·cos b and r·sin b of r).
bool IsAngle(int object, int coordinate) { return coordinate == 0 || (object == Moon && (coordinate == 1 || coordinate == 3)); }
double Allowed(int object, int coordinate, const double* direct, double tolerance) {
  if (IsAngle(object, coordinate)) return tolerance;
  const double radius = object >= Mercury ? std::hypot(direct[1], direct[2]) : std::fabs(direct[coordinate]);
  return tolerance * kRadPerDeg * radius;
}
bool Close(int object, int coordinate, double fitted, const double* direct, double tolerance) {
  const double d = direct[coordinate];
  const double difference = IsAngle(object, coordinate) ? std::remainder(fitted - d, 360.0) : fitted - d;
  return std::fabs(difference) <= Allowed(object, coordinate, direct, tolerance);
}

// What share of an object's tolerance a fitted perturbation may use: the geocentric position
// made from it moves by up to some four times as much (Mars near opposition, Venus near
// inferior conjunction see a heliocentric error that much larger).
constexpr double kPerturbationShare = 1.0 / 16;
// The nearest an inner planet comes to the Earth, AU: what an error of its radius vector
// turns into an angle by.
constexpr double kNearestInnerPlanet = 0.25;

// How far a fitted perturbation may lie from the direct one.
double AllowedPerturbation(int field, double tolerance) {
  const double allowed = tolerance * kPerturbationShare;
  switch (kFieldKinds[field]) {
    case FieldKind::Angle: return allowed;
    case FieldKind::Length: return allowed * kRadPerDeg * kNearestInnerPlanet;
    case FieldKind::Eccentricity: break;
  }
  return allowed * kRadPerDeg / 4;  // E moves by up to twice e's change, radians
}

// A series' last coefficients, as long as together they stay below `negligible`: a
// coordinate that changes slowly needs fewer terms than the fastest of its piece.
void DropNegligibleTail(std::vector<double>& c, double negligible) {
  double tail = 0;
  while (c.size() > 1 && tail + std::fabs(c.back()) <= negligible) {
    tail += std::fabs(c.back());
    c.pop_back();
  }
}
constexpr double kTailShare = 1.0 / 8;  // of what a coordinate may differ by

// One sample of what a span fits: its coordinates, whether the theory gives them and the
// Kepler step count they hold for (0 for the perturbations, which have none).
struct FitSample {
  double c[kPerturbationFields] = {};
  int steps = 0;
  bool valid = true;
};

FitSample SampleOf(int object, const FitSpan& span, double T, const TheorySample* known = nullptr) {
  FitSample out;
  if (span.perturbations) {
    const Perturbations p = PerturbationsAt(object, T);
    for (std::size_t q = 0; q < span.fields.size(); ++q) out.c[q] = p.*kFields[span.fields[q]];
    return out;
  }
  const TheorySample s = known ? *known : Sample(object, T);
  CoordinatesOf(object, s, out.c);
  out.steps = OwnSteps(object, s);
  out.valid = s.valid;
  return out;
}

class SpanBuilder {
 public:
  SpanBuilder(int object, FitSpan& span, const std::vector<GridSample>& grid)
      : object_(object), span_(span), grid_(grid), plan_(PlanOf(object, span.perturbations)) {}

  void Direct(double lo, double hi) { span_.pieces.push_back({lo, hi, 0, 0}); }

  // Fits lo..hi, on which no step count is known to change.
  void Fit(double lo, double hi, int splits) {
    const int k = span_.coordinates;
    const bool unwrap = !span_.perturbations;  // longitudes are unwrapped, perturbations need not
    int n = std::clamp(plan_.minNodes + static_cast<int>(plan_.nodesPerDay * (hi - lo) / OneDay), plan_.minNodes, plan_.maxNodes);
    while (true) {
      const std::vector<double> nodes = ChebyshevNodes(lo, hi, n);
      std::vector<std::vector<double>> values(static_cast<std::size_t>(k), std::vector<double>(static_cast<std::size_t>(n)));
      int steps = 0;
      bool uniform = true;
      double previousLongitude = 0;
      for (int j = 0; j < n && uniform; ++j) {
        FitSample s = SampleOf(object_, span_, nodes[static_cast<std::size_t>(j)]);
        if (j == 0) steps = s.steps;
        uniform = s.valid && s.steps == steps;
        // The longitudes (and the Moon's node) unwrapped from node to node.
        if (unwrap && j > 0) s.c[0] += 360 * std::round((previousLongitude - s.c[0]) / 360);
        previousLongitude = s.c[0];
        for (int q = 0; q < k; ++q) values[static_cast<std::size_t>(q)][static_cast<std::size_t>(j)] = s.c[q];
      }
      if (object_ == Moon && uniform) Unwrap(values[3]);
      bool good = uniform;
      std::vector<std::vector<double>> coefficients;
      if (good) {
        double first[kPerturbationFields];
        for (int q = 0; q < k; ++q) first[q] = values[static_cast<std::size_t>(q)][0];
        const double tolerance = std::min(Tolerance(object_, lo), Tolerance(object_, hi));
        for (int q = 0; q < k; ++q) {
          coefficients.push_back(ChebyshevCoefficients(values[static_cast<std::size_t>(q)]));
          const double allowed = span_.perturbations ? AllowedPerturbation(span_.fields[static_cast<std::size_t>(q)], tolerance)
                                                            : Allowed(object_, q, first, tolerance);
          DropNegligibleTail(coefficients.back(), kTailShare * allowed);
        }
        good = Checks(lo, hi, nodes, coefficients, steps);
      }
      if (good) {
        FitPiece piece{lo, hi, static_cast<int>(span_.coefficients.size()), n, {}};
        for (int q = 0; q < k; ++q) {
          const auto& c = coefficients[static_cast<std::size_t>(q)];
          piece.lengths[static_cast<std::size_t>(q)] = static_cast<std::uint8_t>(c.size());
          span_.coefficients.insert(span_.coefficients.end(), c.begin(), c.end());
        }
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
              int steps) const {
    const auto agrees = [&](double T, const FitSample& s) {
      if (!s.valid || s.steps != steps) return false;
      const double x = (2 * T - (lo + hi)) / (hi - lo);
      double fitted[kPerturbationFields];
      for (std::size_t q = 0; q < coefficients.size(); ++q) fitted[q] = ChebyshevSum(coefficients[q], x);
      const double tolerance = Tolerance(object_, T);
      for (std::size_t q = 0; q < coefficients.size(); ++q) {
        const bool close = span_.perturbations
                               ? std::fabs(fitted[q] - s.c[q]) <= AllowedPerturbation(span_.fields[q], tolerance)
                               : Close(object_, static_cast<int>(q), fitted[q], s.c, tolerance);
        if (!close) return false;
      }
      return true;
    };
    for (const GridSample& g : grid_)
      if (g.T > lo && g.T < hi && !agrees(g.T, SampleOf(object_, span_, g.T, &g.sample))) return false;
    const std::size_t n = nodes.size();
    for (std::size_t j : {std::size_t{0}, n / 2 - 1, n - 2}) {
      const double T = (nodes[j] + nodes[j + 1]) / 2;
      if (!agrees(T, SampleOf(object_, span_, T))) return false;
    }
    return true;
  }

  int object_;
  FitSpan& span_;
  const std::vector<GridSample>& grid_;
  FitPlan plan_;
};

std::shared_ptr<const FitSpan> BuildSpan(int object, long index, bool perturbations) {
  const FitPlan plan = PlanOf(object, perturbations);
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

  // An inner planet's perturbations: one smooth function over the span, without a grid.
  if (perturbations) {
    span->perturbations = true;
    span->fields = PerturbationFields(object, span->lo, (span->lo + span->hi) / 2);
    span->coordinates = static_cast<int>(span->fields.size());
    const std::vector<GridSample> none;
    SpanBuilder(object, *span, none).Fit(span->lo, span->hi, 0);
    return span;
  }

  // Samples on a grid, for the changes of the object's own step count.
  const int cells = std::max(1, static_cast<int>(std::lround(plan.spanDays / plan.gridDays)));
  std::vector<GridSample> grid;
  for (int i = 0; i <= cells; ++i) {
    const double T = span->lo + (span->hi - span->lo) * i / cells;
    grid.push_back({T, Sample(object, T)});
    if (!grid.back().sample.valid) {  // the theory fails somewhere in the span: all of it is direct
      span->pieces.push_back({span->lo, span->hi, 0, 0});
      return span;
    }
  }
  std::vector<std::pair<double, double>>& changes = span->changes;
  const KeplerModel model(grid);
  if (object != Moon)
    for (int i = 0; i < cells; ++i) ChangesInCell(model, object, grid[static_cast<std::size_t>(i)], grid[static_cast<std::size_t>(i) + 1], changes);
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

TheorySample TheoryObjectAt(int object, double T, bool geocentric) {
  TheorySample s;
  if (object == Sun) {
    const SunPosition sun = ComputeSun(T);
    s.body = {sun.longitude, 0, sun.radius, 0};
    s.sunSteps = sun.keplerSteps;
    s.ownMeanAnomaly = sun.meanAnomaly;
    s.ownEccentricity = sun.eccentricity;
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
  // The Sun only for the geocentric position; the other planets' elements only where the
  // planet's perturbations read them.
  const int body = PlanetBodyOfObject(object);
  PlanetMoment moment{T, {}, geocentric ? ComputeSun(T) : SunPosition{}, {}};
  if (PerturbationsReadOtherPlanets(body))
    moment.elements = ComputeMeanElements(T);
  else
    moment.elements[static_cast<std::size_t>(body)] = MeanElementsOf(body, T);
  // The inner planets read the others' mean anomalies, the outer ones none; of the planets
  // before them only Venus's is perturbed (Mercury's perturbations leave its anomaly alone).
  if (body == kBodyMars)
    moment.elements[kBodyVenus] = ComputePlanet(kBodyVenus, moment).elements;
  // The geocentric point only where it is asked for: a fit samples the heliocentric one.
  const PlanetPosition p = geocentric ? ComputePlanet(body, moment) : ComputeHeliocentricPlanet(body, moment);
  if (geocentric) s.body = {p.longitude, p.latitude, p.distance, 0};
  s.sunSteps = moment.sun.keplerSteps;
  s.heliocentric = p.heliocentric;
  s.ownSteps = p.keplerSteps;
  s.ownMeanAnomaly = p.elements.M;
  s.ownEccentricity = p.elements.e;
  s.ownEccentricAnomaly = p.eccentricAnomaly;
  s.valid = p.valid;
  return s;
}

double TheoryFitCache::SpanDays(int object) { return PlanOf(object, false).spanDays; }

std::shared_ptr<const FitSpan> TheoryFitCache::Span(int object, long index) const {
  const std::pair<int, long> key{object, index};
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    const auto it = spans_.find(key);
    if (it != spans_.end()) return it->second;
  }
  std::shared_ptr<const FitSpan> built = BuildSpan(object, index, PerturbationsPay(object, momentsPerDay_));
  const std::lock_guard<std::mutex> lock(mutex_);
  return spans_.emplace(key, std::move(built)).first->second;
}

TheoryFitCache::TheoryFitCache(double momentsPerDay) : momentsPerDay_(momentsPerDay) {}

bool TheoryFitCache::PerturbationsFitted(int object) const { return PerturbationsPay(object, momentsPerDay_); }

bool TheoryFitCache::Fits(int object) const {
  // What building an object's fit costs, in its direct evaluations per day of moments
  // (measured near 2000, bench/theory_fits.cpp): the fit pays from that many moments a day on.
  constexpr double kPaysFrom[kFittedObjectCount] = {3, 4, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5};
  return object >= 0 && object < kFittedObjectCount && momentsPerDay_ >= kPaysFrom[object];
}

double TheoryFitCache::LargestTolerance(double T) const {
  double largest = 0;
  for (int object = 0; object < kFittedObjectCount; ++object)
    if (Fits(object)) largest = std::max(largest, FitTolerance(object, T));
  return largest;
}

bool TheoryFits::Evaluate(int object, double T, double* c, int wanted) {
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
  const std::span<const double> all(span->coefficients);
  const int coordinates = wanted < 0 ? span->coordinates : std::min(wanted, span->coordinates);
  std::size_t at = static_cast<std::size_t>(piece.first);
  for (int q = 0; q < coordinates; ++q) {
    const std::size_t length = piece.lengths[static_cast<std::size_t>(q)];
    c[q] = ChebyshevSum(all.subspan(at, length), x);
    at += length;
  }
  return true;
}

const SunPosition& TheoryFits::SunAt(double T) {
  if (T != sunT_) {
    double c[4];
    sun_ = Evaluate(Sun, T, c) ? SunPosition{c[0], c[1]} : ComputeSun(T);
    sunT_ = T;
  }
  return sun_;
}

bool TheoryFits::ObjectAt(int object, double T, FittedBody& out) {
  if (object >= Mercury && cache_->Fits(object)) return ObjectAt(object, T, SunAt(T), out);
  return ObjectAt(object, T, SunPosition{}, out);
}

bool TheoryFits::Heliocentric(int object, double T, bool longitudeOnly, HeliocentricPoint& out) {
  double c[kPerturbationFields];
  if (!cache_->PerturbationsFitted(object)) {
    // The heliocentric longitude and r·cos b are what the geocentric longitude needs.
    if (!Evaluate(object, T, c, longitudeOnly ? 2 : -1)) return false;
    out = {c[0], c[1], longitudeOnly ? 0 : c[2]};
    return true;
  }
  if (!Evaluate(object, T, c)) return false;
  const std::vector<int>& fields = last_[static_cast<std::size_t>(object)]->fields;
  Perturbations p;
  for (std::size_t q = 0; q < fields.size(); ++q) p.*kFields[fields[q]] = c[q];
  const PlanetPosition h = HeliocentricFromPerturbations(MeanElementsOf(PlanetBodyOfObject(object), T), p);
  // Where a step of Kepler's equation comes within what the mean anomaly may differ by of the
  // stopping tolerance, the direct theory may take another count of steps: its rounding, and
  // where the fit holds perturbations of it, twice what they are checked to.
  const bool anomalyFitted = std::any_of(fields.begin(), fields.end(), [](int k) { return kFields[k] == &Perturbations::dLM || kFields[k] == &Perturbations::dM; });
  const double doubt = UncertainStep(h.elements.M) + (anomalyFitted ? 4 * kPerturbationShare * FitTolerance(object, T) : 0);
  if (!h.valid || h.keplerMargin < doubt) return false;
  out = h.heliocentric;
  return true;
}

bool TheoryFits::ObjectAt(int object, double T, const SunPosition& sun, FittedBody& out) {
  if (!cache_->Fits(object)) return false;
  if (object >= Mercury) {
    HeliocentricPoint h;
    if (!Heliocentric(object, T, false, h)) return false;
    const GeocentricPoint g = GeocentricFromHeliocentric(h, sun);
    out = {g.longitude, g.latitude, g.distance, 0};
    return true;
  }
  double c[4];
  if (!Evaluate(object, T, c)) return false;
  out = object == Sun ? FittedBody{c[0], 0, c[1], 0} : FittedBody{c[0], c[1], c[2], c[3]};
  return true;
}

bool TheoryFits::LongitudeAt(int object, double T, const SunPosition& sun, double& longitude) {
  if (object < Mercury || !cache_->Fits(object)) return false;
  HeliocentricPoint h;
  if (!Heliocentric(object, T, true, h)) return false;
  longitude = GeocentricLongitude(h, sun);
  return true;
}

}  // namespace nv::engine
