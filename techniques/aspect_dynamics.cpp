// One page of the dynamics: a copy of the moving chart taken to each moment and its one or two
// objects computed there.
#include "techniques/aspect_dynamics.h"

#include "engine/angles.h"
#include "engine/calendar.h"
#include "engine/chart_objects.h"
#include "engine/chart_slot.h"
#include "engine/object_at.h"

using nv::engine::Ascendant, nv::engine::ChartDetail, nv::engine::ChartOptions,
      nv::engine::ChartSlot, nv::engine::ClearPositions, nv::engine::ComputeChartObjects,
      nv::engine::Fold, nv::engine::IsPlaceDependent, nv::engine::NotComputed, nv::engine::YearDays,
      nv::engine::kOff, nv::engine::kOn;

namespace nv::techniques {

// Computes a page of 21 moments by moving one reduced chart through time. DynamicsChart switches
// off every object the pair does not need, so that each of the page's chart computations stays
// small, and its result is what ComputeDynamicsPage expects as the moving chart. The page works on
// its own copy and leaves the caller's charts untouched.
ChartSlot DynamicsChart(const DynamicsPair& pair, const ChartSlot& chartB) {
  ChartSlot work = chartB;
  work.ObjectOn.fill(kOff);
  work.ObjectOn[static_cast<std::size_t>(pair.objectB)] = kOn;
  if (pair.OneChart()) work.ObjectOn[static_cast<std::size_t>(pair.objectA)] = kOn;
  const bool needsPlace = IsPlaceDependent(pair.objectB) || (pair.OneChart() && IsPlaceDependent(pair.objectA));
  if (needsPlace) work.ObjectOn[Ascendant] = kOn;
  return work;
}

DynamicsPage ComputeDynamicsPage(const DynamicsPair& pair, const ChartSlot& chartA, const ChartSlot& moving,
                                 double start, double interval, const ChartOptions& options) {
  ChartOptions positions = options;
  positions.detail = ChartDetail::PositionsOnly;
  DynamicsPage page;
  ChartSlot work = moving;
  // Used for two charts only; if this position was never computed, every row of such a page stays
  // uncomputed.
  const double fixedA = chartA.Position[static_cast<std::size_t>(pair.objectA)];
  for (int r = 0; r < kDynamicsRows; ++r) {
    DynamicsRow& row = page[static_cast<std::size_t>(r)];
    // Multiplied from start rather than added up row by row, so rounding does not build up; the
    // last row is start + 20 * interval.
    row.T = start + r * interval;
    work.EpochT = row.T;
    // Keeps the previous row's positions from passing as this moment's, since the test below tells
    // a missing value by its size.
    ClearPositions(work);
    ComputeChartObjects(work, positions);
    const double b = work.Position[static_cast<std::size_t>(pair.objectB)];
    const double a = pair.OneChart() ? work.Position[static_cast<std::size_t>(pair.objectA)] : fixedA;
    row.computed = a < NotComputed && b < NotComputed;
    // The row keeps its moment, but its value stays 0 and means nothing while computed is false.
    if (!row.computed) continue;
    // An object's angle to itself would be 0 on each row, so its position is shown instead.
    if (pair.SingleObject())
      row.value = b;
    else
      row.value = pair.OneChart() ? Fold(a - b) : Fold(b - a);
  }
  return page;
}

double YearForDayMoment(double radixT, double t) { return radixT + (t - radixT) * YearDays; }

}  // namespace nv::techniques
