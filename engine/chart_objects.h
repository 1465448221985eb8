// Computing the objects of a chart slot from its moment and place.
#pragma once

#include "engine/houses.h"

namespace nv {

// Writes NotComputed into all 31 positions of the slot.
void ClearPositions(int slot);
// Computes every object the slot's ObjectOn asks for from its EpochT, Latitude, Longitude and
// TimeUT. The Moon and the planets are computed only while their Position is NotComputed;
// the Sun, the houses, the tables, Proserpina and the two points at every call.
// With PositionsOnly the right ascensions and declinations are not computed (they keep what
// they held); every other number is the same as with Full. For those who show longitudes only.
enum class ChartDetail { Full, PositionsOnly };
void ComputeChartObjects(int slot, ChartDetail detail = ChartDetail::Full);
// What the last ComputeChartObjects of the slot could do with its houses (Ok when it
// computed none): where the house system could not give every cusp at the slot's latitude
// and moment, those cusps hold NotComputed and the user is to be told.
HouseStatus HouseStatusOfSlot(int slot);

// The hypothetical body Proserpina at T (degrees, not reduced).
double ComputeProserpina(double T);

}  // namespace nv
