// Start-up and the main loop: redraw the record list, wait for a key with the clock running,
// write the free memory, dispatch.
#include "shell/main_loop.h"

#include <algorithm>
#include <cstdio>

#include "shell/chart_screen/chart_screen.h"
#include "engine/chart_objects.h"
#include "engine/chart_slot.h"
#include "platform/console.h"
#include "platform/files/cp866.h"
#include "platform/keys.h"
#include "platform/palette.h"
#include "platform/text_screen.h"
#include "platform/widgets/menu_box.h"
#include "platform/widgets/message_box.h"
#include "settings/settings.h"
#include "shell/analysis_menu.h"
#include "shell/aspect_set_list.h"
#include "shell/birth_form.h"
#include "shell/chart_compute.h"
#include "shell/config_file.h"
#include "shell/database/database_commands.h"
#include "shell/database/record_line.h"
#include "shell/database/record_list.h"
#include "shell/ephemeris_choice.h"
#include "shell/help_screen.h"
#include "shell/key_clock.h"
#include "shell/loop_state.h"
#include "shell/object_list.h"
#include "shell/program.h"
#include "shell/program_state.h"
#include "shell/report/report_file.h"
#include "shell/settings_dialog.h"
#include "shell/settings_file.h"
#include "shell/startup_notice.h"
#include "shell/status_lines.h"
#include "shell/techniques/lunar_days_screen.h"
#include "shell/techniques/planetary_hours_screen.h"
#include "shell/techniques/step_menus.h"
#include "shell/techniques/unfold_commands.h"

using nv::engine::ChartSlot, nv::engine::ClearPositions, nv::engine::OneDay;

using nv::chart::ChartScreenSettingsOf;

using nv::plat::MenuBox, nv::plat::MessageBox;

