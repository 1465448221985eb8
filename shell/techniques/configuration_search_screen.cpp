// The search of the moments of a configuration (Insert on the dynamics screen): the loop
// question, the form for the start moment, the place and the target, the search cycle by cycle
// (End stops between cycles, Esc abandons the solver), and the list of the found moments from
// which charts go into the record list.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/calendar.h"
#include "engine/chart_slot.h"
#include "platform/console.h"
#include "platform/files/cp866.h"
#include "platform/keys.h"
#include "platform/palette.h"
#include "platform/text_screen.h"
#include "platform/widgets/menu_box.h"
#include "platform/widgets/message_box.h"
#include "settings/settings.h"
#include "shell/birth_form.h"
#include "shell/database/record_list.h"
#include "shell/moment_text.h"
#include "shell/object_list.h"
#include "shell/position_text.h"
#include "shell/program.h"
#include "shell/solver_progress.h"
#include "shell/techniques/aspect_dynamics_screen.h"
#include "shell/techniques/aspect_table_texts.h"
#include "techniques/configuration_search.h"

using nv::engine::ChartSlot, nv::engine::ObjectNameTable, nv::engine::kObjectCount, nv::engine::kOff;

using nv::plat::MenuBox, nv::plat::MessageBox;

namespace nv::shell {

namespace {

using techniques::SearchMode;

constexpr int kFoundSlot = 4;
constexpr std::uint8_t kMenuNormal = plat::palette::kBlackOnCyan, kMenuSelected = plat::palette::kWhiteOnRed,
                       kHintAttr = plat::palette::kHint;
constexpr int kHintRow1 = 24, kHintRow2 = 25;
constexpr int kFormX = 10, kFormY = 10, kListCol = 10;
constexpr char kTakenMark = '\x10';
constexpr std::size_t kEscHintWidth = 84;

std::string Centred(std::string_view text) {
  const std::size_t left = text.size() < static_cast<std::size_t>(plat::kCols) ? (plat::kCols - text.size()) / 2 : 0;
  return std::string(left, ' ') + std::string(text);
}

std::string Trimmed(std::string s) {
  s.erase(0, s.find_first_not_of(' '));
  s.erase(s.find_last_not_of(' ') + 1);
  return s;
}

std::string FormTitle(const ObjectNameTable& names, SearchMode mode, int a, int b) {
  if (techniques::IsDegreeSearch(mode, a, b)) return names[static_cast<std::size_t>(a)] + std::string(" ЗАДАЕМ ПОЛОЖЕНИЕ"_cp);
  return names[static_cast<std::size_t>(a)] + " " + std::string(SlotShortLabel(1)) + "-" + names[static_cast<std::size_t>(b)] +
         " " + std::string(SlotShortLabel(mode == SearchMode::OneChart ? 1 : 2)) + std::string(" ЗАДАЕМ УГОЛ"_cp);
}

// The first object switched on in a list, -1 when none is.
int FirstMarked(const std::array<std::uint8_t, kObjectCount>& on) {
  for (int i = 0; i < kObjectCount; ++i)
    if (on[static_cast<std::size_t>(i)] != 0) return i;
  return -1;
}

void ShowMessage(std::string_view text) { MessageBox(text,
           {.x = 30, .y = 10, .boxAttr = plat::palette::kWhiteOnRed, .titleAttr = plat::palette::kWhiteOnRed}); }

}  // namespace

// The name of a chart found by the search: the objects and the target, without blanks.
std::string FoundChartName(int mode, int a, int b, double target) {
  const auto searchMode = static_cast<SearchMode>(mode);
  if (techniques::IsDegreeSearch(searchMode, a, b)) {
    std::string sign = SignDegText(target);
    std::replace(sign.begin(), sign.end(), ' ', '_');
    return TrimmedShortName(a) + "_^" + sign;
  }
  const std::string angle = Trimmed(DegreesMinutesText(target));
  if (searchMode == SearchMode::OneChart) return TrimmedShortName(a) + "-" + TrimmedShortName(b) + "^" + angle;
  return TrimmedShortName(a) + std::string("_рад.-"_cp) + TrimmedShortName(b) + std::string("_трз."_cp) + "^" + angle;
}

void ConfigurationSearch(Program& p, int mode, int objectA, int objectB) {
  const auto searchMode = mode == 2 ? SearchMode::TwoCharts : SearchMode::OneChart;
  // The screen is put back however the search ends.
  auto saved = plat::SaveRect(1, 1, plat::kCols, plat::kRows);
  if (!saved) return;
  const std::uint8_t oldAttr = plat::TextAttr();
  auto finish = [&] {
    plat::FullWindow();
    plat::SetTextAttr(oldAttr);
    plat::RestoreRect(*saved);
  };
  // The start moment and place: a copy of the chart of the moving objects.
  ChartSlot scratch = p.slots[searchMode == SearchMode::OneChart ? 1 : 2];
  // The first object from a list; none marked leaves nothing to search for.
  if (objectA == kPickFirstObject) {
    scratch.ObjectOn.fill(kOff);
    ObjectList(p, {.title = "Учет объектов"_cp}, scratch.ObjectOn);
    objectA = FirstMarked(scratch.ObjectOn);
    if (objectA < 0) {
      ShowMessage("Не выбран ни один объект:\r\nискать нечего"_cp);
      return finish();
    }
  }
  // Whether to look for the passes of a retrograde loop, with its fixed step and 3 cycles.
  bool fixedStep = false;
  if (techniques::CanFormLoops(searchMode, objectA, objectB)) {
    const int item = MenuBox("Общий обзор&Поиск годовых петель@"_cp,
                             {.x = 20, .y = 10, .normalAttr = kMenuNormal, .selectedAttr = kMenuSelected});
    if (item == 0) return finish();
    fixedStep = item == 2;
  }
  const int cycles = fixedStep ? techniques::kLoopSearchCycles : std::clamp<int>(p.settings.SearchCycles, 1, 9);
  // The proposed target and the form.
  double target = techniques::ProposedTarget(searchMode, objectA, objectB, p.slots[1], p.slots[2]);
  plat::FastWrite(" Программа будет искать время образования заданного угла между объектами или   "_cp, kHintRow1, 1, kHintAttr);
  plat::FastWrite(" положение объекта в заданном градусе,начиная с заданного времени              "_cp, kHintRow2, 1, kHintAttr);
  BirthData start = BirthDataOf(scratch);
  start.angle = target;
  const std::string title = FormTitle(p.objectNames, searchMode, objectA, objectB);
  start = EditBirthData(p, {.x = kFormX, .y = kFormY, .title = title,
                         .shown = birth_field::Date | birth_field::Hour | birth_field::Place | birth_field::Angle},
                        start);
  SetBirthData(scratch, start);
  target = start.angle;
  // The screen back, and the search asked for in the form.
  plat::RestoreRect(*saved);
  techniques::SearchRequest q;
  q.mode = searchMode;
  q.objectA = objectA;
  q.objectB = objectB;
  q.target = target;
  q.radixA = p.slots[1].Position[static_cast<std::size_t>(objectA)];
  q.from = scratch.EpochT;
  q.longitude = scratch.Longitude;
  q.latitude = scratch.Latitude;
  q.fixedStep = fixedStep;
  q.cycles = cycles;
  q.options = ChartOptionsOf(p.settings);
  // The cycles; End, typed while one runs or between two, stops the search before the next.
  TakeEndPressed();
  const techniques::SearchResult r = techniques::RunConfigurationSearch(q, [] {
    return TakeEndPressed() || (plat::KeyPressed() && plat::ReadKey() == key::End);
  });
  if (r.stopped || r.abandoned) return finish();
  // Nothing found in the first three cycles: the search failed.
  if (!r.AnyOfFirstThree()) {
    ShowMessage("Не удалось найти такой конфигурации !"_cp);
    return finish();
  }
  // The list of the found moments.
  std::vector<std::string> items;
  for (const techniques::SearchCycle& c : r.cycles) items.push_back(c.found ? " " + MomentText(c.T) + " " : std::string());
  plat::FastWrite(PadRight(Centred(std::string("    \"Enter\"-Занести выбранную карту в оперативную Базу Данных \""_cp) +
                                   "\x18,\x19" + std::string("\"-Выбор карты "_cp)),
                           plat::kCols),
                  kHintRow1, 1, kHintAttr);
  plat::FastWrite(PadRight(std::string("    \"Esc\"-Выход"_cp), kEscHintWidth), kHintRow2, 1, kHintAttr);
  const int listRow = (plat::kRows - cycles) / 2 + 1;
  for (int chosen = 1;;) {
    std::string menu;
    for (std::size_t k = 0; k < items.size(); ++k) menu += (k ? "&" : "") + items[k];
    menu += "@";
    chosen = MenuBox(menu,
                     {.x = kListCol, .y = listRow, .normalAttr = kMenuNormal, .selectedAttr = kMenuSelected, .title = "ЦИКЛ. КАРТА"_cp, .initial = chosen});
    if (chosen == 0) break;
    const techniques::SearchCycle& c = r.cycles[static_cast<std::size_t>(chosen - 1)];
    if (!c.found) continue;
    ChartSlot& found = p.slots[kFoundSlot];
    found.Name = FoundChartName(mode, objectA, objectB, target);
    found.ObjectOn = p.slots[1].ObjectOn;
    found.Longitude = scratch.Longitude;
    found.Latitude = scratch.Latitude;
    found.EpochT = c.T;
    AddEntryFromSlot(p, kFoundSlot);
    items[static_cast<std::size_t>(chosen - 1)][0] = kTakenMark;
  }
  // The screen back.
  finish();
}

}  // namespace nv::shell
