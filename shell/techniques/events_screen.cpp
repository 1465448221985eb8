// The events screen: the period in two birth-data forms, the list in a pick list, the chart of
// an event's moment on the second chart, the list written as text or as a calendar; and the
// returns as the second chart.
#include "shell/techniques/events_screen.h"

#include <cmath>
#include <optional>

#include "chart/aspects_catalogue.h"
#include "shell/chart_screen/chart_screen.h"
#include "chart/orb_table.h"
#include "chart/report_name.h"
#include "engine/calendar.h"
#include "engine/chart_objects.h"
#include "engine/solver_progress.h"
#include "platform/files/cp866.h"
#include "platform/files/data_files.h"
#include "platform/files/file_save.h"
#include "platform/keys.h"
#include "platform/palette.h"
#include "platform/widgets/pick_list.h"
#include "platform/text_screen.h"
#include "settings/settings.h"
#include "shell/program.h"
#include "shell/techniques/aspect_table_texts.h"
#include "shell/birth_form.h"
#include "shell/chart_compute.h"
#include "shell/chart_place_zone.h"
#include "shell/techniques/event_calendar.h"
#include "platform/widgets/menu_box.h"
#include "platform/widgets/message_box.h"
#include "shell/moment_text.h"
#include "shell/position_text.h"
#include "shell/database/record_list.h"
#include "techniques/returns.h"
#include "techniques/unfolding.h"

using nv::engine::CalendarFields, nv::engine::CalendarMoment, nv::engine::ChartOptions,
      nv::engine::ChartSlot, nv::engine::GeoPlace, nv::engine::JulianCenturies, nv::engine::Moon,
      nv::engine::NotComputed, nv::engine::ObjectShortNames, nv::engine::OneDay, nv::engine::Sun,
      nv::engine::YearDays;

using nv::chart::AspectKindOf, nv::chart::ChartFileStem, nv::chart::ChartScreenSettingsOf;

using nv::plat::MenuBox, nv::plat::MessageBox;

