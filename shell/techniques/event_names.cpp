// The names of the events of a period, as the batch lines and the calendar entries write them.
#include "shell/techniques/event_names.h"

#include "chart/aspects_catalogue.h"
#include "engine/chart_slot.h"
#include "platform/files/cp866.h"
#include "shell/position_text.h"
#include "techniques/unfolding.h"

using nv::engine::ObjectNameTable, nv::engine::kObjectCount;

using nv::chart::AspectKindOf, nv::chart::kAspectKinds;

namespace nv::shell {

using techniques::EventType;
using techniques::PeriodEvent;

namespace {
// Supplies the words and titles under which events are written. The kind words form one table used
// both ways: EventKindWord indexes it and EventKindOf searches it. Object, sign and aspect names
// are kept in CP866 and converted here, so the titles come out in UTF-8. EventTitle joins the kind
// and the moving object, then lets the event type decide what follows.
std::string Trimmed(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  while (!s.empty() && s.front() == ' ') s.erase(s.begin());
  return s;
}
}  // namespace

const std::vector<std::string>& EventKindWords() {
  // The position in this list is the kind number, so inserting or moving a word changes what every
  // later number means.
  static const std::vector<std::string> words = {
      "mundane", "transit", "progression", "equatorial-direction", "symbolic-direction",
      "profection", "primary-direction", "converse-transit", "regression"};
  return words;
}

std::string EventKindWord(int kind) {
  const auto& w = EventKindWords();
  return kind >= 0 && kind < static_cast<int>(w.size()) ? w[static_cast<std::size_t>(kind)] : "?";
}

int EventKindOf(const std::string& word) {
  const auto& w = EventKindWords();
  // A number must be in plain decimal form: "2" gives 2, the same as "progression", while "02"
  // matches nothing.
  for (std::size_t k = 0; k < w.size(); ++k)
    if (word == w[k] || word == std::to_string(k)) return static_cast<int>(k);
  return -1;
}

std::string EventTypeWord(EventType type) {
  switch (type) {
    case EventType::OrbEntry: return "orb-entry";
    case EventType::Exact: return "exact";
    case EventType::OrbExit: return "orb-exit";
    case EventType::SignIngress: return "sign-ingress";
    case EventType::HouseIngress: return "house-ingress";
    case EventType::StationRetrograde: return "station-retrograde";
    case EventType::StationDirect: return "station-direct";
  }
  return "?";
}

std::string ObjectNameUtf8(const ObjectNameTable& names, int object) {
  if (object < 0 || object >= kObjectCount) return "";
  return Trimmed(cp866::TextToUtf8(names[static_cast<std::size_t>(object)]));
}

std::string EventOtherName(const ObjectNameTable& names, const PeriodEvent& e) {
  switch (e.type) {
    // The remainder keeps the index within the twelve signs, so a value of 12 reads as sign 0.
    case EventType::SignIngress: return cp866::TextToUtf8(SignNames()[static_cast<std::size_t>(e.other % 12)]);
    case EventType::HouseIngress: return std::to_string(e.other) + cp866::TextToUtf8("-й Дом"_cp);
    case EventType::StationRetrograde: case EventType::StationDirect: return "";
    // Orb entries, exact hits and orb exits come here; for them other is an object number, not a
    // sign or a house.
    default: return ObjectNameUtf8(names, e.other);
  }
}

std::string EventAspectName(const PeriodEvent& e) {
  // Aspect kinds count from 1, so 0 or a number past the last kind gives an empty name and never
  // reaches the catalogue.
  if (e.aspect < 1 || e.aspect > kAspectKinds) return "";
  return cp866::TextToUtf8(AspectKindOf(e.aspect).LongName);
}

std::string EventTitle(const ObjectNameTable& names, const PeriodEvent& e) {
  // The mundane kind has its text here and is not looked up among the unfolding kinds.
  const std::string kind = e.kind == techniques::kMundaneKind
                               ? std::string("транзит-транзит")
                               : cp866::TextToUtf8(techniques::UnfoldKindTexts(e.kind).name);
  std::string title = kind + " " + ObjectNameUtf8(names, e.moving);
  switch (e.type) {
    case EventType::SignIngress: return title + " → " + EventOtherName(names, e);
    case EventType::HouseIngress: return title + " → " + EventOtherName(names, e);
    case EventType::StationRetrograde: return title + " ретроградный";
    case EventType::StationDirect: return title + " директный";
    default: return title + " " + EventAspectName(e) + " " + EventOtherName(names, e);
  }
}

}  // namespace nv::shell
