// The F4 analysis menu: each item runs a command on slots 1 and 2 and comes back to the menu.
#include "shell/analysis_menu.h"

#include <cstdint>
#include <string>

#include "chart/arabic_parts.h"
#include "shell/chart_screen/chart_screen.h"
#include "chart/parts_graphic.h"
#include "engine/chart_objects.h"
#include "engine/chart_slot.h"
#include "platform/files/cp866.h"
#include "platform/palette.h"
#include "platform/text_screen.h"
#include "platform/widgets/menu_box.h"
#include "platform/widgets/message_box.h"
#include "settings/settings.h"
#include "shell/aspect_set_list.h"
#include "shell/aspecting_window.h"
#include "shell/birth_form.h"
#include "shell/chart_compute.h"
#include "shell/database/database_commands.h"
#include "shell/database/record_line.h"
#include "shell/database/record_list.h"
#include "shell/program.h"
#include "shell/techniques/events_screen.h"
#include "shell/loop_state.h"
#include "shell/object_list.h"
#include "shell/object_presets.h"
#include "shell/program_state.h"
#include "shell/rectification/rectification_screen.h"
#include "shell/techniques/aspect_table_screen.h"
#include "shell/techniques/composite_command.h"
#include "shell/techniques/hoff_command.h"
#include "shell/techniques/midpoints_screen.h"
#include "shell/techniques/step_menus.h"
#include "shell/techniques/unfold_commands.h"

using nv::engine::ChartOptions, nv::engine::ChartSlot,
      nv::engine::ClearPositions, nv::engine::Moon, nv::engine::kOff;

using nv::chart::ChartScreenSettingsOf, nv::chart::LoadParsFile, nv::chart::ParsGraphic,
      nv::chart::ReleaseParsEntries;

using nv::plat::MenuBox, nv::plat::MessageBox;

