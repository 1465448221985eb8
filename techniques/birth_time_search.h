// Directions for rectification: the Midheaven advanced by one degree of right ascension a
// year, the moment near birth at which a directed angle stands where an event requires, and
// the birth moment at which a chosen directed aspect falls exactly on the event's date.
#pragma once

#include "engine/chart_slot.h"
#include "engine/houses.h"
#include "engine/solver.h"
#include "techniques/directed_situations.h"

namespace nv::techniques {

// The houses of the rectification: the topocentric ones, whatever the user's system (cusps 1
// and 10 are then the Ascendant and the Midheaven at every latitude the houses serve).
inline engine::HouseOptions RectificationHouses(bool earthEllipsoid) { return {engine::HousesTopocentric, earthEllipsoid}; }

// Years (of YearDays) from one moment to another.
double AgeYears(double fromT, double toT);

struct DirectedAnglesResult {
  double mc = 0, asc = 0;  // 0..360
};
// The Midheaven and Ascendant (cusps 10 and 1 of the houses) at moment T for a place.
DirectedAnglesResult DirectedAngles(double T, double latitude, double longitude, const engine::HouseOptions& houses);

// The age the directed Midheaven stands for: its right ascension past the radix Midheaven's,
// 0..360, read as years.
double DirectedAge(double directedMC, double radixMC);

struct MomentResult {
  engine::SolveOutcome outcome = engine::SolveOutcome::NoConvergence;
  double T = 0;
  bool found() const { return outcome == engine::SolveOutcome::Found; }
};
// The directional moment of an age: the moment near the radix at which the Midheaven stands
// where the radix Midheaven advanced by `age` degrees of right ascension would be.
MomentResult DirectionalMomentOfAge(const engine::ChartSlot& radix, double age, const engine::HouseOptions& houses);

struct BirthTimeResult {
  engine::SolveOutcome outcome = engine::SolveOutcome::NoConvergence;
  double birthMoment = 0;     // the radix moment that makes the aspect exact on the event
  double aspectPoint = 0;     // where the directed angle forms the aspect exactly
  double directedMoment = 0;  // when, near the radix, the angle stands on that point
  bool found() const { return outcome == engine::SolveOutcome::Found; }
};
// The birth moment for situation s (not house-dependent) of the directed angles mc, asc and an
// event at eventT: the aspect point on the side of the directed angle, the moment at which the
// angle reaches it, and the radix moment whose Midheaven lies the event's age before that
// moment's Midheaven in right ascension.
BirthTimeResult SearchBirthTime(const engine::ChartSlot& radix, const Situation& s, double mc, double asc, double eventT,
                                const engine::HouseOptions& houses);

}  // namespace nv::techniques
