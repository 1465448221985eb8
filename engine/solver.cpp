// The scan-and-refine root finder and the configuration search built on it.
#include "engine/solver.h"

#include <algorithm>
#include <cmath>

#include "engine/angles.h"
#include "engine/calendar.h"
#include "engine/chart_slot.h"
#include "engine/solver_arcs.h"
#include "engine/solver_evaluation.h"
#include "engine/solver_motion.h"
#include "engine/solver_progress.h"

namespace nv::engine {

namespace {

// A value the search can use: finite and computed; reduced into 0..360.
bool Usable(double& f) {
  if (!std::isfinite(f) || f >= NotComputed) return false;
  f = ReduceModulo(f, 360);
  return true;
}

constexpr double kUnwrapHigh = 270, kUnwrapLow = 90;  // a bracket this close to 0° on both sides
constexpr double kFixedStepDays = 1.4;
constexpr double kMaxScanSteps = 100000;  // whatever the caller asks, a scan ends
constexpr double kMercuryStepDegrees = 4, kPlanetStepDegrees = 10;
constexpr double kNodeStepDays = 100, kProserpinaStepDays = 500, kOtherStepDays = 1.0 / 48;
// The slow points step by about 10° of their mean motion, as the planets do, so that a target
// a few years away is still within the scan's 250 steps.
constexpr double kApogeeDegreesPerDay = 4069.03503 / 36525;   // the mean lunar apogee (Black Moon)
constexpr double kChironDegreesPerDay = 360.0 / (50.7 * 365.25);  // one revolution in 50.7 years
constexpr double kPlanetNodeStepDays = 500;                   // an orbital node moves ~1° a century
}  // namespace

SolveResult SolveCrossing(double T0, double TEnd, double Step, double Target, const TimeFunction& F) {
  SolverWindowScope window(SolverWindow::Crossing);
  auto fail = [T0](SolveOutcome why) { return SolveResult{why, T0}; };
  if (!(Step > 0) || !std::isfinite(T0) || !std::isfinite(TEnd) || !std::isfinite(Target))
    return fail(SolveOutcome::NoCrossing);
  Target = ReduceModulo(Target, 360);

  // Scan forward until the step's arc holds the target, or past TEnd. The scan ends at TEnd
  // by construction; the step count is bounded as well in case T + Step rounds to T.
  double tA = T0, fA = F(tA), tB = tA, fB = fA;
  if (!Usable(fA)) return fail(SolveOutcome::NotComputable);
  const double maxSteps = std::min(std::ceil((TEnd - T0) / Step) + 2, kMaxScanSteps);
  bool crossed = false;
  for (int n = 1; !crossed && tB <= TEnd; ++n) {
    if (window.Abandoned()) return fail(SolveOutcome::Abandoned);
    if (n > maxSteps) {  // the steps no longer move the moment: count the scan as over
      tB = std::max(TEnd + Step, std::nextafter(TEnd, HUGE_VAL));
      break;
    }
    tB = tA + Step;
    fB = F(tB);
    if (!Usable(fB)) return fail(SolveOutcome::NotComputable);
    crossed = ArcContains(fA, Target, fB);
    tA = tB;
    fA = fB;
    window.Count(SolverCounter::Scan, n);
  }
  // Also when the crossing was seen in the step that passed TEnd.
  if (tB > TEnd) return SolveResult{SolveOutcome::NoCrossing, tB};

  // Re-bracket: the step before the crossing.
  tA = tB - Step;
  fA = F(tA);
  if (!Usable(fA)) return fail(SolveOutcome::NotComputable);

  // False position. A bracket across 0° is unwrapped by carrying its low end past 360°; the
  // target then follows into the same frame only when it lies on that low side of 0° (below
  // 180°): a target such as 358° already sits in the frame of the high end.
  double tM = tA, fM = fA;
  int n = 0;
  bool met = false;
  while (!met && n < kMaxRefinements) {
    if (window.Abandoned()) return fail(SolveOutcome::Abandoned);
    ++n;
    if (fA > kUnwrapHigh && fB < kUnwrapLow) fB += 360;
    else if (fB > kUnwrapHigh && fA < kUnwrapLow) fA += 360;
    const int w = (fA > kUnwrapHigh && fB > kUnwrapHigh && Target < 180) ? 1 : 0;
    tM = fA != fB ? tA - (fA - Target - 360.0 * w) * (tA - tB) / (fA - fB) : (tA + tB) / 2;
    fM = F(tM);
    if (!Usable(fM)) return fail(SolveOutcome::NotComputable);
    if (ArcContains(fA, Target, fM)) {
      tB = tM;
      fB = fM;
    } else {
      tA = tM;
      fA = fM;
    }
    window.Count(SolverCounter::Iteration, n);
    met = Fold(Target - fM) <= kCrossingTolerance;
  }
  if (n >= kMaxRefinements) return fail(SolveOutcome::NoConvergence);
  return SolveResult{SolveOutcome::Found, tM};
}

double ScanStep(int object) {
  if (object == Mercury) return kMercuryStepDegrees / MotionTable[Mercury].meanMotion * OneDay;
  if (object >= Sun && object <= Pluto)
    return kPlanetStepDegrees / MotionTable[static_cast<std::size_t>(object)].meanMotion * OneDay;
  if (object == NorthNode || object == SouthNode) return kNodeStepDays * OneDay;
  if (object == Proserpina) return kProserpinaStepDays * OneDay;
  if (object == WhiteMoon || object == BlackMoon) return kPlanetStepDegrees / kApogeeDegreesPerDay * OneDay;
  if (object == Chiron) return kPlanetStepDegrees / kChironDegreesPerDay * OneDay;
  if (object == PlanetNode) return kPlanetNodeStepDays * OneDay;
  return kOtherStepDays * OneDay;  // angles, cusps, the lots: they move with the day
}

SolveResult FindConfigurationTime(double Target, double T0, GeoPlace place, int object1, int object2,
                                  bool fixedStep, const ChartOptions& options) {
  double step = ScanStep(object1);
  if (object2 != object1) step = std::min(step, ScanStep(object2));
  if (fixedStep) step = kFixedStepDays * OneDay;
  const double end = T0 + kConfigurationScanSteps * step;
  const TimeFunction f = object1 == object2 ? LongitudeOfObject(object1, place, options)
                                            : AngleBetweenObjects(object1, object2, place, options);
  return SolveCrossing(T0, end, step, Target, f);
}

}  // namespace nv::engine
