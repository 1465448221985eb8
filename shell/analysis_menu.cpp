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
#include "shell/program_bridge.h"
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

using nv::engine::ChartOptions, nv::engine::ChartSlot, nv::engine::ChartSlots,
      nv::engine::ClearPositions, nv::engine::Moon, nv::engine::kOff;

using nv::chart::ChartScreen, nv::chart::ChartScreenSettingsOf, nv::chart::LoadParsFile,
      nv::chart::ParsGraphic, nv::chart::ReleaseParsEntries, nv::chart::ShowHarmonicChart;

using nv::plat::MenuBox, nv::plat::MessageBox;

namespace nv::shell {

namespace {

// Colours of the analysis menu and of its sub-menus.
constexpr std::uint8_t kMainNormal = plat::palette::kMenu, kMainSelected = plat::palette::kMenuBar;
constexpr std::uint8_t kSubNormal = plat::palette::kBlackOnGreen, kSubSelected = plat::palette::kWhiteOnRed;
constexpr std::size_t kMaxFileName = 79;

// Items of the F4 menu (rows 4 and 10 are bars).
enum AnalysisItem {
  kUnfolding = 1, kAspectTable = 2, kComposite = 3, kMidpoints = 5, kHoff = 6,
  kHeliocentric = 7, kArabicPoints = 8, kHarmonics = 9, kRectification = 11
};
// Visible rows of the transit menu (row 5 is the caption).
enum TransitItem {
  kTransitObjects = 1, kTransitMoment = 2, kAspecting = 3, kTransitGraphic = 4,
  kUnfoldKinds = 6, kTransitStep = 7, kRadixStep = 8, kScan = 9, kPeriodEvents = 10, kReturns = 11
};

constexpr int kHarmonicNumbers[] = {4, 5, 7, 9};  // items 1..4 of the harmonic menu

void AspectTableMenu() {
  int item = MenuBox(AspectTableMenuText(),
                     {.x = 40, .y = 10, .normalAttr = kSubNormal, .selectedAttr = kSubSelected, .title = "ТИП ТАБЛИЦЫ"_cp});
  if (item == 1) AspectTable(CurrentProgram(), 1, 1);
  if (item == 2) AspectTable(CurrentProgram(), 1, 2);
}

void MidpointMenu() {
  ClearPositions(2);
  ComputeSlot(2);
  LoopState& L = TheLoopState();
  L.MidpointChoice = 1;
  do {
    L.MidpointChoice = MenuBox(MidpointMenuText(),
                               {.x = 40, .y = 10, .normalAttr = kSubNormal, .selectedAttr = kSubSelected, .title = "ТИП ТАБЛИЦЫ"_cp, .initial = L.MidpointChoice});
    if (L.MidpointChoice == 1) MidpointTable(CurrentProgram(), 1, 1);
    if (L.MidpointChoice == 2) MidpointTable(CurrentProgram(), 2, 2);
    if (L.MidpointChoice == 3) MidpointTable(CurrentProgram(), 1, 2);
  } while (L.MidpointChoice != 0);
}

void HoffMenu() {
  LoopState& L = TheLoopState();
  do {
    L.HoffChoice = MenuBox(HoffMenuText(),
                           {.x = 40, .y = 10, .normalAttr = kSubNormal, .selectedAttr = kSubSelected, .title = "ТИП ТАБЛИЦЫ"_cp, .initial = L.HoffChoice});
    if (L.HoffChoice == 1) HoffTable(CurrentProgram(), 1, 1, nullptr);
    if (L.HoffChoice == 2) {
      if (HousesAvailable(ChartSlots()[1]))
        HoffTable(CurrentProgram(), 2, 1, nullptr);
      else
        MessageBox("Необходимы Дома !"_cp,
                   {.x = 30, .y = 11, .boxAttr = plat::palette::kYellowOnRed, .titleAttr = plat::palette::kCyanOnRed});
    }
    if (L.HoffChoice == 3) HoffTable(CurrentProgram(), 3, 1, nullptr);
  } while (L.HoffChoice != 0);
}

void ArabicPointsMenu() {
  Settings& set = TheSettings();
  LoadParsFile(ArabicParts(), set.ParsFile, set.TableDir, ChartSlots()[1], set.NextHouseDegrees);
  LoopState& L = TheLoopState();
  do {
    L.ParsChoice = MenuBox(ParsMenuText(),
                           {.x = 40, .y = 10, .normalAttr = kSubNormal, .selectedAttr = kSubSelected, .title = "АРАБСКИЕ ТОЧКИ"_cp, .initial = L.ParsChoice});
    if (L.ParsChoice == 1) ParsGraphic(ChartSlots()[1], ArabicParts(), TheAspectMatrix(), ChartScreenSettingsOf(set, TheOrbTable()));
    if (L.ParsChoice == 3) {
      std::string chosen;
      if (PickFileWithMask("*.prs", chosen)) {
        set.ParsFile = chosen.substr(0, kMaxFileName);
        LoadParsFile(ArabicParts(), set.ParsFile, set.TableDir, ChartSlots()[1], set.NextHouseDegrees);
      }
    }
  } while (L.ParsChoice != 0);
  ReleaseParsEntries(ArabicParts());
}

void HarmonicMenu() {
  LoopState& L = TheLoopState();
  do {
    L.HarmonicChoice = MenuBox(HarmonicMenuText(),
                               {.x = 40, .y = 10, .normalAttr = kSubNormal, .selectedAttr = kSubSelected, .initial = L.HarmonicChoice});
    if (L.HarmonicChoice >= 1 && L.HarmonicChoice <= 4) ShowHarmonicChart(CurrentProgram(), kHarmonicNumbers[L.HarmonicChoice - 1], ChartScreenSettingsOf(TheSettings(), TheOrbTable()));
  } while (L.HarmonicChoice != 0);
}

void TransitGraphic() {
  TheLoopState().ViewSlot = 2;
  ChartSlots()[2].Tag = 2;
  ClearPositions(1);
  ComputeSlot(1);
  ClearPositions(2);
  ComputeSlot(2);
  SetEntryFromSlot(CurrentProgram(), 2, 2);
  ChartScreen(CurrentProgram(), 2, TheSettings().ElementHighlight, ChartScreenSettingsOf(TheSettings(), TheOrbTable()));
}

void RunTransitItem(int item) {
  ChartSlot& second = ChartSlots()[2];
  LoopState& L = TheLoopState();
  switch (item) {
    case kTransitObjects:
      ObjectList({.multiState = true, .insertKey = true, .title = "Транзитные Об\"екты"_cp}, second.ObjectOn);
      break;
    case kTransitMoment: {
      SetBirthData(second, EditBirthData({.x = 10, .y = 10, .title = "Транзитная дата"_cp, .shown = birth_field::Chart},
                                         BirthDataOf(second)));
      SetEntryFromSlot(CurrentProgram(), 2, 2);
      break;
    }
    case kAspecting:
      AspectingWindow(TheSettings());
      break;
    case kTransitGraphic:
      TransitGraphic();
      break;
    case kUnfoldKinds:
      ChooseUnfoldKinds(1, L.UnfoldSet);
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
      UnfoldScan(CurrentProgram(), L.UnfoldType, L.TransitStep, L.RadixStep);
      break;
    case kPeriodEvents:
      PeriodEventsScreen(CurrentProgram(), L.UnfoldType);
      break;
    case kReturns:
      ReturnChartMenu(CurrentProgram());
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

int SmallestUnfoldKind(unsigned set) {
  for (int kind = 1; kind <= kUnfoldKindCount; ++kind)
    if ((set >> kind) & 1u) return kind;
  return 0;
}

void TransitAnalysisMenu() {
  LoopState& L = TheLoopState();
  do {
    L.TransitChoice = MenuBox(TransitMenuText(),
                              {.x = 40, .y = 5, .normalAttr = kSubNormal, .selectedAttr = kSubSelected, .title = " Транзитный анализ "_cp, .initial = L.TransitChoice});
    RunTransitItem(L.TransitChoice);
  } while (L.TransitChoice != 0);
  SetEntryFromSlot(CurrentProgram(), 1, 1);
}

void HeliocentricTable() {
  ChartSlot& radix = ChartSlots()[1];
  // All planets but the Moon.
  const ObjectRow objectOn = radix.ObjectOn;
  radix.ObjectOn = ObjectPresetRow(kPresetAllPlanets);
  radix.ObjectOn[Moon] = kOff;
  // The chart seen from the Sun; Pluto from its table is not used for it.
  ChartOptions heliocentric = ChartOptionsOf(TheSettings());
  heliocentric.heliocentric = true;
  heliocentric.plutoFromTable = false;
  ClearPositions(1);
  ComputeSlotWith(1, heliocentric);
  ChartScreen(CurrentProgram(), 1, TheSettings().ElementHighlight, ChartScreenSettingsOf(TheSettings(), TheOrbTable()));
  // Back to the radix as it was.
  radix.ObjectOn = objectOn;
  ClearPositions(1);
  ComputeSlot(1);
}

void RunAnalysisItem(int item) {
  switch (item) {
    case kUnfolding: TransitAnalysisMenu(); break;
    case kAspectTable: AspectTableMenu(); break;
    case kComposite: Composite(CurrentProgram()); break;
    case kMidpoints: MidpointMenu(); break;
    case kHoff: HoffMenu(); break;
    case kHeliocentric: HeliocentricTable(); break;
    case kArabicPoints: ArabicPointsMenu(); break;
    case kHarmonics: HarmonicMenu(); break;
    case kRectification:
      Rectification(CurrentProgram());
      SetEntryFromSlot(CurrentProgram(), 1, 1);
      break;
    default: break;
  }
}

void AnalysisMenu() {
  LoopState& L = TheLoopState();
  // After an Esc the positions of both charts are made fresh first.
  if (L.AnalysisChoice == 0) {
    RecomputeSlot(1);
    RecomputeSlot(2);
    L.AnalysisChoice = 1;
  }
  do {
    L.AnalysisChoice = MenuBox(AnalysisMenuText(),
                               {.x = 48, .y = 4, .normalAttr = kMainNormal, .selectedAttr = kMainSelected, .initial = L.AnalysisChoice});
    RunAnalysisItem(L.AnalysisChoice);
  } while (L.AnalysisChoice != 0);
}

}  // namespace nv::shell
