// The planetary-hours screen (key H): sunrise and sunset of the list entry's day at its place,
// the ruler of the day and of the hour, and the 24 hours with their rulers in local civil time.
#include "shell/techniques/planetary_hours_screen.h"

#include <string>

#include "platform/files/cp866.h"
#include "platform/palette.h"
#include "platform/text_screen.h"
#include "settings/settings.h"
#include "shell/program.h"
#include "shell/techniques/aspect_table_texts.h"
#include "shell/techniques/rise_set_texts.h"
#include "techniques/planetary_hours.h"

using nv::engine::ObjectShortNames, nv::engine::Sun;

namespace nv::shell {

namespace {

constexpr int kFrameLeft = 1, kFrameTop = 3, kFrameRight = 77, kFrameBottom = 21;
constexpr std::uint8_t kFrameAttr = plat::palette::kBlueOnCyan, kTextAttr = plat::palette::kBlackOnCyan,
                       kCurrentAttr = plat::palette::kYellowOnCyan;
constexpr int kTextCol = 4, kSunRow = 5, kRulerRow = 6, kFirstHourRow = 9, kNightCol = 40, kNoteCol = 15;
constexpr std::size_t kHourNumberWidth = 5;

std::string HourLine(const techniques::PlanetaryHour& h, int n, const LocalZone& zone) {
  return PadRight(std::to_string(n), kHourNumberWidth) + ObjectShortNames()[static_cast<std::size_t>(h.ruler)] + " " +
         LocalMomentText(h.start, zone);
}

void DrawTable(const techniques::PlanetaryHourTable& t, const LocalZone& zone) {
  plat::DrawFrame(kFrameLeft, kFrameTop, kFrameRight, kFrameBottom, kFrameAttr, kFrameAttr,
                  " ПЛАНЕТАРНЫЕ ЧАСЫ (Esc-выход) "_cp);
  plat::FastWrite(" ЗДЕСЬ ВЕЗДЕ УКАЗАНО МЕСТНОЕ ГРАЖДАНСКОЕ ВРЕМЯ"_cp, kFrameBottom, kNoteCol, kFrameAttr);
  plat::SetWindow(kFrameLeft + 1, kFrameTop + 1, kFrameRight - 1, kFrameBottom - 1);
  plat::SetTextAttr(kTextAttr);
  plat::ClearWindow();
  plat::FullWindow();
  plat::FastWrite(std::string("ВОСХОД СОЛНЦА - "_cp) + LocalMomentText(t.sunrise, zone) + std::string(" ЗАХОД СОЛНЦА- "_cp) +
                      LocalMomentText(t.sunset, zone),
                  kSunRow, kTextCol, kTextAttr);
  // No current hour: the moment lies outside the day the sunrises bound (as far as the
  // approximation of the risings goes).
  const std::string none(std::string_view("нет"_cp));
  const std::string hour = t.current ? std::to_string(t.current) : none;
  const std::string hourRuler =
      t.current ? ObjectShortNames()[static_cast<std::size_t>(t.hours[static_cast<std::size_t>(t.current - 1)].ruler)] : none;
  plat::FastWrite(std::string("ЧАС - "_cp) + hour + std::string("  УПРАВИТЕЛЬ ДНЯ - "_cp) +
                      ObjectShortNames()[static_cast<std::size_t>(t.hours[0].ruler)] +
                      std::string("  УПРАВИТЕЛЬ ЧАСА - "_cp) + hourRuler,
                  kRulerRow, kTextCol, kTextAttr);
  for (int n = 1; n <= techniques::kPlanetaryHours / 2; ++n) {
    for (int night = 0; night <= 1; ++night) {
      const int h = n + night * techniques::kPlanetaryHours / 2;
      plat::FastWrite(HourLine(t.hours[static_cast<std::size_t>(h - 1)], h, zone), kFirstHourRow + n - 1,
                      night ? kNightCol : kTextCol, h == t.current ? kCurrentAttr : kTextAttr);
    }
  }
}

}  // namespace

void PlanetaryHours(const Program& program, double T, double latitude, double longitude) {
  // The moments in the civil time of the place, with its offset at each of them.
  const LocalZone zone = ZoneOfChartPlace(program.picks, latitude, longitude, program.settings.ZoneHours);
  const techniques::PlanetaryHourTable t = techniques::ComputePlanetaryHours(T, latitude, longitude, ChartOptionsOf(program.settings));
  if (t.status != techniques::RiseSetStatus::Ok) {
    ShowRiseSetProblem(Sun, t.status, t.statusMoment, zone);
    return;
  }
  ShowTableUntilEsc([&] { DrawTable(t, zone); });
}

}  // namespace nv::shell