namespace nv::shell {

namespace {

// Sets the program up and then runs it as a loop of drawing the record list, waiting for a key and
// carrying out its command. StartUp has to come before RunMainLoop, because it fills the settings,
// the two slots and the first two list entries that the commands work on. The commands share the
// Program object: slot 1 goes with entry 1 and slot 2 with entry 2, and the helpers here copy
// between slot and entry after a change. DispatchKey decides by its result whether the loop goes
// on.
constexpr long long kFreeMemoryMaxDigits = 999;  // three digits and the unit's letter

// Letter keys of the main screen, Latin or on the same key of the Russian layout.
constexpr std::uint16_t kHoursKeys[] = {key::Typed(U'h'), key::Typed(U'H'), key::Typed(U'р'), key::Typed(U'Р')};
constexpr std::uint16_t kLunarKeys[] = {key::Typed(U'l'), key::Typed(U'L'), key::Typed(U'д'), key::Typed(U'Д')};

bool OneOf(std::uint16_t k, const std::uint16_t (&keys)[4]) {
  return std::find(std::begin(keys), std::end(keys), k) != std::end(keys);
}

// The list's own key hints replace the bottom line only while it is open; the main status lines
// are written again afterwards.
void ObjectsOfRadix(Program& program) {
  WriteBottomLine(ObjectListBottomLine());
  ObjectList(program, {.multiState = true, .insertKey = true, .title = "Учет об\"ектов"_cp}, program.slots[1].ObjectOn);
  WriteMainStatusLines();
}

void BirthDataOfRadix(Program& program) {
  WriteBottomLine(FormBottomLine());
  ChartSlot& r = program.slots[1];
  SetBirthData(r, EditBirthData(program, {.x = 10, .y = 10, .title = "", .shown = birth_field::Chart}, BirthDataOf(r)));
  WriteMainStatusLines();
  // The positions held so far belong to the former birth data, so they are cleared. They are not
  // computed here: the report and the chart screen call RecomputeSlot themselves.
  engine::ClearPositions(program.slots[1]);
  // Entry 1 is rewritten from the slot, or the list would go on showing the former radix.
  SetEntryFromSlot(program, 1, 1);
}

void ReportOfRadix(Program& program) {
  RecomputeSlot(program, 1);
  ReportFile(program, program.slots[1].Name);
}

void GraphicOfRadix(Program& program) {
  program.loop.ViewSlot = 1;
  ChartSlot& r = program.slots[1];
  r.Tag = 1;
  RecomputeSlot(program, 1);
  SetEntryFromSlot(program, 1, 1);
  ChartScreen(program, 1, program.settings.ElementHighlight, ChartScreenSettingsOf(program.settings, program.orbs));
}

// Used after PutEntryOnSlot. Both slots are read again whichever one was asked for; an entry that
// does not parse leaves its slot as it was.
void LoadBothSlotsFromList(Program& program) {
  LoadEntryIntoSlot(program, 1, 1);
  LoadEntryIntoSlot(program, 2, 2);
}

void EndProgramScreen() {
  // The full window comes first, so that the clearing reaches the whole screen and not just a
  // window set earlier.
  plat::FullWindow();
  plat::SetTextAttr(plat::palette::kPlain);
  plat::ClearWindow();
}

}  // namespace

std::string FreeMemoryText(long long freeBytes) {
  // Kilobytes, megabytes or gigabytes, whichever first fits three digits, with its letter.
  long long amount = std::max(freeBytes, 0LL) / 1024;
  // Kilobytes are rounded down, the larger units to the nearest. 1000 KB gives (1000 + 512) / 1024
  // = 1 and shows as "  1M"; 1023488 KB first gives 1000 MB, still four digits, and so goes on to
  // "  1G".
  const char* unit = "KMG";
  while (amount > kFreeMemoryMaxDigits && unit[1] != '\0') amount = (amount + 512) / 1024, ++unit;
  char buf[16];
  // Past gigabytes there is no further unit, so a larger amount is held at "999G" and the text
  // keeps its four characters.
  std::snprintf(buf, sizeof buf, "%3lld%c", std::min(amount, kFreeMemoryMaxDigits), *unit);
  return buf;
}

// Works from the text of the record alone, so the slots need not hold it and stay unchanged. An
// empty record or one that does not parse ends the command without a message.
void HoursOrLunarDays(const Program& program, std::string_view record, bool hours) {
  if (record.empty()) return;
  const RecordLineRead read = ParseRecordLine(RecordMoment(record));
  if (!read) return;
  // Both coordinates at zero count as a place not given. A single zero is accepted: latitude 0
  // with longitude 30 goes on to the screen.
  if (read.latitude == 0 && read.longitude == 0) {
    MessageBox("Необходимо задать координаты места !"_cp,
               {.x = 25, .y = 10, .boxAttr = plat::palette::kWhiteOnRed, .titleAttr = plat::palette::kWhiteOnRed});
    return;
  }
  const double T = read.T();
  if (hours)
    PlanetaryHours(program, T, read.latitude, read.longitude);
  else
    LunarDays(program, T, read.latitude, read.longitude);
}

void ClearWorkArea(std::uint8_t fill) {
  // The window leaves out the first and the last row, so clearing it spares what stands there. The
  // full window is set again at the end because the window would otherwise stay in force for later
  // output.
  plat::SetWindow(1, 2, plat::kCols, plat::kRows - 1);
  plat::SetTextAttr(kWorkAreaAttr);
  plat::ClearWindow(fill);
  plat::FullWindow();
}

void DeleteMenu(RecordListState& list) {
  int item = MenuBox("ОЧИСТИТЬ ТЕКУЩУЮ ЗАПИСЬ&ОЧИСТИТЬ ПОМЕЧЕННЫЕ ЗАПИСИ&ОЧИСТИТЬ ВСЕ ЗАПИСИ@"_cp,
                     {.x = 15, .y = 4});
  switch (item) {
    case 1:  // entries 1 and 2 are the two slots and stay
      if (ListCursor(list) > 2) {
        DeleteEntry(list, ListCursor(list));
        // The deletion can leave the cursor beyond the shortened list, so it is brought back
        // before the list is drawn again.
        ClampCursor(list);
        ClearWorkArea(kDeletedFill);
      }
      break;
    case 2:
      DeleteMarked(list);
      ClampCursor(list);
      ClearWorkArea(kDeletedFill);
      break;
    case 3:
      ClearWorkArea(kDeletedFill);
      DeleteAll(list);
      break;
    default:
      break;
  }
}

void StartUp(Program& program, const std::vector<std::string>& args) {
  // The analysis menus open on their first items; the chart screen shows the radix.
  LoopState& L = program.loop;
  L.ViewSlot = 1;
  L.AnalysisChoice = 0;
  L.TransitChoice = L.HoffChoice = L.ParsChoice = L.HarmonicChoice = 1;
  // The saved settings, the slots, tables and glyphs of a fresh start.
  const StartUpProblems problems = InitialiseState(program, args);
  ReportConfigurationProblems(problems.configuration);
  ReportSettingsFileProblems(problems.settingsFile);
  // Has to follow InitialiseState, which brings in the saved choice of source, and to precede the
  // first ComputeSlot, so that the module is in the settings by then.
  ResolveEphemerisSource(program.settings);
  // The scan moves the second chart a day at a time.
  L.TransitStep = OneDay;
  // The radix and the second chart computed for their moments.
  engine::ClearPositions(program.slots[1]);
  ComputeSlot(program, 1);
  engine::ClearPositions(program.slots[2]);
  ComputeSlot(program, 2);
  // The record list holds just the two charts, the second under the transit's name.
  ClearRecordList(program.records);
  // The name is set before the entry is made, because SetEntryFromSlot copies it into the entry's
  // text.
  program.slots[2].Name = std::string("ТРАНЗИТ"_cp);
  SetEntryFromSlot(program, 1, 1);
  SetEntryFromSlot(program, 2, 2);
  // The work area filled, and the two slots tagged as radix and second chart.
  ClearWorkArea(kStartFill);
  program.slots[1].Tag = 1;
  program.slots[2].Tag = 2;
  // The status lines, and no cursor.
  WriteMainStatusLines();
  plat::HideCursor();
}

// Returns false only for Alt-X, which ends the main loop; a key without a command returns true and
// changes nothing.
bool DispatchKey(Program& program, std::uint16_t k) {
  switch (k) {
    case key::F1: HelpScreen(); return true;
    case key::F2: ObjectsOfRadix(program); return true;
    case key::AltF(2): AspectSetList(program); return true;
    case key::F3: BirthDataOfRadix(program); return true;
    case key::F4: AnalysisMenu(program); return true;
    case key::F6:
      ResetFilePickPosition(program.records);
      SettingsDialog(program.settings);
      return true;
    case key::F7: TakeDatabaseRecord(program); return true;
    case key::AltF(7): AddSlotToDatabase(program); return true;
    case key::CtrlF(7): ChooseDatabaseFile(program); return true;
    case key::F8: SaveConfiguration(program); return true;
    case key::ShiftF(3): ReportOfRadix(program); return true;
    case key::AltF(3): GraphicOfRadix(program); return true;
    case key::AltLetterF:
      // Takes effect the next time GraphicOfRadix hands the setting to ChartScreen; nothing is
      // redrawn here.
      program.settings.ElementHighlight = !program.settings.ElementHighlight;
      return true;
    case key::AltX:
      EndProgramScreen();
      return false;
    case key::Up: MoveCursor(program.records, -1); return true;
    case key::Down: MoveCursor(program.records, +1); return true;
    case key::Enter:
      PutEntryOnSlot(program, 1);
      LoadBothSlotsFromList(program);
      return true;
    case key::CtrlEnter:
      PutEntryOnSlot(program, 2);
      LoadBothSlotsFromList(program);
      return true;
    case key::Space: ToggleMark(program.records); return true;
    case key::Ins: UnmarkAll(program.records); return true;
    case key::Typed(U'a'): case key::Typed(U'A'): MarkAll(program.records); return true;
    case key::Del: DeleteMenu(program.records); return true;
    case key::Typed(U'p'): case key::Typed(U'P'): TimeDifference(program); return true;
    default: break;
  }
  // The record under the cursor is used, not the radix. The two key sets share no key, so at most
  // one of the screens opens.
  if (OneOf(k, kHoursKeys)) HoursOrLunarDays(program, EntryText(program.records, ListCursor(program.records)), true);
  if (OneOf(k, kLunarKeys)) HoursOrLunarDays(program, EntryText(program.records, ListCursor(program.records)), false);
  return true;  // F5 and every other key do nothing
}

int RunMainLoop(Program& program) {
  ShowStartupNotice();
  LoopState& L = program.loop;
  for (;;) {
    // Drawn anew on each pass, since the last command may have changed the entries or the cursor.
    DrawRecordList(program.records);
    L.LastKey = ReadKeyWithClock();
    // Measured once for each key, after the wait, so the figure stands still while the clock runs.
    plat::FastWrite(FreeMemoryText(plat::FreeMemory()), kFreeMemoryRow, kFreeMemoryCol, kFreeMemoryAttr);
    if (!DispatchKey(program, L.LastKey)) return 0;
  }
}

}  // namespace nv::shell
