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

// ---- birth data entry ----------------------------------------------------------------------
// The form for the name, local date and time and place of a slot; edits the fields in place.
void EditBirthData(int x, int y, std::string_view title, std::string& name, std::int32_t& year,
                   std::int32_t& month, std::int32_t& day, double& hours, double& latitude,
                   double& longitude, double& angle, bool showName, bool showYear, bool showMonth,
                   bool showDay, bool showHour, bool showLatitude, bool showLongitude,
                   bool showAngle);

// ---- the record list and the database file -------------------------------------------------
inline constexpr int kRecordEntries = 1000;
void ClearRecordList();
bool SetEntryFromSlot(int entry, int slot);
bool AddEntryFromSlot(int slot);
bool LoadEntryIntoSlot(int entry, int slot);
bool EntryEpochT(int entry, double& T);
void PutEntryOnSlot(int n);
void MoveCursor(int step);
void ToggleMark();
void MarkAll();
void UnmarkAll();
void DeleteEntry(int i);
void DeleteMarked();
void DeleteAll();
void ClampCursor();
void DrawRecordList();
// The entry under the cursor (1..1000) and the text of an entry ("" when empty).
int ListCursor();
std::string EntryText(int entry);
// ParseRecordLine, RecordName and RecordMoment: shell/record_line.h.
// F6 puts the remembered position of the database pick list back to 1.
void ResetFilePickPosition();
void TakeDatabaseRecord();   // F7
void AddSlotToDatabase();    // Alt-F7
void ChooseDatabaseFile();   // Ctrl-F7
// The directory kit's file picker, placed and coloured as for Ctrl-F7; false on Esc.
bool PickFileWithMask(std::string_view mask, std::string& chosen);

// ---- selection lists -----------------------------------------------------------------------
void ObjectList(bool multiState, bool insertKey, int x1, int y1, int x2, int y2, int columns,
                std::string_view title, std::array<std::uint8_t, kObjectCount>& objectOn);
void AspectSetList();                 // Alt-F2
void TransitStepMenu(double& step);   // replaces step by the chosen value
void RadixStepMenu(double& step);

// ---- chart screen, report, tables ----------------------------------------------------------
void ChartScreen(int slot);
void ShowHarmonicChart(int n);        // n = 4, 5, 7 or 9, of slot 1
void ReportFile(const std::string& fileName);
// destination 1: on the screen (file unused); otherwise into the open file.
void HoffTable(int scheme, int destination, std::FILE* file);
void AspectTable(int slotA, int slotB);
void MidpointTable(int slotA, int slotB);
void LoadParsFile(const std::string& fileName);
void ParsGraphic();
// Frees the 251 Arabic part entries that LoadParsFile took.
void ReleaseParsEntries();

// ---- techniques ----------------------------------------------------------------------------
// Edits UnfoldSet of the loop state; returns only when at most max kinds are chosen.
void ChooseUnfoldKinds(int max);
// The scan of the second chart through time (the loop checks UnfoldType first).
void UnfoldScan();
void TimeDifference();                // key P, for the cursor entry
void Composite();
void Rectification();
void PlanetaryHours(double T, double latitude, double longitude);
void LunarDays(double T, double latitude, double longitude);

}  // namespace nv::shell