namespace nv::shell {

using techniques::EventType;
using techniques::PeriodEvent;

namespace {

// Asks for a period, lists its events and lets the user open a chart for one of them or write the
// list to a file; a separate menu casts a solar or lunar return. PeriodEventsScreen fills a
// Listing and gives it to RunList, which sends the keys on to WriteList or ShowEventChart. Slot 1
// is the radix and is only read. Slot 2 supplies the place, the moving objects and the proposed
// start, and showing an event or a return overwrites its moment. Moments stay in Greenwich T until
// a line of text is made.
constexpr int kListX1 = 2, kListY1 = 2, kListX2 = 79, kListY2 = 23;
constexpr int kHintRow = 24;
constexpr std::uint8_t kHintAttr = plat::palette::kHint;
constexpr int kFormX = 10, kFormY = 8;
constexpr double kDefaultPeriodDays = 91;   // three months
constexpr double kScreenMaxYears = 20;      // a longer period is typed wrongly more often than meant
constexpr int kMessageX = 20, kMessageY = 10;
constexpr std::uint8_t kMessageAttr = plat::palette::kMessage;
constexpr std::size_t kLineWidth = 76;  // the list's inside

void Tell(std::string_view text) { MessageBox(text,
           {.x = kMessageX, .y = kMessageY, .boxAttr = kMessageAttr, .titleAttr = kMessageAttr, .title = "Сообщение"_cp}); }

// Splits T into calendar fields for the form and joins the edited fields again. Fields that give
// no finite moment come back as nullopt, on which PeriodEventsScreen leaves without a message.
std::optional<double> AskMoment(Program& p, std::string_view title, double T) {
  BirthData d;
  d.name = "period";
  const CalendarMoment at = CalendarFields(T);
  d.year = at.year, d.month = at.month, d.day = at.day, d.hours = at.hours;
  d = EditBirthData(p, {.x = kFormX, .y = kFormY, .title = title, .shown = birth_field::Date | birth_field::Hour}, d);
  const double out = JulianCenturies(d.year, d.month, d.day, d.hours);
  if (!std::isfinite(out)) return std::nullopt;
  return out;
}

std::string Short(int object) { return ObjectShortNames()[static_cast<std::size_t>(object)]; }

// Names the sign or house for an ingress, but for an aspect only the phase, because
// EventScreenLine has already written the aspect and the other object before it.
std::string EventWhat(const PeriodEvent& e) {
  switch (e.type) {
    case EventType::OrbEntry: return std::string("вход в орбис"_cp);
    case EventType::Exact: return std::string("точно"_cp);
    case EventType::OrbExit: return std::string("выход из орбиса"_cp);
    case EventType::SignIngress: return std::string("вход в знак "_cp) + SignNames()[static_cast<std::size_t>(e.other % 12)];
    case EventType::HouseIngress: return std::string("вход в "_cp) + std::to_string(e.other) + std::string("-й дом"_cp);
    case EventType::StationRetrograde: return std::string("стояние, ретроградный"_cp);
    case EventType::StationDirect: return std::string("стояние, директный"_cp);
  }
  return {};
}

// What the list, the files and the event charts all work from. zoneHours[k] belongs to events[k],
// so the two vectors must keep the same length and order.
struct Listing {
  techniques::EventRequest request;
  std::vector<PeriodEvent> events;
  std::vector<double> zoneHours;  // the correction of the moving chart's place at each event's moment
};

std::string ListLine(const Listing& l, std::size_t k) { return EventScreenLine(l.events[k], l.zoneHours[k]); }

// The file repeats the lines of the pick list, cut at the same width, under a first line with the
// radix name.
std::string ListText(const std::string& radixName, const Listing& l) {
  std::string text = radixName + "\r\n";
  for (std::size_t k = 0; k < l.events.size(); ++k) text += ListLine(l, k) + "\r\n";
  return text;
}

// A radix name that yields no stem falls back to EVENTS, so the lists of all such charts share one
// file name.
std::string FileStem(const std::string& radixName) {
  const auto stem = ChartFileStem(radixName);
  return stem ? *stem : std::string("EVENTS");
}

// F2: the list as the screen shows it (CP866); F3: the calendar (UTF-8, RFC 5545).
void WriteList(const Program& p, const Listing& l, bool calendar) {
  const std::string& radixName = p.slots[1].Name;
  const std::string name = FileStem(radixName) + (calendar ? ".ics" : ".evt");
  std::string bytes;
  if (calendar) {
    const CalendarWrite w = EventCalendar(l.events, l.request.from, l.request.to, cp866::TextToUtf8(radixName), p.objectNames,
                                          [](double T) { return MomentTextSeconds(T); });
    // The error is converted to CP866 before it is cut, so the cut at 60 bytes cannot split a
    // character.
    if (!w.error.empty()) return Tell(std::string("Календарь не записан:\r\n"_cp) + cp866::FromUtf8(w.error).substr(0, 60));
    bytes = w.text;
  } else {
    bytes = ListText(radixName, l);
  }
  // The name stays in CP866 for the message below and is converted to UTF-8 only for the path.
  const auto path = plat::DirectoryPath(p.settings.BufferDir) / cp866::TextToUtf8(name);
  const plat::FileWriteResult r = plat::SaveFile(path, std::string_view(bytes));
  Tell(r.ok ? std::string("Записан файл "_cp) + name : std::string("Ошибка записи файла "_cp) + name);
}

// Enter: the second chart at the event's moment (the kind's own chart moment where it has one)
// over the radix.
void ShowEventChart(Program& p, const Listing& l, const PeriodEvent& e) {
  ChartSlot& second = p.slots[2];
  // A mundane list has moving objects on both sides, so its event is shown as an ordinary transit
  // chart.
  const int kind = l.request.kind == techniques::kMundaneKind ? techniques::KindTransit : l.request.kind;
  const techniques::KindMoment m = techniques::MovingChartMoment(kind, p.slots[1].EpochT, e.T, l.request.place);
  // The kind's own moment is used only when the kind recomputes its chart and that moment could be
  // found; otherwise the chart is cast for the event's moment.
  const double T = techniques::RecomputesChart(kind) && m.ok ? m.T : e.T;
  second.EpochT = T;
  // The positions still belong to the previous moment, so they are cleared after the new moment is
  // set and before the slot is computed.
  engine::ClearPositions(second);
  ComputeSlot(p, 2);
  SetEntryFromSlot(p, 2, 2);
  ChartScreen(p, 2, p.settings.ElementHighlight, ChartScreenSettingsOf(p.settings, p.orbs));
}

void RunList(Program& p, const Listing& l) {
  auto saved = plat::SaveRect(kListX1, kListY1, kListX2, kListY2 + 1);
  plat::PickList list;
  list.x1 = kListX1, list.y1 = kListY1, list.x2 = kListX2, list.y2 = kListY2;
  list.title = std::string(" СОБЫТИЯ ПЕРИОДА: "_cp) + std::to_string(l.events.size()) + " ";
  list.windowAttr = plat::palette::kListLine;
  list.frameAttr = list.titleAttr = plat::palette::kWhiteOnBlue;
  list.colours = {plat::palette::kListLine, plat::palette::kListCursor, plat::palette::kListMarked,
                  plat::palette::kListMarkedCursor};
  list.count = static_cast<int>(l.events.size());
  // The pick list counts items from 1 and the events from 0, so item 1 shows events[0].
  list.itemText = [&](int n) { return ListLine(l, static_cast<std::size_t>(n - 1)); };
  list.commandKeys = {key::F2, key::F3};
  // Kept outside the loop, so the list reopens at the same item after a file is written or a chart
  // is closed.
  plat::PickPosition pos;
  for (;;) {
    plat::FastWrite(PadRight(std::string(" Enter-карта события   F2-запись списка   F3-запись календаря   Esc-выход"_cp),
                             plat::kCols),
                    kHintRow, 1, kHintAttr);
    const std::uint16_t k = plat::RunPickList(list, pos);
    if (k == key::Esc) break;
    if (k == key::F2 || k == key::F3) {
      WriteList(p, l, k == key::F3);
      continue;
    }
    // The range test guards the index into the events below.
    if (k == key::Enter && pos.item >= 1 && pos.item <= list.count) {
      // The chart takes over the whole screen, so all of it is saved here, not just the rectangle
      // of the list.
      auto under = plat::SaveRect(1, 1, plat::kCols, plat::kRows);
      ShowEventChart(p, l, l.events[static_cast<std::size_t>(pos.item - 1)]);
      if (under) plat::RestoreRect(*under);
    }
  }
  if (saved) plat::RestoreRect(*saved);
}

}  // namespace

// The Greenwich time of the moment beside its local one: "Гр.09:15", with "-1" or "+1" when
// Greenwich is on the day before or after the local date.
std::string GreenwichText(double T, double zoneHours) {
  // T is Greenwich time and the offset is added to reach the local date. At +3 hours, 23:15
  // Greenwich on 20 March is 02:15 on 21 March locally, so the result is "Гр.23:15-1".
  const std::string local = DateText(T + zoneHours / 24 * OneDay), greenwich = MomentTextMinutes(T);
  // Compares the local date with the same number of leading characters of the Greenwich text, so
  // both texts must begin with the date in the same form. When they differ, a positive offset
  // means Greenwich is still on the day before. Equal dates give two blanks, which keeps the
  // columns aligned.
  const std::string day = greenwich.substr(0, local.size()) == local ? "  " : zoneHours > 0 ? "-1" : "+1";
  return std::string("Гр."_cp) + greenwich.substr(greenwich.size() - 5) + day;
}

std::string EventScreenLine(const PeriodEvent& e, double zoneHours) {
  std::string line = MomentTextMinutes(e.T + zoneHours / 24 * OneDay) + " " + GreenwichText(e.T, zoneHours) + " " +
                     Short(e.moving) + " ";
  const bool aspect = e.type == EventType::OrbEntry || e.type == EventType::Exact || e.type == EventType::OrbExit;
  // The aspect and the second object are read for these three types only; an ingress keeps a sign
  // or house number in other, which would name a wrong object.
  if (aspect)
    line += PadRight(std::string(AspectKindOf(e.aspect).Label), 8) + " " + Short(e.other) + " ";
  line += EventWhat(e);
  // The stations are left out because their own text already tells the direction.
  if (e.retrograde && e.type != EventType::StationRetrograde && e.type != EventType::StationDirect) line += " R";
  return line.substr(0, kLineWidth);
}

void PeriodEventsScreen(Program& p, int kind) {
  const ChartSlot& second = p.slots[2];
  const auto from = AskMoment(p, BirthFormTitle(p.settings, "Начало периода"_cp), second.EpochT);
  if (!from) return;
  // The end is proposed 91 days after the start just entered, not after the second chart's moment.
  const auto to = AskMoment(p, BirthFormTitle(p.settings, "Конец периода"_cp), *from + kDefaultPeriodDays * OneDay);
  if (!to) return;
  // An end equal to the start is refused too, and both limits share one message.
  if (!(*to > *from) || *to - *from > kScreenMaxYears * YearDays * OneDay)
    return Tell("Конец периода должен быть позже начала,\r\nпериод - не длиннее 20 лет"_cp);

  Listing l;
  techniques::EventRequest& q = l.request;
  const Settings& s = p.settings;
  // Transit to transit is taken only when that setting is on and transit to radix is off, and the
  // kind passed in is then ignored. Otherwise a kind below 1 becomes a plain transit.
  q.kind = (!s.TransitRadix && s.TransitTransit) ? techniques::kMundaneKind : (kind >= 1 ? kind : techniques::KindTransit);
  q.from = *from;
  q.to = *to;
  // The place and the chosen objects come from the second chart; the radix is handed to the search
  // separately.
  q.place = {second.Latitude, second.Longitude};
  q.moving = second.ObjectOn;
  q.aspectSet = s.AspectSet;
  techniques::EventList list;
  {
    // The search's "СЧЕТ" window counts the moving objects done; Esc stops the listing and the
    // screen goes back to the menu with no list.
    const engine::SolverWindowScope window(engine::SolverWindow::Cusp);
    // The callback answers false once the window is abandoned, which ends the search. The
    // enclosing block destroys the window object before a message or the list is drawn.
    list = techniques::ListPeriodEvents(p.slots[1], q, p.orbs, ChartOptionsOf(s), [&](int done, int) {
      window.Count(engine::SolverCounter::CuspStep, done);
      return !window.Abandoned();
    });
  }
  // Tested before the general failure, so a search the user broke off ends without an error
  // message.
  if (list.status == techniques::EventStatus::Abandoned) return;
  if (list.status != techniques::EventStatus::Ok) return Tell("События этого периода не вычисляются"_cp);
  if (list.events.empty()) return Tell("За этот период событий нет"_cp);
  l.events = list.events;
  // The moments in the civil time of the second chart's place, where the moving chart is cast,
  // with its offset at each of them (a clock change within the period shows).
  const LocalZone zone = ZoneOfChartPlace(p.picks, second.Latitude, second.Longitude, s.ZoneHours);
  l.zoneHours.reserve(l.events.size());
  // One offset for each event in the same order, as Listing requires.
  for (const PeriodEvent& e : l.events) l.zoneHours.push_back(zone.HoursAt(e.T));
  RunList(p, l);
}

void ReturnChartMenu(Program& p) {
  const int choice = MenuBox(" Соляр (год второй карты)& Лунар (после второй карты)@"_cp,
                             {.x = 40, .y = 10, .normalAttr = plat::palette::kBlackOnGreen, .selectedAttr = plat::palette::kWhiteOnRed, .title = " Возвращения "_cp});
  // Going on needs item 1 or 2; any other result leaves the second chart as it was.
  if (choice != 1 && choice != 2) return;
  ChartSlot& second = p.slots[2];
  const ChartSlot& radix = p.slots[1];
  const GeoPlace place{second.Latitude, second.Longitude};
  const ChartOptions options = ChartOptionsOf(p.settings);
  techniques::ReturnList r;
  if (choice == 1) {
    // Only the calendar year of the second chart matters here, not its day or hour.
    r = techniques::SolarReturnOfYear(radix.Position[Sun], CalendarOf(second).year, place, options);
  } else {
    constexpr double kLunarSearchDays = 30;  // a sidereal month and some
    constexpr double kAfterDays = 1.0 / 24;  // a return at the second chart's own moment is not the next one
    // The search runs from one hour to 30 days after the second chart: for 1 March 12:00, from 1
    // March 13:00 to 31 March 12:00.
    r = techniques::FindReturns(techniques::ReturnBody::Moon, radix.Position[Moon], second.EpochT + kAfterDays * OneDay,
                                second.EpochT + kLunarSearchDays * OneDay, place, options);
  }
  // All refusals come before slot 2 is changed. A position at or above NotComputed is a marker and
  // not an angle, so a return sought from it is thrown away.
  if (!r.ok || r.moments.empty() || radix.Position[Sun] >= NotComputed || radix.Position[Moon] >= NotComputed)
    return Tell("Возвращение не найдено"_cp);
  // Lunar returns lie about 27.3 days apart, so the 30-day window can hold two; the first in the
  // list is used.
  second.EpochT = r.moments.front();
  engine::ClearPositions(second);
  ComputeSlot(p, 2);
  SetEntryFromSlot(p, 2, 2);
  // Saved only after the computing, just before the chart screen draws over everything.
  auto under = plat::SaveRect(1, 1, plat::kCols, plat::kRows);
  ChartScreen(p, 2, p.settings.ElementHighlight, ChartScreenSettingsOf(p.settings, p.orbs));
  if (under) plat::RestoreRect(*under);
}

}  // namespace nv::shell
