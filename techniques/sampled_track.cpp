// Sampling an angle on a grid, reading it back by interpolation, and the turns and crossings
// found on the samples.
#include "techniques/sampled_track.h"

#include <algorithm>
#include <cmath>

#include "engine/chart_slot.h"
#include "engine/solver.h"

using nv::engine::NotComputed, nv::engine::kCrossingTolerance;

namespace nv::techniques {

namespace {

constexpr int kMaxCrossingPasses = 200;   // false position halves the bracket at worst every other pass
constexpr double kCrossingTolerance = 1e-3 / 86400.0 / 36525.0;  // a thousandth of a second, T units
constexpr int kTurnPasses = 80;           // bisections of a turn's bracket (2^-80 of two steps)
constexpr double kGolden = 0.6180339887498949;

// The index of the first of the four samples around T, and T's offset from it in steps.
struct Stencil {
  std::size_t first = 0;
  double x = 0;
};
Stencil StencilAt(const SampledTrack& t, double T) {
  const double n = static_cast<double>(t.values.size());
  double k = std::floor((T - t.start) / t.step) - 1;
  k = std::clamp(k, 0.0, std::max(0.0, n - 4));
  return {static_cast<std::size_t>(k), (T - t.start) / t.step - k};
}

}  // namespace

double SampledTrack::At(double T) const {
  if (values.size() < 4) return values.empty() ? 0 : values.front();
  const Stencil s = StencilAt(*this, T);
  const double* v = &values[s.first];
  const double x = s.x;  // nodes at 0, 1, 2, 3
  return -v[0] * (x - 1) * (x - 2) * (x - 3) / 6 + v[1] * x * (x - 2) * (x - 3) / 2 -
         v[2] * x * (x - 1) * (x - 3) / 2 + v[3] * x * (x - 1) * (x - 2) / 6;
}

double SampledTrack::Rate(double T) const {
  if (values.size() < 4) return 0;
  const Stencil s = StencilAt(*this, T);
  const double* v = &values[s.first];
  const double x = s.x;
  // Derivatives of the four Lagrange basis cubics, per step.
  const double d0 = -(3 * x * x - 12 * x + 11) / 6;
  const double d1 = (3 * x * x - 10 * x + 6) / 2;
  const double d2 = -(3 * x * x - 8 * x + 3) / 2;
  const double d3 = (3 * x * x - 6 * x + 2) / 6;
  return (v[0] * d0 + v[1] * d1 + v[2] * d2 + v[3] * d3) / step;
}

SampledTrack SampleTrack(double from, double to, double step, const std::function<double(double)>& F) {
  SampledTrack t;
  t.step = step;
  t.start = from - step;
  if (!(step > 0) || !(to >= from)) return t;
  const auto n = static_cast<std::size_t>(std::ceil((to - from) / step)) + 3;
  t.values.reserve(n);
  for (std::size_t k = 0; k < n; ++k) {
    double v = F(t.start + step * static_cast<double>(k));
    if (!std::isfinite(v) || v >= NotComputed) return t;
    if (!t.values.empty()) {  // carry the value into the turn of its neighbour
      const double prev = t.values.back();
      v += 360.0 * std::round((prev - v) / 360.0);
    }
    t.values.push_back(v);
  }
  t.complete = true;
  return t;
}

std::vector<double> TurningMoments(const SampledTrack& track) {
  std::vector<double> turns;
  const auto& v = track.values;
  for (std::size_t k = 1; k + 1 < v.size(); ++k) {
    const double before = v[k] - v[k - 1], after = v[k + 1] - v[k];
    if (!(before * after < 0)) continue;
    double a = track.start + track.step * static_cast<double>(k - 1);
    double b = a + 2 * track.step;
    double ra = track.Rate(a), rb = track.Rate(b);
    if (ra * rb < 0) {  // the rate changes sign inside: bisect it
      for (int n = 0; n < kTurnPasses && b - a > kCrossingTolerance; ++n) {
        const double m = (a + b) / 2, rm = track.Rate(m);
        if (rm * ra > 0) {
          a = m;
          ra = rm;
        } else {
          b = m;
        }
      }
    } else {  // the interpolation's own rate does not bracket it: seek the extremum itself
      const double sign = before > 0 ? 1 : -1;
      for (int n = 0; n < kTurnPasses && b - a > kCrossingTolerance; ++n) {
        const double m1 = b - kGolden * (b - a), m2 = a + kGolden * (b - a);
        if (sign * track.At(m1) > sign * track.At(m2)) b = m2;
        else a = m1;
      }
    }
    const double turn = (a + b) / 2;
    if (turns.empty() || turn - turns.back() > track.step / 2) turns.push_back(turn);
  }
  return turns;
}

std::vector<MonotonicPiece> MonotonicPieces(const SampledTrack& track, double from, double to,
                                            const std::vector<double>& turns) {
  std::vector<double> ends{from};
  for (double t : turns)
    if (t > from && t < to) ends.push_back(t);
  ends.push_back(to);
  std::vector<MonotonicPiece> pieces;
  for (std::size_t k = 0; k + 1 < ends.size(); ++k) {
    const double a = track.At(ends[k]), b = track.At(ends[k + 1]);
    pieces.push_back({ends[k], ends[k + 1], std::min(a, b), std::max(a, b), b >= a});
  }
  return pieces;
}

double CrossingMoment(const SampledTrack& track, const MonotonicPiece& piece, double value) {
  double a = piece.from, b = piece.to;
  double fa = track.At(a) - value, fb = track.At(b) - value;
  if (fa == 0) return a;
  if (fb == 0) return b;
  int side = 0;  // Illinois: halve the end that stayed twice
  double m = (a + b) / 2;
  for (int n = 0; n < kMaxCrossingPasses && b - a > kCrossingTolerance; ++n) {
    m = fa != fb ? b - fb * (b - a) / (fb - fa) : (a + b) / 2;
    if (!(m > a && m < b)) m = (a + b) / 2;
    const double fm = track.At(m) - value;
    if (fm == 0) return m;
    if ((fm < 0) == (fa < 0)) {
      a = m;
      fa = fm;
      if (side == -1) fb /= 2;
      side = -1;
    } else {
      b = m;
      fb = fm;
      if (side == 1) fa /= 2;
      side = 1;
    }
  }
  return m;
}

}  // namespace nv::techniques
