// The commands that the main loop and the start-up call but that live in other files: each is
// declared here with the name and parameters its subsystem uses. later_commands.cpp gives every
// one a version that returns at once; whoever implements a command in its own file deletes that
// version from later_commands.cpp and includes this header.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "engine/chart_slot.h"
#include "shell/aspect_set_list.h"
#include "shell/database_commands.h"
#include "shell/object_list.h"
#include "shell/record_line.h"
#include "shell/record_list.h"
#include "shell/step_menus.h"

namespace nv::shell {

// ---- start-up ------------------------------------------------------------------------------
// The options /B /O /P /V of the command line (everything the front end did not take).
void ReadCommandLine(const std::vector<std::string>& args);
// The aspect list of the chart screen := none.
void ReleaseAspectList();
// The orb table: 3.0° everywhere, then Orb.dat when OrbFileSwitch is on.
void LoadOrbTable();
// Graphics start-up (the wheel layout values) and the glyph pictures; back to text mode after.
void InitGraphics();
void LoadGlyphs();

// ---- configuration and settings -----------------------------------------------------------
void LoadConfiguration();  // Nuvestra.cfg when it exists
void SaveConfiguration();  // F8
void SettingsDialog();     // F6

// ---- the record list, the database file and the selection lists ------------------------------
// (shell/record_list.h, shell/record_line.h, shell/database_commands.h, shell/object_list.h,
// shell/aspect_set_list.h, shell/step_menus.h)

// ---- chart screen, report, tables ----------------------------------------------------------
void ChartScreen(int slot);
void ShowHarmonicChart(int n);        // n = 4, 5, 7 or 9, of slot 1
// destination 1: on the screen (file unused); otherwise its lines are appended to *file.
void HoffTable(int scheme, int destination, std::vector<std::string>* file);
void AspectTable(int slotA, int slotB);
void MidpointTable(int slotA, int slotB);
void LoadParsFile(const std::string& fileName);
void ParsGraphic();
// Frees the 251 Arabic part entries that LoadParsFile took.
void ReleaseParsEntries();

// ---- techniques ----------------------------------------------------------------------------
void Rectification();
void PlanetaryHours(double T, double latitude, double longitude);
void LunarDays(double T, double latitude, double longitude);

}  // namespace nv::shell
