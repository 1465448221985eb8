// The program object: everything one run of the program works on — the six chart slots, the
// object names, the settings, the tables read at start-up (orbs, Arabic parts, special
// degrees), the record list and the state of the main loop and of the screens. A fresh object
// is the program as it starts, before any file is read.
//
// The devices (console, text screen, graphics driver and display mode, clock, printer
// destination), the hooks through which the lower layers reach the screen, and the read-only
// caches of data files (the ephemeris tables, the glyph pictures) stay program-wide: they are
// in state/program_reset.h, not here.
#pragma once

#include <memory>

#include "chart/arabic_parts.h"
#include "chart/aspects_list.h"
#include "chart/aspects_matrix.h"
#include "chart/orb_table.h"
#include "chart/special_degrees.h"
#include "engine/chart_slot.h"
#include "settings/settings.h"
#include "shell/aspect_set_list.h"
#include "shell/atlas_pick.h"
#include "shell/chart_compute.h"
#include "shell/chart_screen/chart_screen.h"
#include "shell/config_file.h"
#include "shell/database/record_list.h"
#include "shell/loop_state.h"
#include "shell/object_presets.h"
#include "shell/rectification/rectification_state.h"

namespace nv::shell {

struct Program {
  // Slots 1..6 (1 the radix, 2 the second chart) and the objects' long names.
  engine::ChartSlotTable slots;
  engine::ObjectNameTable objectNames = engine::InitialObjectNames();
  Settings settings;
  // The tables: the orbs of Orb.dat (3.0° without it), the Arabic parts of the parts file
  // computed for the radix, the special degrees of Degrees.psv.
  chart::OrbTable orbs = chart::DefaultOrbTable();
  chart::ArabicPartTable parts;
  chart::SpecialDegreeState specialDegrees;
  // The aspects of the last chart screen: the matrix of one chart, the list of two.
  chart::AspectMatrix aspectMatrix{};
  chart::AspectList aspectList;
  // The screens.
  ChartScreenState chartScreen;
  RecordListState records;
  LoopState loop;
  UnfoldRows unfold = InitialUnfoldRows();
  RectificationState rectification;
  AspectListState aspectSets;
  ConfigState configuration;
  PickState picks;
  ChartComputeState compute;
};

// A fresh program object, the same as a value-initialised Program{}: its memory comes zeroed
// from the system and only the members' own initialisers run, so that a short run does not
// touch the pages of the parts it never uses (a tenth of a millisecond at the start).
struct ProgramDelete {
  void operator()(Program* p) const;
};
using ProgramOwner = std::unique_ptr<Program, ProgramDelete>;
ProgramOwner MakeProgram();

// The program object reached by what is given none as an argument (ResetProgramState, and the
// tests, benchmarks and fuzz targets without a program object of their own): the one
// UseProgram named last, else one of its own made at the first call. main names its one
// program object here.
Program& CurrentProgram();
// From now on CurrentProgram is p (which must outlive its use); null goes back to the own one.
void UseProgram(Program* p);

// Makes p the current program for the scope's lifetime, then puts the former one back.
class CurrentProgramScope {
 public:
  explicit CurrentProgramScope(Program& p);
  ~CurrentProgramScope();
  CurrentProgramScope(const CurrentProgramScope&) = delete;
  CurrentProgramScope& operator=(const CurrentProgramScope&) = delete;

 private:
  Program* former_;
};

}  // namespace nv::shell
