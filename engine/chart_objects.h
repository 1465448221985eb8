// Computing the objects of a chart slot from its moment and place.
#pragma once

namespace nv {

// Writes NotComputed into all 31 positions of the slot.
void ClearPositions(int slot);
// Computes every object the slot's ObjectOn asks for from its EpochT, Latitude, Longitude.
void ComputeChartObjects(int slot);

}  // namespace nv
