// The mean moment of several charts and the slot of their composite.
#include "techniques/composite.h"

#include "engine/calendar.h"
#include "platform/files/cp866.h"

using nv::engine::ChartSlot;

namespace nv::techniques {

// Averages chart moments and prepares a slot to hold the result, which is placed at latitude and
// longitude 0.
CompositeMoment MeanMoment(const std::vector<std::optional<double>>& moments) {
  CompositeMoment out;
  double sum = 0;
  for (std::size_t i = 0; i < moments.size(); ++i) {
    if (!moments[i]) {
      out.status = CompositeStatus::Unreadable;
      // If the second moment is unreadable, this is 1 and count is also 1; T stays NotComputed.
      out.unreadable = static_cast<int>(i);
      return out;
    }
    sum += *moments[i];
    ++out.count;
  }
  // An empty list keeps the status NoCharts and avoids dividing by zero.
  if (out.count > 0) {
    out.status = CompositeStatus::Ok;
    out.T = sum / out.count;
  }
  return out;
}

std::string CompositeName(int count) {
  return std::string("КОМПОЗИТ_"_cp) + std::to_string(count) + std::string("_КАРТ"_cp);
}

// T is stored unchecked, so take it from a result whose status is Ok.
void MakeCompositeSlot(ChartSlot& slot, double T, int count) {
  slot.Name = CompositeName(count);
  slot.Longitude = 0;
  slot.Latitude = 0;
  slot.EpochT = T;
}

}  // namespace nv::techniques
