// InitialiseState, HousesAvailable and the reset of the whole program state.
#include "shell/program_state.h"

#include "chart/aspects.h"
#include "chart/aspects_list.h"
#include "engine/calendar.h"
#include "engine/chart_objects.h"
#include "engine/chart_slot.h"
#include "engine/ephemeris_tables.h"
#include "platform/clock.h"
#include "platform/files/cp866.h"
#include "settings/settings.h"
#include "shell/chart_compute.h"
#include "shell/command_line.h"
#include "shell/object_presets.h"
#include "shell/pluto_notice.h"
#include "shell/program.h"
#include "shell/solver_progress.h"
#include "shell/start_up_commands.h"
#include "state/program_reset.h"

using nv::engine::ChartSlot, nv::engine::ClearPositions,
      nv::engine::ObjectClass, nv::engine::kObjectCount, nv::engine::kOff;

namespace nv::shell {

// The lambdas hold args and program by reference, which is sound because StartProgramState calls
// them before it returns and does not keep them. stampSettingsFiles stays at its default, true, so
// both settings files are stamped as they are read.
StartUpProblems InitialiseState(Program& program, const std::vector<std::string>& args) {
  return StartProgramState(program, {
      .commandLine = [&args](Settings& settings) { ReadCommandLine(settings, args); },
      .beforeConfiguration =
          [&program](const StartUpProblems& sofar) {
            // The tables' notice and the solver's progress use the screen.
            InstallPlutoNotice(program);
            InstallSolverProgressWindows();
            // The flag is already set at this point, since the orb table is loaded before this
            // step runs.
            if (sofar.orbFileUnreadable) ShowOrbFileMessage();
            InitGraphics(program.settings);
            LoadGlyphs(program.settings);
          },
  });
}

bool HousesAvailable(const ChartSlot& s) {
  // A single switched-off object of class 2 is enough to answer false. The value 9, shown but not
  // aspected, is not off and passes.
  for (int o = 0; o < kObjectCount; ++o)
    if (ObjectClass(o) == 2 && s.ObjectOn[static_cast<std::size_t>(o)] == kOff) return false;
  return true;
}

void ResetProgramState() {
  // Overwrites the current program's contents in place, so CurrentProgram still names the same
  // object; the registered resets then run for state kept outside it.
  CurrentProgram() = Program{};
  state::RunRegisteredResets();
}

}  // namespace nv::shell

namespace nv::shell {

// Clears the slot first, so that no position from the previous computation is left when
// ComputeSlot starts.
void RecomputeSlot(Program& program, int slot) {
  ClearPositions(program.slots[slot]);
  ComputeSlot(program, slot);
}


}  // namespace nv::shell
