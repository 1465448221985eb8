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
#include "shell/solver_progress.h"
#include "shell/start_up_commands.h"
#include "state/program_reset.h"

namespace nv::shell {

namespace {

// The slot keeps Greenwich time, which the machine's clock counts (ZoneHours plays no part).
void SetMomentFromClock(ChartSlot& s) {
  const plat::DateTime now = plat::UtcNow();
  const double hours = now.hour + now.minute / 60.0 + now.second / 3600.0;
  s.EpochT = JulianCenturies(now.year, now.month, now.day, hours);
  CalendarFromCenturies(s.EpochT, s.Year, s.Month, s.Day, s.TimeUT);
}

}  // namespace

void InitialiseState(const std::vector<std::string>& args) {
  // The command line.
  ReadCommandLine(args);
  // The tables forget what they loaded; their notice and the solver's progress use the screen.
  ResetEphemerisTables();
  InstallPlutoNotice();
  InstallSolverProgressWindows();
  // No aspect list; the aspecting switches.
  ReleaseAspectList();
  Settings& set = TheSettings();
  set.TransitTransit = true;
  set.RadixRadix = false;
  set.TransitRadix = true;
  ChartSlot& radix = ChartSlots()[1];
  radix.Tag = 0;
  // The radix at the clock's moment at the default place.
  radix.Name = std::string("NonName"_cp);
  radix.Latitude = kDefaultLatitude;
  radix.Longitude = kDefaultLongitude;
  radix.ObjectOn = ObjectPresetRow(kPresetAllPlanetsHousesPartsNodes);
  SetMomentFromClock(radix);
  // The second chart: a copy with the planets only, at the clock's moment.
  ChartSlot& second = ChartSlots()[2];
  second = radix;
  second.ObjectOn = ObjectPresetRow(kPresetAllPlanets);
  SetMomentFromClock(second);
  // The orb table, the graphics and the glyphs.
  LoadOrbTable();
  InitGraphics();
  LoadGlyphs();
  // No positions computed yet in the slots.
  for (int slot = 1; slot <= 5; ++slot) ClearPositions(slot);
}

bool HousesAvailable(int slot) {
  const ChartSlot& s = ChartSlots()[slot];
  for (int o = 0; o < kObjectCount; ++o)
    if (ObjectClass(o) == 2 && s.ObjectOn[static_cast<std::size_t>(o)] == kOff) return false;
  return true;
}

void ResetProgramState() { state::RunRegisteredResets(); }

}  // namespace nv::shell

namespace nv::shell {

void EpochFromFields(int slot) {
  ChartSlot& s = ChartSlots()[slot];
  s.EpochT = JulianCenturies(s.Year, s.Month, s.Day, s.TimeUT);
}

void RecomputeSlot(int slot) {
  ClearPositions(slot);
  EpochFromFields(slot);
  ComputeSlot(slot);
}

}  // namespace nv::shell
