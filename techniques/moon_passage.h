// The moment at which the Moon comes to a given longitude: a scan in steps of a week in one
// direction until the Moon has passed the target, then a correction at the Moon's mean rate.
#pragma once

#include "engine/solver.h"

namespace nv::techniques {

inline constexpr double kMoonScanDays = 7;           // one scan step
inline constexpr double kMoonDegreesPerDay = 13;     // the Moon's mean motion, for the correction
inline constexpr double kMoonTolerance = 0.0001;     // degrees
inline constexpr int kMoonScanSteps = 10;            // 70 days: more than two lunar months
inline constexpr int kMoonCorrections = 50;          // converges in a handful from any bracket

struct MoonPassageResult {
  engine::SolveOutcome outcome = engine::SolveOutcome::NoCrossing;  // Found, NoCrossing, NoConvergence, Abandoned
  double T = 0;                                     // the moment found (Found only)
  bool found() const { return outcome == engine::SolveOutcome::Found; }
};

// The moment nearest to T0 in the given direction (+1 forward, −1 backward) at which the
// Moon's longitude equals target; shows the "РЕШЕНИЕ" window and stops on Esc.
MoonPassageResult MoonPassage(double target, double T0, int direction);

}  // namespace nv::techniques
