// The events of a period written out: one line of text, a CSV row or a JSON object per event,
// with the moment in Greenwich and in local time, and the names of the objects, the aspect,
// the sign or house entered. Shared by the batch command and the events screen's file.
#pragma once

#include <string>
#include <vector>

#include "techniques/period_events.h"

namespace nv::shell {

// "transit", "progression", ... as --kind takes them, "mundane" for transit to transit.
const std::vector<std::string>& EventKindWords();
std::string EventKindWord(int kind);
// The kind from its word or number (0 mundane, 1..8); −1 when it names none.
int EventKindOf(const std::string& word);

// "exact", "orb-entry", "orb-exit", "sign-ingress", "house-ingress", "station-retrograde", "station-direct".
std::string EventTypeWord(techniques::EventType type);
// What the event concerns beside the moving object, UTF-8: the radix object, the sign, "5-й Дом".
std::string EventOtherName(const techniques::PeriodEvent& e);
// The aspect's name, UTF-8 ("" for events that are no aspect).
std::string EventAspectName(const techniques::PeriodEvent& e);
// An object's name without its padding, UTF-8.
std::string ObjectNameUtf8(int object);

// The moment in local time: T shifted by zoneHours (UT = local − zoneHours), "2026-03-20 17:46:02 +03:00".
std::string LocalIsoMomentText(double T, double zoneHours);

std::string EventTextHeader();
std::string EventTextLine(const techniques::PeriodEvent& e, double zoneHours);
std::string EventCsvHeader();
std::string EventCsvRow(const techniques::PeriodEvent& e, double zoneHours);
std::string EventJson(const techniques::PeriodEvent& e, double zoneHours);

// One line for a calendar entry's title: "транзит Сатурн Квадрат Солнце" (UTF-8).
std::string EventTitle(const techniques::PeriodEvent& e);

}  // namespace nv::shell
