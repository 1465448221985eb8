// The passes of an aspect in a list of period events: each exact hit with the moment the aspect
// came into its orb before it and the moment it left it after, as a calendar shows one entry
// per hit.
#pragma once

#include <vector>

#include "techniques/period_events.h"

namespace nv::techniques {

struct AspectPass {
  PeriodEvent exact;
  double entry = 0, exit = 0;          // T; the period's ends where the orb reaches past them
  bool entryInPeriod = false, exitInPeriod = false;
};

// One pass per Exact event of the list (sorted by T), for the period [from, to] the list covers.
// The hits of a retrograde loop that stays within the orb share its one entry and exit.
std::vector<AspectPass> AspectPasses(const std::vector<PeriodEvent>& events, double from, double to);

}  // namespace nv::techniques
