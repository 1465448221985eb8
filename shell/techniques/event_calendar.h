// The events of a period as an iCalendar file: one entry per exact hit spanning its orb
// interval (the exact moment in its description), one instant per ingress and station.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/chart_slot.h"
#include "techniques/period_events.h"

namespace nv::shell {

struct CalendarWrite {
  std::string text;   // the VCALENDAR
  std::string error;  // for the user when it could not be written (no calendar module)
};

// Unix seconds of a moment T, rounded to the second.
std::int64_t UnixSeconds(double T);

// The text of a moment in the entries' descriptions ("2026-03-20 14:46:02").
using CalendarMomentText = std::string (*)(double T);

// The calendar of the events of the period [from, to] (T, Greenwich) for the radix `nameUtf8`,
// the objects called by their names in `names`.
CalendarWrite EventCalendar(const std::vector<techniques::PeriodEvent>& events, double from, double to,
                            const std::string& nameUtf8, const engine::ObjectNameTable& names,
                            CalendarMomentText momentText);

}  // namespace nv::shell
