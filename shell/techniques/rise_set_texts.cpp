// Local-time texts and the messages of a body that does not rise or set.
#include "shell/techniques/rise_set_texts.h"

#include <cstdio>

#include "engine/calendar.h"
#include "engine/chart_slot.h"
#include "platform/console.h"
#include "platform/files/cp866.h"
#include "platform/keys.h"
#include "platform/text_screen.h"
#include "platform/widgets/message_box.h"
#include "shell/moment_text.h"

using nv::engine::CalendarFromCenturies, nv::engine::CalendarMoment, nv::engine::Moon,
      nv::engine::OneDay;

using nv::plat::MessageBox;

namespace nv::shell {

using nv::operator""_cp;

void ShowTableUntilEsc(const std::function<void()>& draw) {
  auto saved = plat::SaveRect(1, 1, plat::kCols, plat::kRows);
  if (!saved) return;
  // Read before draw runs, since the drawing code sets its own text attribute.
  const std::uint8_t oldAttr = plat::TextAttr();
  draw();
  while (plat::ReadKey() != key::Esc) {
  }
  // A drawing function may leave the window narrowed, as MidpointTable does, so the full window is
  // set again here before the saved screen returns.
  plat::FullWindow();
  plat::SetTextAttr(oldAttr);
  plat::RestoreRect(*saved);
}

void ShowRiseSetProblem(int object, techniques::RiseSetStatus status, double T, const LocalZone& zone) {
  MessageBox(RiseSetProblemText(object, status, T, zone), {.x = 20, .y = 10, .title = "Сообщение"_cp});
}

// The zone's hours become a fraction of a day and then T units: an offset of 3 hours adds 3 / 24 =
// 0.125 of OneDay. The offset is looked up at T itself, so two moments in one table can get
// different ones.
std::string LocalMomentText(double T, const LocalZone& zone) { return MomentText(T + zone.HoursAt(T) / 24 * OneDay); }

std::string RiseSetProblemText(int object, techniques::RiseSetStatus status, double T, const LocalZone& zone) {
  using techniques::RiseSetStatus;
  // Any object other than the Moon is worded as the Sun, so callers should pass only these two.
  const std::string body = object == Moon ? std::string("Луна"_cp) : std::string("Солнце"_cp);
  std::string what;
  switch (status) {
    case RiseSetStatus::NeverRises: what = " не восходит на этой широте"_cp; break;
    case RiseSetStatus::NeverSets: what = " не заходит на этой широте"_cp; break;
    case RiseSetStatus::NotComputed: what = ": положение не вычисляется"_cp; break;
    case RiseSetStatus::Ok: break;
  }
  // The day is the local one: with an offset of 3 hours, a T of 22:30 UT is reported under the
  // next date.
  return body + what + "\r\n" + std::string("в день "_cp) + DateText(T + zone.HoursAt(T) / 24 * OneDay);
}

std::string RiseSetProblemBatchText(int object, techniques::RiseSetStatus status, double T, double latitude) {
  using techniques::RiseSetStatus;
  const char* what = status == RiseSetStatus::NeverRises  ? "does not rise"
                     : status == RiseSetStatus::NeverSets ? "does not set"
                                                          : "has no position";
  // T is not shifted by a zone here, so near midnight this date can differ by a day from the one
  // in RiseSetProblemText.
  const CalendarMoment day = CalendarFromCenturies(T);
  char buf[160];
  std::snprintf(buf, sizeof buf, "the %s %s at latitude %.4f on %04d-%02d-%02d (UT)", object == Moon ? "Moon" : "Sun",
                what, latitude, day.year, day.month, day.day);
  return buf;
}

}  // namespace nv::shell
