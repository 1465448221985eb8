// The start-up step shared by the screens and the batch.
#include "shell/program_start.h"

#include "chart/aspects_list.h"
#include "chart/orb_table.h"
#include "engine/calendar.h"
#include "engine/chart_objects.h"
#include "engine/chart_slot.h"
#include "engine/ephemeris_tables.h"
#include "platform/clock.h"
#include "platform/files/cp866.h"
#include "shell/chart_compute.h"
#include "shell/object_presets.h"
#include "shell/program.h"
#include "shell/program_state.h"
#include "shell/settings_file.h"

using nv::engine::ChartSlot, nv::engine::ClearPositions, nv::engine::ResetEphemerisTables;

using nv::chart::ReleaseAspectList;

namespace nv::shell {

namespace {

// The slot keeps Greenwich time, which the machine's clock counts (ZoneHours plays no part).
void SetMomentFromClock(ChartSlot& s) {
  const plat::DateTime now = plat::UtcNow();
  const double hours = now.hour + now.minute / 60.0 + now.second / 3600.0;
  SetCalendar(s, {now.year, now.month, now.day, hours});
}

void SetUpStartingSlots(Program& program) {
  Settings& set = program.settings;
  // The tables forget what they loaded.
  ResetEphemerisTables();
  // No aspect list; the aspecting switches.
  ReleaseAspectList(program.aspectList);
  set.TransitTransit = true;
  set.RadixRadix = false;
  set.TransitRadix = true;
  ChartSlot& radix = program.slots[1];
  radix.Tag = 0;
  // The radix at the clock's moment at the default place.
  radix.Name = std::string("NonName"_cp);
  radix.Latitude = kDefaultLatitude;
  radix.Longitude = kDefaultLongitude;
  radix.ObjectOn = ObjectPresetRow(kPresetAllPlanetsHousesPartsNodes);
  SetMomentFromClock(radix);
  // The second chart: a copy with the planets only, at the clock's moment.
  ChartSlot& second = program.slots[2];
  second = radix;
  second.ObjectOn = ObjectPresetRow(kPresetAllPlanets);
  SetMomentFromClock(second);
}

}  // namespace

StartUpProblems StartProgramState(Program& program, const FrontEndStart& frontEnd) {
  Settings& set = program.settings;
  StartUpProblems problems;
  const SettingsFilePaths files = FindSettingsFiles();
  ConfigState& stamps = program.configuration;
  problems.settingsFile =
      LoadSettingsFile(set, files.settings, frontEnd.stampSettingsFiles ? &stamps.SettingsStamp : nullptr);
  if (frontEnd.commandLine) frontEnd.commandLine(set);
  SetUpStartingSlots(program);
  problems.orbFileUnreadable = !nv::chart::LoadOrbTable(program.orbs, set.OrbFileSwitch, set.TableDir);
  if (frontEnd.beforeConfiguration) frontEnd.beforeConfiguration(problems);
  // No positions computed yet in the slots.
  for (int slot = 1; slot <= 5; ++slot) ClearPositions(program.slots[slot]);
  problems.configuration =
      ReadConfigurationFile(program, files.configuration, frontEnd.stampSettingsFiles ? &stamps.ConfigStamp : nullptr);
  // Without a saved configuration the zone correction is the system zone's at this moment.
  if (!problems.configuration.applied) set.ZoneHours = plat::SystemZoneHours();
  return problems;
}

}  // namespace nv::shell