namespace nv::shell {

namespace {

// Colours of the analysis menu and of its sub-menus.
constexpr std::uint8_t kMainNormal = plat::palette::kMenu, kMainSelected = plat::palette::kMenuBar;
constexpr std::uint8_t kSubNormal = plat::palette::kBlackOnGreen, kSubSelected = plat::palette::kWhiteOnRed;
// Longest parts file name kept in the settings, in bytes; ArabicPointsMenu cuts a picked name to
// it.
constexpr std::size_t kMaxFileName = 79;

// Items of the F4 menu (rows 4 and 10 are bars).
enum AnalysisItem {
  // Values are row positions in AnalysisMenuText counted between the "&" signs, empty bar rows
  // included, so a row inserted there shifts the ones after it. The eighth piece is the Arabic
  // points, hence 8.
  kUnfolding = 1, kAspectTable = 2, kComposite = 3, kMidpoints = 5, kHoff = 6,
  kHeliocentric = 7, kArabicPoints = 8, kHarmonics = 9, kRectification = 11
};
// Visible rows of the transit menu (row 5 is the caption).
enum TransitItem {
  // Pieces of TransitMenuText that begin with "*" take no number here: the transit time is the
  // fourth piece but item 2, because two such pieces stand before it.
  kTransitObjects = 1, kTransitMoment = 2, kAspecting = 3, kTransitGraphic = 4,
  kUnfoldKinds = 6, kTransitStep = 7, kRadixStep = 8, kScan = 9, kPeriodEvents = 10, kReturns = 11
};

constexpr int kHarmonicNumbers[] = {4, 5, 7, 9};  // items 1..4 of the harmonic menu

void AspectTableMenu(Program& program) {
  // Shown once, without a loop: after a table, or Esc, control goes back to the analysis menu, and
  // the choice is not remembered. Item 2 passes 1 and 2 for the row labelled radix and transit.
  int item = MenuBox(AspectTableMenuText(),
                     {.x = 40, .y = 10, .normalAttr = kSubNormal, .selectedAttr = kSubSelected, .title = "ТИП ТАБЛИЦЫ"_cp});
  if (item == 1) AspectTable(program, 1, 1);
  if (item == 2) AspectTable(program, 1, 2);
}

void MidpointMenu(Program& program) {
  engine::ClearPositions(program.slots[2]);
  // Slot 2 is computed once, before the loop, because items 2 and 3 work with the transit chart
  // and the loop itself does not compute it.
  ComputeSlot(program, 2);
  LoopState& L = program.loop;
  L.MidpointChoice = 1;
  do {
    L.MidpointChoice = MenuBox(MidpointMenuText(),
                               {.x = 40, .y = 10, .normalAttr = kSubNormal, .selectedAttr = kSubSelected, .title = "ТИП ТАБЛИЦЫ"_cp, .initial = L.MidpointChoice});
    if (L.MidpointChoice == 1) MidpointTable(program, 1, 1);
    if (L.MidpointChoice == 2) MidpointTable(program, 2, 2);
    if (L.MidpointChoice == 3) MidpointTable(program, 1, 2);
  } while (L.MidpointChoice != 0);
}

void HoffMenu(Program& program) {
  LoopState& L = program.loop;
  do {
    L.HoffChoice = MenuBox(HoffMenuText(),
                           {.x = 40, .y = 10, .normalAttr = kSubNormal, .selectedAttr = kSubSelected, .title = "ТИП ТАБЛИЦЫ"_cp, .initial = L.HoffChoice});
    if (L.HoffChoice == 1) HoffTable(program, 1, 1, nullptr);
    if (L.HoffChoice == 2) {
      // The second scheme is drawn only when slot 1 has its houses; otherwise the message appears
      // and the loop shows the menu again.
      if (HousesAvailable(program.slots[1]))
        HoffTable(program, 2, 1, nullptr);
      else
        MessageBox("Необходимы Дома !"_cp,
                   {.x = 30, .y = 11, .boxAttr = plat::palette::kYellowOnRed, .titleAttr = plat::palette::kCyanOnRed});
    }
    if (L.HoffChoice == 3) HoffTable(program, 3, 1, nullptr);
  } while (L.HoffChoice != 0);
}

void ArabicPointsMenu(Program& program) {
  Settings& set = program.settings;
  LoadParsFile(program.parts, set.ParsFile, set.TableDir, program.slots[1], set.NextHouseDegrees);
  LoopState& L = program.loop;
  do {
    L.ParsChoice = MenuBox(ParsMenuText(),
                           {.x = 40, .y = 10, .normalAttr = kSubNormal, .selectedAttr = kSubSelected, .title = "АРАБСКИЕ ТОЧКИ"_cp, .initial = L.ParsChoice});
    if (L.ParsChoice == 1) ParsGraphic(program.slots[1], program.parts, program.aspectMatrix, ChartScreenSettingsOf(set, program.orbs));
    if (L.ParsChoice == 3) {
      std::string chosen;
      // When the picker returns false, the old file name and the parts already loaded stay in use;
      // otherwise the new file is loaded at once, so the next graphic shows it.
      if (PickFileWithMask("*.prs", chosen)) {
        set.ParsFile = chosen.substr(0, kMaxFileName);
        LoadParsFile(program.parts, set.ParsFile, set.TableDir, program.slots[1], set.NextHouseDegrees);
      }
    }
  } while (L.ParsChoice != 0);
  // The loop ends only with choice 0, so the entries are released once per visit, after the last
  // graphic that could use them.
  ReleaseParsEntries(program.parts);
}

void HarmonicMenu(Program& program) {
  LoopState& L = program.loop;
  do {
    L.HarmonicChoice = MenuBox(HarmonicMenuText(),
                               {.x = 40, .y = 10, .normalAttr = kSubNormal, .selectedAttr = kSubSelected, .initial = L.HarmonicChoice});
    // The range check keeps the 0 of Esc from becoming index -1; item 3, for example, reads
    // element 2 and shows harmonic 7.
    if (L.HarmonicChoice >= 1 && L.HarmonicChoice <= 4) ShowHarmonicChart(program, kHarmonicNumbers[L.HarmonicChoice - 1], ChartScreenSettingsOf(program.settings, program.orbs));
  } while (L.HarmonicChoice != 0);
}

void TransitGraphic(Program& program) {
  program.loop.ViewSlot = 2;
  program.slots[2].Tag = 2;
  // Both charts are cleared and computed again before the screen opens, so a transit moment or
  // object list changed in the menu takes effect here.
  engine::ClearPositions(program.slots[1]);
  ComputeSlot(program, 1);
  engine::ClearPositions(program.slots[2]);
  ComputeSlot(program, 2);
  SetEntryFromSlot(program, 2, 2);
  ChartScreen(program, 2, program.settings.ElementHighlight, ChartScreenSettingsOf(program.settings, program.orbs));
}

// Runs one row of the transit menu on slot 2 and the loop state. The caption row 5 and the 0 of
// Esc match no case and do nothing, so the caller may pass every menu result.
void RunTransitItem(Program& program, int item) {
  ChartSlot& second = program.slots[2];
  LoopState& L = program.loop;
  switch (item) {
    case kTransitObjects:
      ObjectList(program, {.multiState = true, .insertKey = true, .title = "Транзитные Об\"екты"_cp}, second.ObjectOn);
      break;
    case kTransitMoment: {
      // The form starts from the moment slot 2 holds and its result is written back there. No
      // positions are computed in this case; TransitGraphic does that when it is chosen.
      SetBirthData(second, EditBirthData(program, {.x = 10, .y = 10, .title = "Транзитная дата"_cp, .shown = birth_field::Chart},
                                         BirthDataOf(second)));
      SetEntryFromSlot(program, 2, 2);
      break;
    }
    case kAspecting:
      AspectingWindow(program.settings);
      break;
    case kTransitGraphic:
      TransitGraphic(program);
      break;
    case kUnfoldKinds:
      ChooseUnfoldKinds(program, 1, L.UnfoldSet);
      // The scan and the period events are called with this single kind, not the whole set, so it
      // is derived anew after each edit: kinds 3 and 5 give 3, an empty set gives 0.
      L.UnfoldType = static_cast<std::uint8_t>(SmallestUnfoldKind(L.UnfoldSet));
      break;
    case kTransitStep:
      TransitStepMenu(L.TransitStep);
      break;
    case kRadixStep:
      RadixStepMenu(L.RadixStep);
      break;
    case kScan:
      // The scan saves the whole screen itself; without the memory for it there is no scan.
      UnfoldScan(program, L.UnfoldType, L.TransitStep, L.RadixStep);
      break;
    case kPeriodEvents:
      PeriodEventsScreen(program, L.UnfoldType);
      break;
    case kReturns:
      ReturnChartMenu(program);
      break;
    default:
      break;
  }
}

}  // namespace

std::string_view AnalysisMenuText() {
  return " Разворот Фигуры& Таблица Аспектов& Композит& & Средние Точки& Таблица Хофа& Гелиоцентр. сист.& Арабские точки& Гармонические Карты& & Ректификация@"_cp;
}
std::string_view TransitMenuText() {
  return " Перечень транзитных об ектов&*Интервал Времени&*Начало анализа& Время транзита& Аспектирование& Графика&-----Разворот Фигуры----------& Тип Разворота& Шаг по Времени Транзита& Шаг по Времени Радикса& Сканирование& События периода& Возвращения@"_cp;
}
std::string_view AspectTableMenuText() { return " Радикс-Радикс& Радикс-Транзит  @"_cp; }
// The E of СРЕДНИE is a Latin letter.
std::string_view MidpointMenuText() { return "АНАЛИЗ РАДИКСА НА СРЕДНИE ТОЧКИ&    АНАЛИЗ ТРАНЗИТА&    ТРАНЗИТ-РАДИКС@"_cp; }
std::string_view HoffMenuText() { return " Зодиакальная схема  & Земная схема& Транзитная схема@"_cp; }
std::string_view ParsMenuText() { return " Графика&-------------------& Выбор файла Парсов@"_cp; }
std::string_view HarmonicMenuText() { return "ГАРМОНИКА H4&ГАРМОНИКА H5&ГАРМОНИКА H7&ГАРМОНИКА H9@"_cp; }

// Tests the bits from 1 upward and stops at the first one set. Bit 0 is no kind: a set of 1 gives
// 0, while 40, bits 3 and 5, gives 3.
int SmallestUnfoldKind(unsigned set) {
  for (int kind = 1; kind <= kUnfoldKindCount; ++kind)
    if ((set >> kind) & 1u) return kind;
  return 0;
}

void TransitAnalysisMenu(Program& program) {
  LoopState& L = program.loop;
  do {
    L.TransitChoice = MenuBox(TransitMenuText(),
                              {.x = 40, .y = 5, .normalAttr = kSubNormal, .selectedAttr = kSubSelected, .title = " Транзитный анализ "_cp, .initial = L.TransitChoice});
    RunTransitItem(program, L.TransitChoice);
  } while (L.TransitChoice != 0);
  // Items of this menu set entry 2 from slot 2; on leaving, entry 1 is set from slot 1.
  SetEntryFromSlot(program, 1, 1);
}

// Borrows slot 1 for the view from the Sun: its object row is saved and replaced, the chart
// computed with changed options and shown, then the row and the ordinary positions are put back.
void HeliocentricTable(Program& program) {
  ChartSlot& radix = program.slots[1];
  // All planets but the Moon.
  const ObjectRow objectOn = radix.ObjectOn;
  radix.ObjectOn = ObjectPresetRow(kPresetAllPlanets);
  // Must follow the copy of the preset row, which would overwrite it.
  radix.ObjectOn[Moon] = kOff;
  // The chart seen from the Sun; Pluto from its table is not used for it.
  ChartOptions heliocentric = ChartOptionsOf(program.settings);
  heliocentric.heliocentric = true;
  heliocentric.plutoFromTable = false;
  engine::ClearPositions(program.slots[1]);
  ComputeSlotWith(program, 1, heliocentric);
  ChartScreen(program, 1, program.settings.ElementHighlight, ChartScreenSettingsOf(program.settings, program.orbs));
  // Back to the radix as it was.
  radix.ObjectOn = objectOn;
  // Slot 1 holds heliocentric positions up to here; without the new computation the next command
  // on the radix would work with them.
  engine::ClearPositions(program.slots[1]);
  ComputeSlot(program, 1);
}

// Bars 4 and 10 and the 0 of Esc fall to the default.
void RunAnalysisItem(Program& program, int item) {
  switch (item) {
    case kUnfolding: TransitAnalysisMenu(program); break;
    case kAspectTable: AspectTableMenu(program); break;
    case kComposite: Composite(program); break;
    case kMidpoints: MidpointMenu(program); break;
    case kHoff: HoffMenu(program); break;
    case kHeliocentric: HeliocentricTable(program); break;
    case kArabicPoints: ArabicPointsMenu(program); break;
    case kHarmonics: HarmonicMenu(program); break;
    case kRectification:
      Rectification(program);
      SetEntryFromSlot(program, 1, 1);
      break;
    default: break;
  }
}

void AnalysisMenu(Program& program) {
  LoopState& L = program.loop;
  // After an Esc the positions of both charts are made fresh first.
  if (L.AnalysisChoice == 0) {
    RecomputeSlot(program, 1);
    RecomputeSlot(program, 2);
    // The loop below ends only on 0, so that value marks a finished visit; it is replaced by 1 to
    // open the menu on its first row.
    L.AnalysisChoice = 1;
  }
  do {
    L.AnalysisChoice = MenuBox(AnalysisMenuText(),
                               {.x = 48, .y = 4, .normalAttr = kMainNormal, .selectedAttr = kMainSelected, .initial = L.AnalysisChoice});
    RunAnalysisItem(program, L.AnalysisChoice);
  } while (L.AnalysisChoice != 0);
}

}  // namespace nv::shell
