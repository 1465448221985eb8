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

namespace nv {

namespace {
constexpr double kRateStep = OneDay / 24;   // the rate is taken over one hour
constexpr double kMaxCorrection = 10 * OneDay; // a cusp goes round in a day: a longer step is a runaway
}

double HouseCuspAt(int /*Mode*/, double T, double longitude, double latitude, int Cusp) {
  if (Cusp < 1 || Cusp > 12) return NotComputed;
  const HouseCusps cusps = HouseCuspsForMoment(T, longitude, latitude);
  const double c = cusps.cusp[static_cast<std::size_t>(Cusp)];
  if (!std::isfinite(c) || c >= NotComputed) return NotComputed;
  return ReduceModulo(c, 360);
}

bool SolveCuspNewton(double T0, double Target, const CuspFunction& cuspAt, double& Result) {
  SolverWindowScope window(SolverWindow::Cusp);
  auto fail = [](SolveOutcome why) {
    SetLastSolveOutcome(why);
    return false;
  };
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
    if (Fold(c0 - Target) <= kCuspTolerance) {  // judged on the cusp before this correction
      Result = t;
      SetLastSolveOutcome(SolveOutcome::Found);
      return true;
    }
  }
  return fail(SolveOutcome::NoConvergence);
}

bool SolveCuspTime(double T0, double Target, double longitude, double latitude, int Cusp, double& Result) {
  return SolveCuspNewton(
      T0, Target, [&](double T) { return HouseCuspAt(1, T, longitude, latitude, Cusp); }, Result);
}

}  // namespace nv
