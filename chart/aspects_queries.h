// Single-pair aspect queries of the report, the Arabic parts, the searches and the tables.
#pragma once

#include <cstdint>

namespace nv::inline chart {

// The first kind, in catalogue order, that is in aspectSet and holds within `orb` between two
// longitudes (lonA first); 0 when none.
int FindAspectBetween(double lonA, double lonB, double orb, std::uint32_t aspectSet);

// The first kind, in catalogue order, that is in aspectSet and holds within `orb` between
// object objA of slotA (first) and object objB of slotB; 0 when none.
int FindAspect(int slotA, int objA, int slotB, int objB, double orb, std::uint32_t aspectSet);
// The same with each kind's orb from the orb table, PairOrb(kind, objA, objB), whatever the slots.
int FindAspectByTable(int slotA, int objA, int slotB, int objB, std::uint32_t aspectSet);

}  // namespace nv::chart
