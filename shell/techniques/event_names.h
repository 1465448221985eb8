// The names of the events of a period (UTF-8): the kind and event words the batch and the
// calendar use, the names of the objects, the aspect, the sign or house entered, and the title
// of a calendar entry.
#pragma once

#include <string>
#include <vector>

#include "engine/chart_slot.h"
#include "techniques/period_events.h"

namespace nv::shell {

// "transit", "progression", ... as --kind takes them, "mundane" for transit to transit.
const std::vector<std::string>& EventKindWords();
std::string EventKindWord(int kind);
// The kind from its word or number (0 mundane, 1..8); −1 when it names none.
int EventKindOf(const std::string& word);

// "exact", "orb-entry", "orb-exit", "sign-ingress", "house-ingress", "station-retrograde", "station-direct".
std::string EventTypeWord(techniques::EventType type);
// What the event concerns beside the moving object: the radix object (by its name in `names`),
// the sign, "5-й Дом".
std::string EventOtherName(const engine::ObjectNameTable& names, const techniques::PeriodEvent& e);
// The aspect's name ("" for events that are no aspect).
std::string EventAspectName(const techniques::PeriodEvent& e);
// An object's name in `names` without its padding ("" for no object).
std::string ObjectNameUtf8(const engine::ObjectNameTable& names, int object);
// One line for a calendar entry's title: "Транзит Сатурн Квадрат Солнце".
std::string EventTitle(const engine::ObjectNameTable& names, const techniques::PeriodEvent& e);

}  // namespace nv::shell
