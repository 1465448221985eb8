// Single-pair aspect queries: the first searched kind that holds between two objects.
#include "chart/aspects_queries.h"

#include "chart/aspects_catalogue.h"
#include "chart/aspects_geometry.h"
#include "chart/orb_table.h"
#include "engine/chart_slot.h"

using nv::engine::ChartSlot, nv::engine::kObjectCount;

namespace nv::chart {

namespace {
bool ValidObject(int o) { return o >= 0 && o < kObjectCount; }

template <typename OrbOf>
int FirstKind(const ChartSlot& a, int objA, const ChartSlot& b, int objB, std::uint32_t aspectSet, OrbOf orbOf) {
  if (!ValidObject(objA) || !ValidObject(objB)) return 0;
  const double lonA = a.Position[static_cast<std::size_t>(objA)];
  const double lonB = b.Position[static_cast<std::size_t>(objB)];
  for (int s = 1; s <= kAspectKinds; ++s)
    if (InAspectSet(aspectSet, s) && TestAspect(AspectKindOf(s).Angle, orbOf(s), lonA, lonB)) return s;
  return 0;
}
}  // namespace

int FindAspectBetween(double lonA, double lonB, double orb, std::uint32_t aspectSet) {
  for (int s = 1; s <= kAspectKinds; ++s)
    if (InAspectSet(aspectSet, s) && TestAspect(AspectKindOf(s).Angle, orb, lonA, lonB)) return s;
  return 0;
}

int FindAspect(const ChartSlot& a, int objA, const ChartSlot& b, int objB, double orb, std::uint32_t aspectSet) {
  return FirstKind(a, objA, b, objB, aspectSet, [orb](int) { return orb; });
}

int FindAspectByTable(const ChartSlot& a, int objA, const ChartSlot& b, int objB, const OrbTable& orbs,
                      std::uint32_t aspectSet) {
  return FirstKind(a, objA, b, objB, aspectSet, [&](int kind) { return PairOrb(orbs, kind, objA, objB); });
}

}  // namespace nv::chart
