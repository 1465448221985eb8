// The birth-time rectification screen: a directional moment moved with Up and Down and the
// directed Midheaven and Ascendant at it with their aspects to the radix; an event date (F6)
// that the directional moment follows while the birth is moved by 4 minutes (Right, Left);
// the search of the birth moment that makes a chosen directed aspect exact on the event (F4)
// with the bank of the moments found (F5) and the criteria (F3, Alt-F3).
//
// The screen computes with the topocentric houses whatever the user's system (which it leaves
// as it is) and puts the radix back in the user's houses however it is left.
#include "shell/rectification/rectification_screen.h"

#include <cstdint>
#include <string>
#include <string_view>

#include "shell/chart_screen/chart_screen.h"
#include "engine/angles.h"
#include "engine/calendar.h"
#include "engine/chart_objects.h"
#include "engine/chart_slot.h"
#include "engine/houses.h"
#include "engine/packed.h"
#include "platform/console.h"
#include "platform/files/cp866.h"
#include "platform/keys.h"
#include "platform/palette.h"
#include "platform/text_screen.h"
#include "platform/widgets/menu_box.h"
#include "platform/widgets/message_box.h"
#include "settings/settings.h"
#include "shell/birth_form.h"
#include "shell/chart_compute.h"
#include "shell/moment_text.h"
#include "shell/position_text.h"
#include "shell/program.h"
#include "shell/program_state.h"
#include "shell/rectification/criteria_screens.h"
#include "shell/rectification/direction_options.h"
#include "shell/rectification/rectification_bank.h"
#include "shell/rectification/rectification_state.h"
#include "shell/rectification/rectification_texts.h"
#include "techniques/birth_time_search.h"
#include "techniques/directed_situations.h"
#include "techniques/house_rulership.h"

using nv::engine::Ascendant, nv::engine::CalendarFromCenturies, nv::engine::CalendarMoment,
      nv::engine::ChartOptions, nv::engine::ChartSlot,
      nv::engine::ClearPositions, nv::engine::DecimalToPacked, nv::engine::HousesSolar,
      nv::engine::JulianCenturies, nv::engine::NormalizeAngle, nv::engine::OneDay,
      nv::engine::OneMinute, nv::engine::SolveOutcome, nv::engine::YearDays, nv::engine::Zenith;

using nv::chart::ChartScreenSettingsOf;

using nv::plat::MenuBox, nv::plat::MessageBox;

namespace nv::shell {

namespace {

namespace tq = techniques;

constexpr std::uint8_t kBackground = plat::palette::kWhiteOnBlack, kFrameAttr = plat::palette::kWhiteOnBlue,
                       kLineAttr = plat::palette::kYellowOnBlue, kChangedAttr = plat::palette::kWhiteOnCyan;
constexpr std::uint8_t kHelpNormal = plat::palette::kKeyLineText, kHelpHigh = plat::palette::kKeyLineKey;
constexpr std::uint8_t kMessageAttr = plat::palette::kMessage, kMenuNormal = plat::palette::kMenu,
                       kMenuSelected = plat::palette::kMenuBar;
constexpr int kMessageX = 15, kMessageY = 10;
constexpr int kFormX = 10, kFormY = 10;

// The left column of frames and the lines in them.
constexpr int kLineCol = 2;
constexpr std::size_t kLineWidth = 38;
constexpr int kMomentRow = 4, kPlaceRow = 5, kAgeRow = 8, kMcRow = 11, kAscRow = 12;
// The situation list in the right frame.
constexpr int kListX1 = 42, kListY1 = 4, kListX2 = 79, kListY2 = 24;

// Steps of the directional moment, in hours: a year, a month, a week of directed age.
constexpr double kStepHours[] = {1 / 15.0405, 1.0 / 180, 1.0 / 810};
constexpr double kRadixShiftMinutes = 4;
constexpr double kEventHour = 12;   // the event date is taken at noon
constexpr double kSearchHour = 0;   // ... and at midnight by the birth-time search
constexpr int kMidheavenObject = Zenith, kAscendantObject = Ascendant;

// Help line texts: 0x01 switches between the normal and the highlighted colour.
std::string HelpLine1() {
  return std::string(" \x01" "F2\x01" "-Шаг по времени \x01(Alt)F3\x01-Гермес \x01" "F4\x01"_cp) +
         std::string("-Поиск Времени Рождения \x01\x1A\x1B\x01-Изм.Радикс времени"_cp);
}
std::string HelpLine2() {
  return std::string("\x01" "F5\x01-Радикс из БАНКА ДАТ \x01\x18\x19\x01-Дирекционное Движение "_cp) +
         std::string("\x01" "F6\x01-Событие \x01" "F7\x01-Графика \x01" "Esc\x01-Выход   "_cp);
}

void Message(std::string_view text) { MessageBox(text,
           {.x = kMessageX, .y = kMessageY, .boxAttr = kMessageAttr, .titleAttr = kMessageAttr}); }

struct Screen {
  explicit Screen(Program& p)
      : program(p), st(p.rectification), options(ChartOptionsOf(p.settings)), ellipsoid(p.settings.EarthEllipsoid) {
    options.houses = tq::RectificationHouses(ellipsoid);
  }
  Program& program;
  RectificationState& st;
  ChartOptions options;  // the user's, with the rectification's houses
  bool ellipsoid;
  double DirectionalMoment = 0;
  double DirectedMC = 0, DirectedASC = 0;
  int signMC = 0, signASC = 0, prevSignMC = 0, prevSignASC = 0;
  double DirectionStep = kStepHours[0];
  int stepItem = 1;
  tq::SituationTable situations;
  std::int32_t eventYear = 0, eventMonth = 0, eventDay = 0;

