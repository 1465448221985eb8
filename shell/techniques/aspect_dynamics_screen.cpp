// The dynamics screen: 21 moments a chosen interval apart with the angle of the pair (or the
// position of the one object) at each, the moment a day-for-a-year count makes of it, paging
// through time, and Insert for the search of a configuration.
#include <cstdio>
#include <string>

#include "engine/calendar.h"
#include "engine/chart_slot.h"
#include "platform/console.h"
#include "platform/files/cp866.h"
#include "platform/keys.h"
#include "platform/palette.h"
#include "platform/text_screen.h"
#include "settings/settings.h"
#include "shell/moment_text.h"
#include "shell/position_text.h"
#include "shell/techniques/aspect_dynamics_screen.h"
#include "shell/program.h"
#include "shell/techniques/aspect_table_texts.h"
#include "shell/techniques/step_menus.h"
#include "techniques/aspect_dynamics.h"

using nv::engine::ChartSlot, nv::engine::ObjectShortNames,
      nv::engine::OneDay;

namespace nv::shell {

namespace {

constexpr int kFrameLeft = 8, kFrameTop = 1, kFrameRight = 72, kFrameBottom = 23;
constexpr std::uint8_t kFrameAttr = plat::palette::kWhiteOnGrey, kTitleAttr = plat::palette::kYellowOnGrey,
                       kHintAttr = plat::palette::kHint, kLineAttr = plat::palette::kBlackOnGrey;
constexpr int kLineCol = 9, kFirstLineRow = 2, kHintRow1 = 24, kHintRow2 = 25;
// The line width is the inside of the frame, columns 9 to 71, which makes 63. A change to the
// frame's columns has to be carried over here.
constexpr std::size_t kLineWidth = 63, kSignWidth = 21, kAngleWidth = 7;
// One less than the 21 rows of a page, so neighbouring pages share one moment.
constexpr int kPageStep = 20;

using techniques::DynamicsPair;

std::string Title(const DynamicsPair& p) {
  const std::string a = ObjectShortNames()[static_cast<std::size_t>(p.objectA)];
  const std::string b = ObjectShortNames()[static_cast<std::size_t>(p.objectB)];
  if (p.SingleObject()) return std::string("РАДИКС  "_cp) + a;
  if (p.OneChart()) return std::string("РАДИКС Динамика аспекта "_cp) + a + "-" + b;
  return std::string("Динамика аспекта "_cp) + a + " " + std::string(SlotShortLabel(p.slotA)) + " - " + b + " " +
         std::string(SlotShortLabel(p.slotB));
}

std::string Centred(std::string_view text) {
  // Centres by bytes, which works because CP866 has one byte for each character: 60 characters get
  // 10 blanks on an 80-column screen. Text as wide as the screen or wider gets none, and the test
  // also keeps the unsigned subtraction from wrapping.
  const std::size_t left = text.size() < static_cast<std::size_t>(plat::kCols) ? (plat::kCols - text.size()) / 2 : 0;
  return std::string(left, ' ') + std::string(text);
}

}  // namespace

// The text of one row of the page (the radix moment for the day-for-a-year column).
std::string DynamicsLine(const DynamicsPair& p, const techniques::DynamicsRow& row, bool progressive, double radixT) {
  // A row that could not be computed still shows its moment, with a dash in place of the value, so
  // the time column has no gaps.
  std::string line;
  if (!row.computed)
    line = PadRight(" -", kAngleWidth) + "   -   " + MomentText(row.T);
  else if (p.SingleObject())
    line = " " + PadRight(SignDegText(row.value), kSignWidth) + " - " + MomentText(row.T);
  else
    line = PadRight(DegreesMinutesText(row.value), kAngleWidth) + "   -   " + MomentText(row.T);
  if (progressive) {
    char days[32];
    // T counts in Julian centuries, so dividing by OneDay turns the distance from the radix into
    // days. A moment 30 days after it gives " 30.0", and one before it gives a negative number.
    std::snprintf(days, sizeof days, "%5.1f", (row.T - radixT) / OneDay);
    line += " (" + DateText(techniques::YearForDayMoment(radixT, row.T)) + "/" + days + ")";
  }
  // Padded and then cut to exactly 63 characters: the page is redrawn without clearing, so a
  // shorter line must cover the old one, and a longer line must not run over the frame.
  return PadRight(line, kLineWidth).substr(0, kLineWidth);
}

void AspectDynamics(Program& p, int slotA, int slotB, int objectA, int objectB) {
  auto saved = plat::SaveRect(1, 1, plat::kCols, plat::kRows);
  // Without a saved screen nothing could be put back at the end, so the screen is not opened at
  // all.
  if (!saved) return;
  const std::uint8_t oldAttr = plat::TextAttr();
  const DynamicsPair pair{slotA, slotB, objectA, objectB};
  auto drawFrame = [&] {
    // The fill covers the border cells too, so it has to come before the frame.
    plat::FillRect(kFrameLeft, kFrameTop, kFrameRight, kFrameBottom, ' ', kLineAttr);
    plat::DrawFrame(kFrameLeft, kFrameTop, kFrameRight, kFrameBottom, kFrameAttr, kTitleAttr, Title(pair));
    plat::FastWrite(PadRight(Centred(" \"PgUp,PgDn\"-Листание \"+,-\" Изменение интервала времени"_cp), plat::kCols),
                    kHintRow1, 1, kHintAttr);
    plat::FastWrite(
        PadRight(Centred(" \"Insert\"-Поиск времени образования заданного угла между объектами \"Esc\"-Выход"_cp), plat::kCols),
        kHintRow2, 1, kHintAttr);
  };
  drawFrame();
  // The first page is based on the epoch of slotB, the chart that is moved through time; slotA
  // stays as it is.
  double start = p.slots[slotB].EpochT;
  double interval = OneDay;
  for (;;) {
    // The moving chart and the options are taken again on each turn, so the page after a search or
    // a new interval is computed from what the program holds then.
    const ChartSlot moving = techniques::DynamicsChart(pair, p.slots[slotB]);
    const techniques::DynamicsPage page =
        techniques::ComputeDynamicsPage(pair, p.slots[slotA], moving, start, interval, ChartOptionsOf(p.settings));
    const bool progressive = p.settings.ProgressiveTable;
    // The day-for-a-year count starts from slot 1, the radix, whichever slots the pair comes from.
    for (int r = 0; r < techniques::kDynamicsRows; ++r)
      plat::FastWrite(DynamicsLine(pair, page[static_cast<std::size_t>(r)], progressive, p.slots[1].EpochT),
                      kFirstLineRow + r, kLineCol, kLineAttr);
    const std::uint16_t k = plat::ReadKey();
    const char c = static_cast<char>(key::CharOf(k));
    if (k == key::Esc) break;
    if (k == key::PgUp) start += kPageStep * interval;
    if (k == key::PgDn) start -= kPageStep * interval;
    if (k == key::Up) start -= interval;
    if (k == key::Down) start += interval;
    // "=" and "_" are accepted because they share keys with "+" and "-", so Shift does not matter.
    // The menu changes interval through its reference, while start stays where it was.
    if (c == '+' || c == '-' || c == '=' || c == '_' || k == key::Tab) TransitStepMenu(interval);
    if (k == key::Ins) {
      // Mode 1 looks for both objects in slot 1, mode 2 takes objectB from slot 2. The frame and
      // hints are drawn again afterwards; the rows follow on the next turn of the loop.
      ConfigurationSearch(p, pair.OneChart() ? 1 : 2, objectA, objectB);
      drawFrame();
    }
  }
  // Esc is the one way out of the loop, so the attribute and the screen found on entry are put
  // back here.
  plat::SetTextAttr(oldAttr);
  plat::RestoreRect(*saved);
}

}  // namespace nv::shell
