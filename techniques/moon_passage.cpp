// The Moon's passage through a longitude.
#include "techniques/moon_passage.h"

#include <cmath>

#include "engine/angles.h"
#include "engine/calendar.h"
#include "engine/moon.h"
#include "engine/solver_arcs.h"
#include "engine/solver_progress.h"

using nv::engine::ArcContains, nv::engine::ComputeMoon, nv::engine::Fold, nv::engine::OneDay,
      nv::engine::SignedArc, nv::engine::SolveOutcome, nv::engine::SolverCounter,
      nv::engine::SolverWindow, nv::engine::SolverWindowScope;

namespace nv::techniques {

MoonPassageResult MoonPassage(double target, double T0, int direction) {
  SolverWindowScope window(SolverWindow::Crossing);
  MoonPassageResult result;
  const double step = kMoonScanDays * OneDay * (direction < 0 ? -1 : 1);
  double t = T0;
  double m0 = ComputeMoon(t).longitude;
  double m = m0;
  // Scan a week at a time until the Moon has run over the target.
  bool crossed = false;
  for (int n = 1; n <= kMoonScanSteps && !crossed; ++n) {
    if (window.Abandoned()) return {SolveOutcome::Abandoned, 0};
    window.Count(SolverCounter::Scan, n);
    t += step;
    m = ComputeMoon(t).longitude;
    crossed = ArcContains(m0, target, m);
    m0 = m;
  }
  if (!crossed) return result;
  // Correct at the mean rate until the Moon stands on the target.
  for (int n = 1; n <= kMoonCorrections; ++n) {
    if (window.Abandoned()) return {SolveOutcome::Abandoned, 0};
    window.Count(SolverCounter::Iteration, n);
    t += SignedArc(m, target) / kMoonDegreesPerDay * OneDay;
    m = ComputeMoon(t).longitude;
    if (Fold(target - m) < kMoonTolerance) return {SolveOutcome::Found, t};
  }
  result.outcome = SolveOutcome::NoConvergence;
  return result;
}

}  // namespace nv::techniques
