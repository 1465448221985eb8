// Putting the aspect state back to its start-up values.
#include "chart/aspects.h"

namespace nv::chart {

void ResetAspectState() {
  FillOrbTable(TheOrbTable(), kDefaultOrbTenths);
  for (auto& row : TheAspectMatrix()) row.fill(0);
  ReleaseAspectList();
  SimulateAspectListFailure(false);
}

}  // namespace nv::chart
