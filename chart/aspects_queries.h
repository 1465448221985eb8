// Single-pair aspect queries of the report, the Arabic parts, the searches and the tables.
#pragma once

#include <cstdint>

#include "chart/aspects_catalogue.h"
#include "chart/aspects_geometry.h"
#include "chart/orb_table.h"
#include "engine/chart_slot.h"

namespace nv::chart {

// The first kind, in catalogue order, that is in aspectSet and holds between two longitudes
// (lonA first) within orbOf(kind); 0 when none. The arc between them is reduced once for all
// the kinds tried.
template <typename OrbOf>
int FirstPassingKind(double lonA, double lonB, std::uint32_t aspectSet, OrbOf orbOf) {
  const double arc = ReduceDegrees(lonA - lonB);
  for (int s = 1; s <= kAspectKinds; ++s)
    if (InAspectSet(aspectSet, s) && TestAspectOnArc(AspectKindOf(s).Angle, orbOf(s), arc, lonA, lonB)) return s;
  return 0;
}

// The first kind, in catalogue order, that is in aspectSet and holds within `orb` between two
// longitudes (lonA first); 0 when none.
int FindAspectBetween(double lonA, double lonB, double orb, std::uint32_t aspectSet);

// The first kind, in catalogue order, that is in aspectSet and holds within `orb` between
// object objA of chart a (first) and object objB of chart b; 0 when none (or for an object
// index outside 0..30).
int FindAspect(const engine::ChartSlot& a, int objA, const engine::ChartSlot& b, int objB, double orb, std::uint32_t aspectSet);
// The same with each kind's orb from the orb table, PairOrb(orbs, kind, objA, objB), whatever
// the charts.
int FindAspectByTable(const engine::ChartSlot& a, int objA, const engine::ChartSlot& b, int objB, const OrbTable& orbs,
                      std::uint32_t aspectSet);

}  // namespace nv::chart
