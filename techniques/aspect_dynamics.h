// The dynamics of an aspect: the angle between two objects (or the position of one) at a row of
// moments a fixed interval apart, computed in a copy of the moving chart.
#pragma once

#include <array>

#include "engine/chart_objects.h"

namespace nv::techniques {

inline constexpr int kDynamicsRows = 21;

struct DynamicsPair {
  int slotA = 1, slotB = 1;      // the column's chart and the row's chart
  int objectA = 0, objectB = 0;  // objectA of slotA, objectB of slotB
  bool OneChart() const { return slotA == slotB; }
  bool SingleObject() const { return OneChart() && objectA == objectB; }
};

struct DynamicsRow {
  double T = 0;
  double value = 0;       // the object's position, or the angle 0..180
  bool computed = false;  // false when a position had no value at T
};
using DynamicsPage = std::array<DynamicsRow, kDynamicsRows>;

// The chart the page moves: chartB (the chart of pair.slotB) with only the objects the pair
// needs (for one chart both, for two charts B alone; the Ascendant too when one of them needs
// the place and the time of day).
engine::ChartSlot DynamicsChart(const DynamicsPair& pair, const engine::ChartSlot& chartB);
// Rows r = 0..20 at start + r × interval (T units): `moving` (a DynamicsChart) computed at each
// moment with `options` (their detail taken as positions only); for two charts object A stays
// where it stands in chartA (the chart of pair.slotA).
DynamicsPage ComputeDynamicsPage(const DynamicsPair& pair, const engine::ChartSlot& chartA, const engine::ChartSlot& moving,
                                 double start, double interval, const engine::ChartOptions& options);
// The moment that moment t stands for when one day counts for a year from the radix moment.
double YearForDayMoment(double radixT, double t);

}  // namespace nv::techniques
