// Single-pair aspect queries: the first searched kind that holds between two objects.
#include "chart/aspects_queries.h"

#include "chart/aspects_catalogue.h"
#include "chart/aspects_geometry.h"
#include "chart/orb_table.h"
#include "engine/chart_slot.h"

namespace nv::inline chart {

namespace {
// Each query tries the kinds upward from 1 and stops at the first one in the set whose angle test
// passes, so the lower kind wins where orbs overlap. The two slot queries share one template,
// which checks the indices, reads both longitudes and asks a callable for the orb.
bool ValidPair(int slotA, int objA, int slotB, int objB) {
  auto slotOk = [](int s) { return s >= 1 && s <= kSlotCount; };
  auto objOk = [](int o) { return o >= 0 && o < kObjectCount; };
  return slotOk(slotA) && slotOk(slotB) && objOk(objA) && objOk(objB);
}

template <typename OrbOf>
int FirstKind(int slotA, int objA, int slotB, int objB, std::uint32_t aspectSet, OrbOf orbOf) {
  // The check has to come before the array reads; a bad slot or object gives 0, the same answer as
  // no aspect.
  if (!ValidPair(slotA, objA, slotB, objB)) return 0;
  double lonA = ChartSlots()[slotA].Position[objA];
  double lonB = ChartSlots()[slotB].Position[objB];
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

int FindAspect(int slotA, int objA, int slotB, int objB, double orb, std::uint32_t aspectSet) {
  return FirstKind(slotA, objA, slotB, objB, aspectSet, [orb](int) { return orb; });
}

int FindAspectByTable(int slotA, int objA, int slotB, int objB, std::uint32_t aspectSet) {
  // The orb is looked up anew for every kind tried.
  return FirstKind(slotA, objA, slotB, objB, aspectSet, [=](int kind) { return PairOrb(kind, objA, objB); });
}

}  // namespace nv::chart
