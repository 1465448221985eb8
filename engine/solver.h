// Finding the moment at which an angle-valued function of time reaches a target angle: a
// forward scan in fixed steps until the target is bracketed, then false position that copes
// with the 0°/360° wrap; and the driver that sets the scan up for one object reaching a degree
// or for the angle between two objects.
#pragma once

#include <functional>

#include "engine/chart_objects.h"
#include "engine/geo_place.h"

namespace nv::engine {

// A function of time T giving an angle in degrees (0..360; NotComputed when it has none).
using TimeFunction = std::function<double(double T)>;

// How a search ended (SolveCrossing, FindConfigurationTime, SolveCuspTime).
enum class SolveOutcome {
  Found,
  NoCrossing,     // the scan passed its end without meeting the target
  NoConvergence,  // the refinement used all its passes
  Abandoned,      // the user pressed Esc
  NotComputable,  // the function had no value at some moment (object or cusp not computed)
  NoMotion,       // the cusp does not move, so no step can bring it to the target
};

// What a search gives: how it ended and, when Found, the moment (T, Julian centuries from 1900
// January 0.5, Greenwich time). With NoCrossing the moment is the first scan moment past the
// end of the scan; with any other failure it is the moment the search started from.
struct SolveResult {
  SolveOutcome outcome = SolveOutcome::NoCrossing;
  double moment = 0;
  bool found() const { return outcome == SolveOutcome::Found; }
};

inline constexpr int kMaxRefinements = 190;           // false-position passes
inline constexpr double kCrossingTolerance = 0.0003;  // degrees
inline constexpr int kConfigurationScanSteps = 250;   // the scan covers 250 steps

// Scans from T0 in steps of Step (all in T units) until F passes Target (degrees; the ends of
// a step included) or the scan passes TEnd, then refines by false position to 0.0003°.
// NoCrossing when nothing was bracketed (and for a Step that is not positive or a moment or
// target that is not finite), NoConvergence when the refinement did not converge in 190 passes
// (even if the last one met the tolerance), Abandoned on Esc, NotComputable when F had no
// value. The progress window "РЕШЕНИЕ" is shown through TheSolverProgress.
SolveResult SolveCrossing(double T0, double TEnd, double Step, double Target, const TimeFunction& F);

// The scan step suited to an object's speed, in T units: about 10° of motion for the planets
// (4° for Mercury, and for the White and Black Moon and Chiron at their mean motion), 100 days
// for the lunar nodes, 500 days for Proserpina and a planet's node, 30 minutes for the points
// that move with the day (angles, cusps, the lots).
double ScanStep(int object);

// The moment after T0 at which object1 reaches degree Target (object1 = object2) or the angle
// (object1 − object2) mod 360 equals Target, within 250 scan steps (1.4 days each if
// fixedStep), the objects evaluated geocentrically at the place with the options.
SolveResult FindConfigurationTime(double Target, double T0, GeoPlace place, int object1, int object2,
                                  bool fixedStep, const ChartOptions& options);

}  // namespace nv::engine
