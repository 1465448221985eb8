// The parts of the current program object (shell/program.h) under the names the screens
// knew them by. No source file of the programs uses them any more: they are left for the tests,
// the benchmarks and the fuzz targets that have no program object of their own. Each reads
// CurrentProgram(); nothing below the shell may include this header.
#pragma once

#include "shell/program.h"

namespace nv {
Settings& TheSettings();
void ResetSettings();
}  // namespace nv

namespace nv::engine {
ChartSlotTable& ChartSlots();
ObjectNameTable& ObjectNames();
// The slots and the object names as a fresh program has them.
void ResetChartSlots();
}  // namespace nv::engine

namespace nv::chart {
OrbTable& TheOrbTable();
ArabicPartTable& ArabicParts();
SpecialDegreeState& TheSpecialDegrees();
void ResetSpecialDegrees();
AspectMatrix& TheAspectMatrix();
AspectList& TheAspectList();
// The orb table, the aspect matrix and the aspect list as a fresh program has them.
void ResetAspectState();
}  // namespace nv::chart

namespace nv::shell {
using chart::ArabicParts, chart::TheAspectList, chart::TheAspectMatrix, chart::TheOrbTable, chart::TheSpecialDegrees;
using engine::ChartSlots, engine::ObjectNames;
}  // namespace nv::shell
