// The Trutina of Hermes.
#include "techniques/trutina.h"

#include <algorithm>

#include "engine/angles.h"
#include "engine/calendar.h"
#include "engine/moon.h"
#include "engine/solver_arcs.h"
#include "engine/solver_progress.h"
#include "engine/sun.h"
#include "techniques/moon_passage.h"
#include "techniques/unfolding_angles.h"

using nv::engine::ArcContains, nv::engine::ComputeMoon, nv::engine::ComputeSun, nv::engine::Fold,
      nv::engine::NormalizeAngle, nv::engine::OneDay, nv::engine::OneMinute, nv::engine::SignedArc,
      nv::engine::SolveOutcome, nv::engine::SolverCounter, nv::engine::SolverWindow,
      nv::engine::SolverWindowScope;

namespace nv::techniques {

namespace {
constexpr double kOneHour = OneDay / 24;
constexpr double kQuadrant = 90;

bool Waxing(int situation) { return situation == 1 || situation == 3; }

// The Ascendant, or the Descendant for a waning birth Moon.
double ConceptionAngle(double T, double latitude, double longitude, bool ellipsoid, int situation) {
  const double asc = AscendantAt(T, latitude, longitude, ellipsoid);
  return Waxing(situation) ? asc : NormalizeAngle(asc + 180);
}
}  // namespace

int BirthSituation(double T, double latitude, double longitude, double x, bool earthEllipsoid) {
  const double sun = ComputeSun(T).longitude;
  const double asc = AscendantAt(T, latitude, longitude, earthEllipsoid);
  const int fromSun = static_cast<int>(NormalizeAngle(x - sun) / kQuadrant) + 1;
  const int fromAsc = static_cast<int>(NormalizeAngle(x - asc) / kQuadrant) + 1;
  const bool below = fromAsc <= 2;  // within 180° after the Ascendant in the order of the signs
  const bool waxing = fromSun <= 2;
  return (below ? 3 : 1) + (waxing ? 0 : 1);
}

TrutinaResult TrutinaHermetis(double T, double latitude, double longitude, bool earthEllipsoid) {
  TrutinaResult r;
  const double moon = ComputeMoon(T).longitude;
  r.situation = BirthSituation(T, latitude, longitude, moon, earthEllipsoid);
  // The Moon of the conception on the birth Ascendant (waxing) or Descendant (waning).
  const double target = ConceptionAngle(T, latitude, longitude, earthEllipsoid, r.situation);
  const int direction = (r.situation == 2 || r.situation == 3) ? -1 : 1;
  const MoonPassageResult passage = MoonPassage(target, T - kConceptionOffsetDays * OneDay, direction);
  r.outcome = passage.outcome;
  if (!passage.found()) return r;
  // Does the conception's angle sweep over the birth Moon within two hours of the passage?
  const double tA = passage.T - kConceptionWindowHours * kOneHour;
  const double tB = passage.T + kConceptionWindowHours * kOneHour;
  const double aA = ConceptionAngle(tA, latitude, longitude, earthEllipsoid, r.situation);
  const double aB = ConceptionAngle(tB, latitude, longitude, earthEllipsoid, r.situation);
  if (!ArcContains(aA, moon, aB)) {
    r.orb = std::min(Fold(moon - aA), Fold(moon - aB));
    return r;
  }
  // Refine from the middle of the sweep with the arc still to go taken at its start.
  SolverWindowScope window(SolverWindow::Crossing);
  double d = SignedArc(aA, moon);
  double t = (tA + tB) / 2;
  for (int n = 1; n <= kTrutinaCorrections; ++n) {
    if (window.Abandoned()) {
      r.outcome = SolveOutcome::Abandoned;
      return r;
    }
    window.Count(SolverCounter::Iteration, n);
    t += d / kAscendantDegreesPerHour * kOneHour;
    const double a = ConceptionAngle(t, latitude, longitude, earthEllipsoid, r.situation);
    const double e = Fold(moon - a);
    d = SignedArc(a, moon);
    if (e < kTrutinaTolerance) {
      r.holds = true;
      r.orb = e;
      r.conception = t;
      return r;
    }
  }
  r.outcome = SolveOutcome::NoConvergence;
  return r;
}

std::array<double, kTrutinaTableRows> TrutinaTableMoments(double T) {
  std::array<double, kTrutinaTableRows> moments{};
  for (int i = 1; i <= kTrutinaTableRows; ++i)
    moments[static_cast<std::size_t>(i - 1)] = T + (i - kTrutinaTableCentre) * kTrutinaTableStepMinutes * OneMinute;
  return moments;
}

}  // namespace nv::techniques
