// A line of the events list names the moment in local and in Greenwich time, the day marked
// where the two dates differ.
#include "shell/techniques/events_screen.h"

#include <gtest/gtest.h>

#include "engine/calendar.h"
#include "platform/files/cp866.h"

namespace nv::shell {
namespace {

TEST(EventsScreen, ALineShowsTheLocalAndTheGreenwichTime) {
  struct Case { double hoursUt; double zone; const char* start; };
  const Case cases[] = {
      {9.25, 3, "01.03.2026 12:15 Гр.09:15    СОЛНЦЕ "},
      {22.5, 3, "02.03.2026 01:30 Гр.22:30-1  СОЛНЦЕ "},   // Greenwich is still on the day before
      {1.0, -5, "28.02.2026 20:00 Гр.01:00+1  СОЛНЦЕ "},   // and west of it on the day after
  };
  for (const Case& c : cases) {
    techniques::PeriodEvent e;
    e.T = engine::JulianCenturies(2026, 3, 1, c.hoursUt);
    e.type = techniques::EventType::SignIngress;
    e.moving = 0;
    e.other = 0;
    const std::string line = cp866::ToUtf8(EventScreenLine(e, c.zone));
    EXPECT_EQ(line.rfind(c.start, 0), 0u) << line;
  }
}

}  // namespace
}  // namespace nv::shell
