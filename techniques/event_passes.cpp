// Pairing each exact hit with the orb entry before it and the orb exit after it.
#include "techniques/event_passes.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace nv::techniques {

std::vector<AspectPass> AspectPasses(const std::vector<PeriodEvent>& events, double from, double to) {
  using Key = std::tuple<int, int, int>;  // moving, other, aspect
  std::map<Key, std::vector<const PeriodEvent*>> byPair;
  for (const PeriodEvent& e : events)
    if (e.type == EventType::Exact || e.type == EventType::OrbEntry || e.type == EventType::OrbExit)
      byPair[{e.moving, e.other, e.aspect}].push_back(&e);
  std::vector<AspectPass> passes;
  for (const auto& [key, list] : byPair)
    for (std::size_t k = 0; k < list.size(); ++k) {
      if (list[k]->type != EventType::Exact) continue;
      AspectPass p{*list[k], from, to, false, false};
      for (std::size_t j = k; j-- > 0;)
        if (list[j]->type == EventType::OrbEntry) {
          p.entry = list[j]->T;
          p.entryInPeriod = true;
          break;
        } else if (list[j]->type == EventType::OrbExit) {
          break;  // left the orb and came back without an entry: the other side's point
        }
      for (std::size_t j = k + 1; j < list.size(); ++j)
        if (list[j]->type == EventType::OrbExit) {
          p.exit = list[j]->T;
          p.exitInPeriod = true;
          break;
        } else if (list[j]->type == EventType::OrbEntry) {
          break;
        }
      passes.push_back(p);
    }
  std::stable_sort(passes.begin(), passes.end(),
                   [](const AspectPass& a, const AspectPass& b) { return a.exact.T < b.exact.T; });
  return passes;
}

}  // namespace nv::techniques
