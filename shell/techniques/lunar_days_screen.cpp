// The lunar-days screen (key L): the new moons around the list entry's moment, the lunar days
// between them in local civil time, the current day and the Moon's mansion.
#include "shell/techniques/lunar_days_screen.h"

#include <string>

#include "platform/files/cp866.h"
#include "platform/palette.h"
#include "platform/text_screen.h"
#include "platform/widgets/message_box.h"
#include "settings/settings.h"
#include "shell/program.h"
#include "shell/techniques/aspect_table_texts.h"
#include "shell/techniques/rise_set_texts.h"
#include "techniques/lunar_days.h"

using nv::engine::Moon;

using nv::plat::MessageBox;

namespace nv::shell {

namespace {

constexpr int kFrameLeft = 1, kFrameTop = 3, kFrameRight = 77, kFrameBottom = 23;
constexpr std::uint8_t kFrameAttr = plat::palette::kBlueOnCyan, kTextAttr = plat::palette::kBlackOnCyan,
                       kCurrentAttr = plat::palette::kYellowOnCyan;
constexpr int kTextCol = 4, kNewMoonRow = 4, kCurrentRow = 5, kNoteCol = 15;
constexpr int kFirstDayCol = 3, kSecondDayCol = 40, kDayRowOffset = 6, kDaysPerColumn = 15;
constexpr std::size_t kNewMoonLineLimit = 80, kDayNumberWidth = 2;

void DrawTable(const techniques::LunarDayTable& t, const LocalZone& zone) {
  plat::DrawFrame(kFrameLeft, kFrameTop, kFrameRight, kFrameBottom, kFrameAttr, kFrameAttr, " ЛУННЫЕ ДНИ (Esc-выход) "_cp);
  plat::FastWrite(" ЗДЕСЬ ВЕЗДЕ УКАЗАНО МЕСТНОЕ ГРАЖДАНСКОЕ ВРЕМЯ"_cp, kFrameBottom, kNoteCol, kFrameAttr);
  plat::SetWindow(kFrameLeft + 1, kFrameTop + 1, kFrameRight - 1, kFrameBottom - 1);
  plat::SetTextAttr(kTextAttr);
  plat::ClearWindow();
  plat::FullWindow();
  const std::string newMoons = std::string("1-Е НОВОЛУНИЕ - "_cp) + LocalMomentText(t.newMoon, zone) +
                               std::string("  2-Е НОВОЛУНИЕ - "_cp) + LocalMomentText(t.nextNewMoon, zone);
  plat::FastWrite(newMoons.substr(0, kNewMoonLineLimit), kNewMoonRow, kTextCol, kTextAttr);
  for (const techniques::LunarDay& d : t.days) {
    const std::string line = std::string("ЛУННЫЙ ДЕНЬ-"_cp) + PadRight(std::to_string(d.number), kDayNumberWidth) + "  " +
                             LocalMomentText(d.start, zone);
    const bool first = d.number <= kDaysPerColumn;
    plat::FastWrite(line, (first ? d.number : d.number - kDaysPerColumn) + kDayRowOffset, first ? kFirstDayCol : kSecondDayCol,
                    d.number == t.current ? kCurrentAttr : kTextAttr);
  }
  // A moment in none of the days (it can lie past the last one when a lunation has more than
  // 30 moonrises) shows none as current.
  const std::string none(std::string_view("нет"_cp));
  plat::FastWrite(std::string("ЛУННЫЙ ДЕНЬ НОМЕР - "_cp) + (t.current ? std::to_string(t.current) : none) +
                      std::string("   ЛУННАЯ СТОЯНКА НОМЕР - "_cp) + (t.mansion ? std::to_string(t.mansion) : none),
                  kCurrentRow, kTextCol, kTextAttr);
}

}  // namespace

void LunarDays(const Program& program, double T, double latitude, double longitude) {
  // The moments in the civil time of the place, with its offset at each of them.
  const LocalZone zone = ZoneOfChartPlace(program.picks, latitude, longitude, program.settings.ZoneHours);
  const techniques::LunarDayTable t = techniques::ComputeLunarDays(T, latitude, longitude, ChartOptionsOf(program.settings));
  if (t.status != techniques::RiseSetStatus::Ok) {
    ShowRiseSetProblem(Moon, t.status, t.statusMoment, zone);
    return;
  }
  if (!t.bracketed) {
    MessageBox("Новолуние не найдено"_cp, {.x = 25, .y = 10, .title = "Сообщение"_cp});
    return;
  }
  ShowTableUntilEsc([&] { DrawTable(t, zone); });
}

}  // namespace nv::shell
