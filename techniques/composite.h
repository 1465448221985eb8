// The composite chart of several charts: the chart of the mean of their moments, without a place.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/chart_slot.h"

namespace nv::techniques {

enum class CompositeStatus {
  Ok,
  NoCharts,    // nothing to take the mean of
  Unreadable,  // a chart's moment could not be read; the mean is not taken
};
struct CompositeMoment {
  CompositeStatus status = CompositeStatus::NoCharts;
  double T = engine::NotComputed;  // the mean moment when Ok
  int count = 0;           // the charts summed (before the unreadable one)
  int unreadable = 0;      // index (from 0) of the first unreadable moment
};

// The mean of the moments in order; an unreadable one (nothing) stops at once and the whole
// mean is refused. The sum is accumulated in a 64-bit real.
CompositeMoment MeanMoment(const std::vector<std::optional<double>>& moments);

// "КОМПОЗИТ_" + count + "_КАРТ" (CP866).
std::string CompositeName(int count);
// The slot becomes the composite of count charts at moment T: its name, no place (latitude and
// longitude 0) and the moment; the rest of the slot is left as it was.
void MakeCompositeSlot(engine::ChartSlot& slot, double T, int count);

}  // namespace nv::techniques
