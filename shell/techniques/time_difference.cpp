// Key P: how far the cursor entry's moment lies from the radix, and the date whose distance
// from birth in years equals that distance in days (a day for a year).
#include <cstdio>
#include <string>

#include "engine/calendar.h"
#include "engine/chart_slot.h"
#include "platform/files/cp866.h"
#include "platform/palette.h"
#include "platform/widgets/message_box.h"
#include "shell/database/record_list.h"
#include "shell/moment_text.h"
#include "shell/program.h"
#include "shell/techniques/unfold_commands.h"

using nv::engine::YearDays;

using nv::plat::MessageBox;

namespace nv::shell {

namespace {
constexpr int kBoxX = 18, kBoxY = 10;
constexpr std::uint8_t kBoxAttr = plat::palette::kBlackOnCyan;
constexpr double kDaysPerCentury = 36525.0;
}  // namespace

std::string TimeDifferenceText(double entryT, double radixT) {
  char days[64];
  std::snprintf(days, sizeof days, "%11.2f", (entryT - radixT) * kDaysPerCentury);
  return std::string("Разница во времени="_cp) + days + std::string(" дней"_cp) + "\r\n" +
         std::string("Прогрессия 1 год= 1 день соответствует дате:"_cp) + "\r\n" +
         DateText(radixT + (entryT - radixT) * YearDays);
}

void TimeDifference(const Program& program) {
  double entryT = 0;
  if (!EntryEpochT(program.records, ListCursor(program.records), entryT)) return;
  MessageBox(TimeDifferenceText(entryT, program.slots[1].EpochT),
             {.x = kBoxX, .y = kBoxY, .boxAttr = kBoxAttr, .titleAttr = kBoxAttr});
}

}  // namespace nv::shell
