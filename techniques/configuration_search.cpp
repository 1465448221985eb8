// Each cycle runs the time solver from the moment after the last find. With two charts and an
// angle other than 0, the moving object may form it on either side of the radix degree: both
// degrees are searched and the earlier find is taken.
#include "techniques/configuration_search.h"

#include <algorithm>

#include "engine/angles.h"
#include "engine/calendar.h"
#include "engine/solver.h"

using nv::engine::ChartSlot, nv::engine::Chiron, nv::engine::FindConfigurationTime,
      nv::engine::GeoPlace, nv::engine::Mercury, nv::engine::NormalizeAngle, nv::engine::OneDay,
      nv::engine::Pluto, nv::engine::Proserpina, nv::engine::ReduceModulo,
      nv::engine::SolveOutcome, nv::engine::SolveResult, nv::engine::Sun, nv::engine::Venus;

namespace nv::techniques {

namespace {

bool CanTurnRetrograde(int object) {
  return (object >= Mercury && object <= Pluto) || object == Proserpina || object == Chiron;
}

constexpr int kFirstCyclesForMessage = 3;

struct CycleOutcome {
  bool found = false;
  bool abandoned = false;
  double next = 0;  // where the next cycle starts from (before its small step)
};

// One solver run of a degree or an angle; a run that did not find keeps `from` unless the
// solver says where its scan ended.
CycleOutcome Solve(double target, double from, const SearchRequest& q, int a, int b) {
  const SolveResult r = FindConfigurationTime(target, from, GeoPlace{q.latitude, q.longitude}, a, b, q.fixedStep, q.options);
  return {r.found(), r.outcome == SolveOutcome::Abandoned, r.moment};
}

CycleOutcome OneCycle(const SearchRequest& q, double from) {
  if (q.mode == SearchMode::OneChart) return Solve(q.target, from, q, q.objectA, q.objectB);
  if (ReduceModulo(q.target, 360) == 0) return Solve(q.radixA, from, q, q.objectB, q.objectB);
  const CycleOutcome above = Solve(NormalizeAngle(q.radixA + q.target), from, q, q.objectB, q.objectB);
  if (above.abandoned) return above;
  const CycleOutcome below = Solve(NormalizeAngle(q.radixA - q.target), from, q, q.objectB, q.objectB);
  if (below.abandoned) return below;
  if (above.found && below.found) return above.next <= below.next ? above : below;
  if (above.found) return above;
  if (below.found) return below;
  return {false, false, std::max(above.next, below.next)};
}

}  // namespace

bool SearchResult::AnyOfFirstThree() const {
  for (std::size_t k = 0; k < cycles.size() && k < kFirstCyclesForMessage; ++k)
    if (cycles[k].found) return true;
  return false;
}

bool CanFormLoops(SearchMode mode, int objectA, int objectB) {
  if (mode == SearchMode::TwoCharts) return CanTurnRetrograde(objectB);
  if (CanTurnRetrograde(objectA) && CanTurnRetrograde(objectB)) return true;
  return objectA == Sun && (objectB == Mercury || objectB == Venus);
}

double ProposedTarget(SearchMode mode, int objectA, int objectB, const ChartSlot& radix, const ChartSlot& second) {
  const double a = radix.Position[static_cast<std::size_t>(objectA)];
  if (IsDegreeSearch(mode, objectA, objectB)) return a;
  const ChartSlot& other = mode == SearchMode::OneChart ? radix : second;
  return NormalizeAngle(a - other.Position[static_cast<std::size_t>(objectB)]);
}

SearchResult RunConfigurationSearch(const SearchRequest& request, const std::function<bool()>& stop) {
  SearchResult result;
  const int cycles = std::clamp(request.cycles, 1, kMaxSearchCycles);
  double t = request.from;
  for (int k = 0; k < cycles; ++k) {
    if (stop && stop()) {
      result.stopped = true;
      break;
    }
    const CycleOutcome c = OneCycle(request, t);
    if (c.abandoned) {
      result.abandoned = true;
      break;
    }
    t = c.next;
    result.cycles.push_back({c.found, t});
    t += kNextCycleDays * OneDay;
  }
  return result;
}

}  // namespace nv::techniques
