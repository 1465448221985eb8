// The parts of the current program object under their former names.
#include "shell/program_bridge.h"

namespace nv {
// The reference belongs to the program current at the call; one kept across UseProgram or a
// CurrentProgramScope still points into the former program.
Settings& TheSettings() { return shell::CurrentProgram().settings; }
// Assigns in place, so references to the settings taken earlier stay valid and see the fresh
// values.
void ResetSettings() { TheSettings() = Settings{}; }
}  // namespace nv

namespace nv::engine {
ChartSlotTable& ChartSlots() { return shell::CurrentProgram().slots; }
ObjectNameTable& ObjectNames() { return shell::CurrentProgram().objectNames; }
void ResetChartSlots() {
  ChartSlots() = ChartSlotTable{};
  ObjectNames() = InitialObjectNames();
}
}  // namespace nv::engine

namespace nv::chart {
OrbTable& TheOrbTable() { return shell::CurrentProgram().orbs; }
ArabicPartTable& ArabicParts() { return shell::CurrentProgram().parts; }
SpecialDegreeState& TheSpecialDegrees() { return shell::CurrentProgram().specialDegrees; }
void ResetSpecialDegrees() { TheSpecialDegrees() = SpecialDegreeState{}; }
AspectMatrix& TheAspectMatrix() { return shell::CurrentProgram().aspectMatrix; }
AspectList& TheAspectList() { return shell::CurrentProgram().aspectList; }
// Leaves the Arabic parts and the special degrees alone; the latter have their own reset. One
// reference p keeps all three assignments on the same program.
void ResetAspectState() {
  shell::Program& p = shell::CurrentProgram();
  p.orbs = DefaultOrbTable();
  p.aspectMatrix = AspectMatrix{};
  p.aspectList = AspectList{};
}
}  // namespace nv::chart
