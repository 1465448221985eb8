// The computation of a whole chart slot.
#include "engine/chart_objects.h"

#include "engine/chart_slot.h"

namespace nv {

void ClearPositions(int slot) { ChartSlots()[slot].Position.fill(NotComputed); }

// The theories are not in this build yet: the positions stay NotComputed.
void ComputeChartObjects(int) {}

}  // namespace nv
