// The moment at which a house cusp reaches a given degree (rectification): a Newton iteration
// on the cusp of the moment being evaluated, with a numerical rate over one hour.
#pragma once

#include <functional>

namespace nv {

inline constexpr double kCuspTolerance = 0.001;  // degrees
inline constexpr int kMaxCuspSteps = 100;        // Newton passes before the search gives up
inline constexpr double kMinCuspRate = 1e-9;     // degrees per hour: below it the cusp stands still

// The longitude (0..360) of house cusp Cusp (1..12) at moment T for a place, with the time of
// day and the Sun of T itself; NotComputed when the house system cannot give that cusp there.
// Mode is kept for the callers and has no effect.
double HouseCuspAt(int Mode, double T, double longitude, double latitude, int Cusp);

// A cusp as a function of time.
using CuspFunction = std::function<double(double T)>;
// Newton's iteration from T0 until the cusp at the moment before the last correction lies
// within 0.001° of Target; Result is the corrected moment. No correction moves the moment by
// more than 10 days (a cusp goes round the zodiac in a day; a longer step is a runaway). False, Result unchanged, when the
// cusp does not move (NoMotion), has no value (NotComputable), does not come within the
// tolerance in 100 passes (NoConvergence) or the user abandons (Abandoned): see
// LastSolveOutcome.
bool SolveCuspNewton(double T0, double Target, const CuspFunction& cuspAt, double& Result);
// The same for house cusp Cusp of the place, with the progress window "СЧЕТ".
bool SolveCuspTime(double T0, double Target, double longitude, double latitude, int Cusp, double& Result);

}  // namespace nv
