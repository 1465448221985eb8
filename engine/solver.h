// Finding the moment at which an angle-valued function of time reaches a target angle: a
// forward scan in fixed steps until the target is bracketed, then false position that copes
// with the 0°/360° wrap; and the driver that sets the scan up for one object reaching a degree
// or for the angle between two objects.
#pragma once

#include <functional>

namespace nv {

// A function of time T giving an angle in degrees (0..360; NotComputed when it has none).
using TimeFunction = std::function<double(double T)>;

// How the last search ended (SolveCrossing, FindConfigurationTime, SolveCuspTime).
enum class SolveOutcome {
  Found,
  NoCrossing,     // the scan passed its end without meeting the target
  NoConvergence,  // the refinement used all its passes
  Abandoned,      // the user pressed Esc
  NotComputable,  // the function had no value at some moment (object or cusp not computed)
  NoMotion,       // the cusp does not move, so no step can bring it to the target
};
SolveOutcome LastSolveOutcome();
void SetLastSolveOutcome(SolveOutcome outcome);

inline constexpr int kMaxRefinements = 190;           // false-position passes
inline constexpr double kCrossingTolerance = 0.0003;  // degrees
inline constexpr int kConfigurationScanSteps = 250;   // the scan covers 250 steps

// Scans from T0 in steps of Step until F passes Target (the ends included) or the scan passes
// TEnd, then refines. True with Result = the moment found. False: with Result = the first
// scan moment past TEnd when nothing was bracketed; with Result unchanged when the refinement
// did not converge in 190 passes (even if the last one met the tolerance), when the search was
// abandoned, when F had no value, or when Step is not positive.
bool SolveCrossing(double T0, double TEnd, double Step, double Target, const TimeFunction& F, double& Result);

// The scan step suited to an object's speed, in T units: about 10° of motion for the planets
// (4° for Mercury), 100 days for the lunar nodes, 500 days for Proserpina, 30 minutes else.
double ScanStep(int object);

// The moment after T0 at which Object1 reaches degree Target (Object1 = Object2) or the angle
// (Object1 − Object2) mod 360 equals Target, within 250 scan steps (1.4 days each if FixedStep).
bool FindConfigurationTime(double Target, double T0, double longitude, double latitude, int object1,
                           int object2, double& Result, bool FixedStep);

}  // namespace nv