  ChartSlot& radix() const { return program.slots[1]; }
  bool eventGiven() const { return st.EventAge != kNoEvent; }

  // ---- drawing ----------------------------------------------------------------------------
  void DrawFrames() const {
    plat::DrawFrame(1, 3, 40, 6, kFrameAttr, kFrameAttr, "ДАТА ВРЕМЯ И МЕСТО РОЖДЕНИЯ"_cp);
    plat::DrawFrame(1, 7, 40, 9, kFrameAttr, kFrameAttr, "СООТВЕТСТВУЮЩИЙ ВОЗРАСТ И ДАТА"_cp);
    plat::DrawFrame(1, 10, 40, 13, kFrameAttr, kFrameAttr, "ПОЛОЖЕНИЕ ДИРЕКЦИОННЫХ MC И Asc"_cp);
    plat::DrawFrame(1, 14, 40, 25, kFrameAttr, kFrameAttr, "БАНК ВРЕМЕН РОЖДЕНИЯ"_cp);
    plat::DrawFrame(41, 3, 80, 25, kFrameAttr, kFrameAttr, "АСПЕКТЫ MC И Asc К РАДИКАЛЬНОЙ КАРТЕ"_cp);
  }
  void DrawRadixMoment() const {
    plat::FastWrite(PadTo(MomentTextSeconds(radix().EpochT) + " GMT", kLineWidth), kMomentRow, kLineCol, kLineAttr);
  }
  void DrawRadixPlace() const {
    const std::string text = std::string("Шир="_cp) + FixedText(DecimalToPacked(radix().Latitude), 9, 4) +
                             std::string("  Долг="_cp) + FixedText(DecimalToPacked(radix().Longitude), 9, 4);
    plat::FastWrite(PadTo(text, kLineWidth), kPlaceRow, kLineCol, kLineAttr);
  }
  void DrawAge() const {
    const double age = tq::DirectedAge(DirectedMC, radix().Position[kMidheavenObject]);
    const std::string text = std::string("ВОЗРАСТ-"_cp) + FixedText(age, 6, 2) + std::string(" Г.("_cp) +
                             DateWordsText(radix().EpochT + age * YearDays * OneDay) + ")";
    plat::FastWrite(PadTo(text, kLineWidth), kAgeRow, kLineCol, kLineAttr);
  }
  void DrawSituations() const {
    plat::SetWindow(kListX1, kListY1, kListX2, kListY2);
    plat::SetTextAttr(kBackground);
    plat::ClearWindow();
    plat::FullWindow();
    const std::size_t width = kListX2 - kListX1 + 1;  // the frame's right border stays
    for (int i = 0; i < situations.count; ++i) {
      std::string line = SituationLine(radix(), st.Rulership, situations.entries[static_cast<std::size_t>(i)],
                                       DirectedMC, DirectedASC);
      if (line.size() > width) line.resize(width);
      plat::FastWrite(line, kListY1 + i, kListX1, kLineAttr);
    }
  }
  // The directed angles' rows (highlighted when the sign changed) and their aspects.
  void AnglesPanel() {
    prevSignMC = signMC;
    prevSignASC = signASC;
    signMC = SignOfLongitude(DirectedMC);
    signASC = SignOfLongitude(DirectedASC);
    situations = tq::DirectedSituations(radix(), DirectedMC, DirectedASC, st.Rulership, st.Filters,
                                        program.settings.AspectSet);
    DrawSituations();
    plat::FastWrite(PadTo("MC   " + SignDegText(DirectedMC), kLineWidth), kMcRow, kLineCol,
                    signMC != prevSignMC ? kChangedAttr : kLineAttr);
    plat::FastWrite(PadTo("ASC  " + SignDegText(DirectedASC), kLineWidth), kAscRow, kLineCol,
                    signASC != prevSignASC ? kChangedAttr : kLineAttr);
  }
  void ComputeDirectedAngles() {
    const tq::DirectedAnglesResult d =
        tq::DirectedAngles(DirectionalMoment, radix().Latitude, radix().Longitude, options.houses);
    DirectedMC = d.mc;
    DirectedASC = d.asc;
  }
  void DisplayUpdate() {
    ComputeDirectedAngles();
    AnglesPanel();
    DrawAge();
  }

