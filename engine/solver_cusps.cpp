// Newton's method for the moment of a cusp.
#include "engine/solver_cusps.h"

#include <algorithm>
#include <cmath>

#include "engine/angles.h"
#include "engine/calendar.h"
#include "engine/chart_slot.h"
#include "engine/houses.h"
#include "engine/solver.h"
#include "engine/solver_arcs.h"
#include "engine/solver_progress.h"

namespace nv::engine {

namespace {
constexpr double kRateStep = OneDay / 24;   // the rate is taken over one hour
constexpr double kMaxCorrection = 10 * OneDay; // a cusp goes round in a day: a longer step is a runaway
}

double HouseCuspAt(double T, GeoPlace place, int cusp, const HouseOptions& houses) {
  if (cusp < 1 || cusp > 12) return NotComputed;
  const HouseCusps cusps = HouseCuspsForMoment(T, place, houses);
  const double c = cusps.cusp[static_cast<std::size_t>(cusp)];
  if (!std::isfinite(c) || c >= NotComputed) return NotComputed;
  return ReduceModulo(c, 360);
}

SolveResult SolveCuspNewton(double T0, double Target, const CuspFunction& cuspAt) {
  SolverWindowScope window(SolverWindow::Cusp);
  auto fail = [T0](SolveOutcome why) { return SolveResult{why, T0}; };
  if (!std::isfinite(T0) || !std::isfinite(Target)) return fail(SolveOutcome::NotComputable);
  double t = T0;
  for (int n = 1; n <= kMaxCuspSteps; ++n) {
    if (window.Abandoned()) return fail(SolveOutcome::Abandoned);
    window.Count(SolverCounter::CuspStep, n);
    const double c0 = cuspAt(t);
    const double c1 = cuspAt(t + kRateStep);
    if (!std::isfinite(c0) || !std::isfinite(c1) || c0 >= NotComputed || c1 >= NotComputed)
      return fail(SolveOutcome::NotComputable);
    const double d = SignedArc(Target, c0);  // how far the cusp is past the target
    const double rate = Fold(c1 - c0);       // degrees per hour, taken as advancing
    if (rate < kMinCuspRate) return fail(SolveOutcome::NoMotion);
    t -= std::clamp(kRateStep * d / rate, -kMaxCorrection, kMaxCorrection);
    if (!std::isfinite(t)) return fail(SolveOutcome::NoConvergence);
    // Judged on the cusp before this correction.
    if (Fold(c0 - Target) <= kCuspTolerance) return SolveResult{SolveOutcome::Found, t};
  }
  return fail(SolveOutcome::NoConvergence);
}

SolveResult SolveCuspTime(double T0, double Target, GeoPlace place, int cusp, const HouseOptions& houses) {
  return SolveCuspNewton(T0, Target, [&](double T) { return HouseCuspAt(T, place, cusp, houses); });
}

}  // namespace nv::engine
