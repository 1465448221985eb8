// The moment at which a house cusp reaches a given degree (rectification): a Newton iteration
// on the cusp of the moment being evaluated, with a numerical rate over one hour.
#pragma once

#include <functional>

#include "engine/geo_place.h"
#include "engine/houses.h"
#include "engine/solver.h"

namespace nv::engine {

inline constexpr double kCuspTolerance = 0.001;  // degrees
inline constexpr int kMaxCuspSteps = 100;        // Newton passes before the search gives up
inline constexpr double kMinCuspRate = 1e-9;     // degrees per hour: below it the cusp stands still

// The longitude (0..360) of house cusp `cusp` (1..12) at moment T for the place, with the
// time of day and the Sun of T itself; NotComputed when the house system cannot give that cusp
// there.
double HouseCuspAt(double T, GeoPlace place, int cusp, const HouseOptions& houses);

// A cusp as a function of time.
using CuspFunction = std::function<double(double T)>;
// Newton's iteration from T0 until the cusp at the moment before the last correction lies
// within 0.001° of Target; Found with the corrected moment. No correction moves the moment by
// more than 10 days (a cusp goes round the zodiac in a day; a longer step is a runaway).
// NoMotion when the cusp does not move, NotComputable when it has no value, NoConvergence when
// it does not come within the tolerance in 100 passes, Abandoned on Esc; the progress window
// "СЧЕТ" is shown through TheSolverProgress.
SolveResult SolveCuspNewton(double T0, double Target, const CuspFunction& cuspAt);
// The same for house cusp `cusp` of the place.
SolveResult SolveCuspTime(double T0, double Target, GeoPlace place, int cusp, const HouseOptions& houses);

}  // namespace nv::engine
