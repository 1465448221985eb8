// The events of a period on the screen (F4 → Транзитный анализ → События периода) and the
// return charts (→ Возвращения): the list of the radix's events for a period typed in the
// birth-data form, Enter shows the chart of an event's moment over the radix, F2 and F3 write
// the list to a text file and to a calendar file.
#pragma once

#include <string>
#include <vector>

#include "techniques/period_events.h"

namespace nv::shell {

struct Program;

// The period asked for, the list computed and shown until Esc. `kind` is the transit menu's
// kind (1..8); with only transit–transit aspecting switched on the list is mundane. While the
// list is computed the "СЧЕТ" window counts the moving objects done, and Esc stops it (no list).
// The moments are shown in the civil time of the second chart's place.
void PeriodEventsScreen(Program& program, int kind);
// The line of an event in the list (CP866, at most 74 characters), in local time: `zoneHours`
// is the place's correction at the event's moment (UT = local − zoneHours).
std::string EventScreenLine(const techniques::PeriodEvent& e, double zoneHours);
// The solar return of the second chart's year, or the next lunar return after its moment, put
// on the second chart at its place and shown over the radix.
void ReturnChartMenu(Program& program);

}  // namespace nv::shell
