// Single-pair aspect queries: the first searched kind that holds between two objects.
#include "chart/aspects_queries.h"

#include "chart/orb_table.h"
#include "engine/chart_slot.h"

using nv::engine::ChartSlot, nv::engine::kObjectCount;

namespace nv::chart {

namespace {
bool ValidObject(int o) { return o >= 0 && o < kObjectCount; }

// ObjectOn is not looked at, so an object switched off in its chart can still give an aspect. The
// index check must stay ahead of the casts to size_t, which would turn −1 into a huge index.
template <typename OrbOf>
int FirstKind(const ChartSlot& a, int objA, const ChartSlot& b, int objB, std::uint32_t aspectSet, OrbOf orbOf) {
  if (!ValidObject(objA) || !ValidObject(objB)) return 0;
  const double lonA = a.Position[static_cast<std::size_t>(objA)];
  const double lonB = b.Position[static_cast<std::size_t>(objB)];
  return FirstPassingKind(lonA, lonB, aspectSet, orbOf);
}
}  // namespace

int FindAspectBetween(double lonA, double lonB, double orb, std::uint32_t aspectSet) {
  return FirstPassingKind(lonA, lonB, aspectSet, [orb](int) { return orb; });
}

int FindAspect(const ChartSlot& a, int objA, const ChartSlot& b, int objB, double orb, std::uint32_t aspectSet) {
  return FirstKind(a, objA, b, objB, aspectSet, [orb](int) { return orb; });
}

int FindAspectByTable(const ChartSlot& a, int objA, const ChartSlot& b, int objB, const OrbTable& orbs,
                      std::uint32_t aspectSet) {
  // PairOrb is asked for a kind's orb only after that kind has passed the aspectSet test. The
  // captured references need to live no longer than this call, as FirstKind does not keep the
  // lambda.
  return FirstKind(a, objA, b, objB, aspectSet, [&](int kind) { return PairOrb(orbs, kind, objA, objB); });
}

}  // namespace nv::chart