  // ---- the radix ------------------------------------------------------------------------
  void RadixRefresh() {
    ChartSlot& r = radix();
    engine::ClearPositions(program.slots[1]);
    ComputeSlotWith(program, 1, options);
    tq::HouseRulership(r, options.nextHouseDegrees, st.Rulership);
  }
  void EventFollowUp() {
    RadixRefresh();
    const tq::MomentResult m = tq::DirectionalMomentOfAge(radix(), st.EventAge, options.houses);
    if (m.found())
      DirectionalMoment = m.T;
    else if (m.outcome != SolveOutcome::Abandoned)
      Message("Дирекционный момент события не найден !"_cp);
    DrawRadixMoment();
  }

  // ---- keys -----------------------------------------------------------------------------
  void StepMenu() {
    stepItem = MenuBox("1 Год&1 Месяц&1 Неделя@"_cp,
                       {.x = 15, .y = 4, .normalAttr = kMenuNormal, .selectedAttr = kMenuSelected, .title = "Шаг"_cp, .initial = stepItem});
    if (stepItem >= 1 && stepItem <= 3) DirectionStep = kStepHours[stepItem - 1];
  }
  void Criteria() {
    switch (CheckCriteria(program, ellipsoid)) {
      case CriteriaCheck::NoneHeld:
        Message("КРИТЕРИИ ГЕРМЕСА БОНАТИ И ГЕРИХА НЕ ВЫПОЛНЯЮТСЯ !"_cp);
        break;
      case CriteriaCheck::NotFound:
        Message("МОМЕНТ ЗАЧАТИЯ НЕ НАЙДЕН,\r\nКРИТЕРИИ БОНАТИ И ГЕРИХА НЕ ВЫПОЛНЯЮТСЯ !"_cp);
        break;
      default:
        break;
    }
  }
  void BankKey() {
    if (st.BankCount == 0) {
      Message("БАНК ДАТ ПУСТ !"_cp);
      return;
    }
    if (const int n = BankCommands(st)) {
      radix().EpochT = BankAt(st, n).BirthMoment;
      RadixRefresh();
      DrawRadixMoment();
    }
  }
  void EventDate() {
    if (!eventGiven()) {
      const CalendarMoment second = CalendarOf(program.slots[2]);
      eventYear = second.year;
      eventMonth = second.month;
      eventDay = second.day;
    }
    EditDate("Задайте дату события"_cp, nullptr, eventYear, eventMonth, eventDay);
    st.EventAge = tq::AgeYears(radix().EpochT, JulianCenturies(eventYear, eventMonth, eventDay, kEventHour));
    EventFollowUp();
  }
  void MoveRadix(double minutes) {
    if (!eventGiven()) {
      Message("Перед сканированием даты рождения\r\nзадайте дату события (клавиша F6)"_cp);
      return;
    }
    radix().EpochT += minutes * OneMinute;
    EventFollowUp();
  }
  void Chart() {
    // The chart shows the radix in the user's houses; the screen's come back after.
    engine::ClearPositions(program.slots[1]);
    ComputeSlot(program, 1);
    ChartScreen(program, 1, false, ChartScreenSettingsOf(program.settings, program.orbs));  // without the element fills
    RadixRefresh();
  }
  void EditDate(std::string_view title, std::string* name, std::int32_t& y, std::int32_t& m, std::int32_t& d) {
    BirthData date;
    if (name) date.name = *name;
    date.year = y, date.month = m, date.day = d;
    const unsigned shown = birth_field::Date | (name ? birth_field::Name : 0u);
    date = EditBirthData(program, {.x = kFormX, .y = kFormY, .title = title, .shown = shown}, date);
    if (name) *name = date.name;
    y = date.year, m = date.month, d = date.day;
  }
  void BirthTimeSearch();
  // Esc: keep or empty the bank and leave, or stay (Esc again).
  bool ExitMenu() {
    const int c = MenuBox("Сохраняем БАНК РАДИКСНЫХ ДАТ&Уничтожаем@"_cp,
                          {.x = 15, .y = 4, .normalAttr = kMenuNormal, .selectedAttr = kMenuSelected, .initial = stepItem});
    if (c == 0) return false;
    st.ClearBankOnEntry = c == 2;
    return true;
  }
};

void Screen::BirthTimeSearch() {
  if (st.BankCount == kBankSize) {
    Message("БАНК РАДИКСНЫХ ДАТ может содержать не более 10 зиписей !\r\nОсвободите БАНК от ненужных записей (F5 Delete)"_cp);
    return;
  }
  if (situations.count == 0) return;
  // Aspects to objects that come from the houses move with the birth time: with no other
  // aspect there is nothing to search from.
  bool anySearchable = false;
  for (int i = 0; i < situations.count; ++i)
    anySearchable |= !tq::HouseDependent(situations.entries[static_cast<std::size_t>(i)].Object);
  if (!anySearchable) {
    Message("НЕТ АСПЕКТОВ ДЛЯ ПОИСКА ВРЕМЕНИ РОЖДЕНИЯ !"_cp);
    return;
  }
  // The situation: aspects to objects that come from the houses are bars.
  std::string items;
  for (int i = 0; i < situations.count; ++i) {
    const tq::Situation& s = situations.entries[static_cast<std::size_t>(i)];
    if (i > 0) items += "&";
    items += tq::HouseDependent(s.Object) ? std::string(" ") : SituationText(radix(), s, DirectedMC, DirectedASC);
  }
  items += "@";
  const int k = MenuBox(items,
                        {.x = 10, .y = 3, .normalAttr = kMenuNormal, .selectedAttr = kMenuSelected, .title = "Выбор ситуации"_cp});
  if (k == 0) return;
  const tq::Situation s = situations.entries[static_cast<std::size_t>(k - 1)];
  if (tq::HouseDependent(s.Object)) return;
  // The event's date: the one given with F6, else the date the directed Midheaven stands for.
  std::int32_t y = eventYear, m = eventMonth, d = eventDay;
  if (!eventGiven()) {
    const double years = NormalizeAngle(DirectedMC - radix().Position[kMidheavenObject]);
    const CalendarMoment c = CalendarFromCenturies(radix().EpochT + years * YearDays * OneDay);
    y = c.year, m = c.month, d = c.day;
  }
  EditDate(SituationLine(radix(), st.Rulership, s, DirectedMC, DirectedASC), &radix().Name, y, m, d);
  // The search; a record is made only for a moment found.
  const tq::BirthTimeResult found =
      tq::SearchBirthTime(radix(), s, DirectedMC, DirectedASC, JulianCenturies(y, m, d, kSearchHour), options.houses);
  if (!found.found()) {
    if (found.outcome != SolveOutcome::Abandoned) Message("ВРЕМЯ РОЖДЕНИЯ НЕ НАЙДЕНО !"_cp);
    return;
  }
  BankRecord& r = BankAt(st, ++st.BankCount);
  r = BankRecord{s.Kind, s.Aspect, s.Object, DirectedMC, DirectedASC, found.birthMoment, found.birthMoment,
                 kNotChecked, 0};
  // The criteria for the moment found, on the radix moved there and back.
  const int c = MenuBox("Проверяем ТРУТИНУ ГЕРМЕСА,БОНАТИ и ГЕРИХА&Не проверяем@"_cp,
                        {.x = 20, .y = 10, .normalAttr = kMenuNormal, .selectedAttr = kMenuSelected});
  if (c == 1) {
    const ChartSlot kept = radix();
    radix().EpochT = r.BirthMoment;
    RadixRefresh();
    const CriteriaCheck check = CheckCriteria(program, ellipsoid);
    if (check != CriteriaCheck::Abandoned) r.Status = check == CriteriaCheck::Held ? kCriterionHolds : kNoCriterion;
    radix() = kept;
    tq::HouseRulership(radix(), options.nextHouseDegrees, st.Rulership);
  }
  DrawBank(st);
}

// Leaving by any way puts the radix back in the user's houses, forgets the event and
// restores the screen.
struct LeaveScreen {
  Program& program;
  RectificationState& st;
  plat::SavedRect saved;
  ~LeaveScreen() {
    st.EventAge = kNoEvent;
    engine::ClearPositions(program.slots[1]);
    ComputeSlot(program, 1);
    plat::FullWindow();
    plat::RestoreRect(saved);
  }
};

}  // namespace

void Rectification(Program& program) {
  RectificationState& st = program.rectification;
  // The screen needs the houses of a system other than the solar one.
  if (!HousesAvailable(program.slots[1]) || program.settings.HouseSystem == HousesSolar) {
    Message("НЕОБХОДИМО ИСПОЛЬЗОВАТЬ ЛЮБУЮ СИСТЕМУ ДОМОВ\r\n             КРОМЕ СОЛНЕЧНОЙ !"_cp);
    return;
  }
  auto saved = plat::SaveRect(1, 1, plat::kCols, plat::kRows);
  if (!saved) return;
  LeaveScreen leave{program, st, std::move(*saved)};
  // The empty screen with its help lines.
  plat::FullWindow();
  plat::SetTextAttr(kBackground);
  plat::ClearWindow();
  plat::FlexWrite(HelpLine1(), 1, 1, kHelpNormal, kHelpHigh);
  plat::FlexWrite(HelpLine2(), 2, 1, kHelpNormal, kHelpHigh);
  if (st.ClearBankOnEntry) ClearBank(st);
  // The radix in the screen's houses, the directional moment on it.
  Screen sc(program);
  sc.RadixRefresh();
  sc.signMC = SignOfLongitude(sc.radix().Position[kMidheavenObject]);
  sc.signASC = SignOfLongitude(sc.radix().Position[kAscendantObject]);
  sc.DirectionalMoment = sc.radix().EpochT;
  sc.DrawFrames();
  sc.DrawRadixMoment();
  sc.DrawRadixPlace();
  sc.ComputeDirectedAngles();
  sc.AnglesPanel();
  DrawBank(st);
  // The keys, each followed by the display update; Esc offers to leave.
  for (;;) {
    const std::uint16_t k = plat::ReadKey();
    switch (k) {
      case key::Up: sc.DirectionalMoment += sc.DirectionStep * OneDay / 24; break;
      case key::Down: sc.DirectionalMoment -= sc.DirectionStep * OneDay / 24; break;
      case key::F2: sc.StepMenu(); break;
      case key::F3: sc.Criteria(); break;
      case key::AltF(3): TrutinaTable(sc.radix().EpochT, sc.radix().Latitude, sc.radix().Longitude, sc.ellipsoid); break;
      case key::F4: sc.BirthTimeSearch(); break;
      case key::F5: sc.BankKey(); break;
      case key::F6: sc.EventDate(); break;
      case key::F7: sc.Chart(); break;
      case key::F8: DirectionOptions(st.Filters); break;
      case key::Right: sc.MoveRadix(kRadixShiftMinutes); break;
      case key::Left: sc.MoveRadix(-kRadixShiftMinutes); break;
      default: break;
    }
    sc.DisplayUpdate();
    if (k == key::Esc && sc.ExitMenu()) return;
  }
}

}  // namespace nv::shell
