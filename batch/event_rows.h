// The events of a period written out: one line of text, a CSV row or a JSON object per event,
// with the moment in Greenwich and in local time, and the names of the objects, the aspect,
// the sign or house entered (the objects by their names in `names`).
#pragma once

#include <string>
#include <vector>

#include "shell/techniques/event_names.h"
#include "techniques/period_events.h"

namespace nv::shell {

// The moment in local time: T shifted by zoneHours (UT = local − zoneHours), "2026-03-20 17:46:02 +03:00".
std::string LocalIsoMomentText(double T, double zoneHours);

std::string EventTextHeader();
std::string EventTextLine(const engine::ObjectNameTable& names, const techniques::PeriodEvent& e, double zoneHours);
std::string EventCsvHeader();
std::string EventCsvRow(const engine::ObjectNameTable& names, const techniques::PeriodEvent& e, double zoneHours);
std::string EventJson(const engine::ObjectNameTable& names, const techniques::PeriodEvent& e, double zoneHours);

}  // namespace nv::shell
