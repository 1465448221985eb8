// Turning the events of a period into calendar entries and handing them to the calendar module.
#include "shell/techniques/event_calendar.h"

#include <array>
#include <cmath>

#include "engine/calendar.h"
#include "platform/calendar_module.h"
#include "platform/clock.h"
#include "shell/techniques/event_names.h"
#include "techniques/event_passes.h"

using nv::engine::JulianCenturies;

namespace nv::shell {

using techniques::EventType;
using techniques::PeriodEvent;

namespace {
// Turns aspect passes, ingresses and stations into calendar entries and has the loaded module
// write them as one text. EventCalendar checks the writer first, builds entries that own their
// strings, lays a table of plain pointers over them, and copies the result before handing the
// buffer back. A failure comes back in the error field with the text left empty.
constexpr double kT0JulianDay = 2415020.0;    // T = 0
constexpr double kUnixEpochJulianDay = 2440587.5;

struct Entry {
  std::string uid, summary, description;
  std::int64_t start = 0, end = 0;
};

std::string Uid(const PeriodEvent& e) {
  // Built from the event's own fields and its second, with nothing random, so writing the same
  // event again gives the same uid.
  return "nuvestra-" + EventKindWord(e.kind) + "-" + std::to_string(e.moving) + "-" + EventTypeWord(e.type) + "-" +
         std::to_string(e.aspect) + "-" + std::to_string(e.other) + "-" + std::to_string(UnixSeconds(e.T)) +
         "@nuvestra";
}

std::int64_t StampNow() {
  const plat::DateTime now = plat::UtcNow();
  return UnixSeconds(JulianCenturies(now.year, now.month, now.day, now.hour + now.minute / 60.0 + now.second / 3600.0));
}
}  // namespace

std::int64_t UnixSeconds(double T) {
  // T counts centuries of 36525 days. T = 1 is Julian day 2451545.0, which is 10957.5 days after
  // the Unix epoch, or 946728000 seconds.
  return static_cast<std::int64_t>(std::llround((T * 36525.0 + kT0JulianDay - kUnixEpochJulianDay) * 86400.0));
}

CalendarWrite EventCalendar(const std::vector<PeriodEvent>& events, double from, double to,
                            const std::string& nameUtf8, const engine::ObjectNameTable& names,
                            CalendarMomentText momentText) {
  CalendarWrite out;
  const plat::CalendarModuleLoad& module = plat::CalendarWriterOnce();
  if (!module.writer) {
    out.error = "the calendar cannot be written: " + module.error;
    return out;
  }
  std::vector<Entry> entries;
  for (const techniques::AspectPass& p : techniques::AspectPasses(events, from, to)) {
    Entry e{Uid(p.exact), EventTitle(names, p.exact), "", UnixSeconds(p.entry), UnixSeconds(p.exit)};
    e.description = nameUtf8 + ": exact " + momentText(p.exact.T) + " UT" +
                    (p.entryInPeriod ? "" : "; in orb before the period") + (p.exitInPeriod ? "" : "; in orb after it");
    entries.push_back(std::move(e));
  }
  for (const PeriodEvent& ev : events) {
    // The aspect events are already covered by the passes above. What remains has no duration, so
    // start and end are the same second.
    if (ev.type == EventType::Exact || ev.type == EventType::OrbEntry || ev.type == EventType::OrbExit) continue;
    const std::int64_t t = UnixSeconds(ev.T);
    entries.push_back({Uid(ev), EventTitle(names, ev), nameUtf8 + ": " + momentText(ev.T) + " UT", t, t});
  }
  // The table points into the strings of entries, so entries must not grow or be reordered until
  // write has returned.
  std::vector<plat::CalendarEntry> table;
  table.reserve(entries.size());
  for (const Entry& e : entries)
    table.push_back({e.uid.c_str(), e.summary.c_str(), e.description.c_str(), e.start, e.end});
  std::array<char, 256> error{};
  char* text = module.writer->write(table.data(), static_cast<int>(table.size()), "-//NUVESTRA//events//RU",
                                    StampNow(), error.data(), static_cast<int>(error.size()));
  if (!text) {
    out.error = error.data();
    return out;
  }
  out.text = text;
  // The buffer belongs to the module and goes back through its own release, after the copy into
  // out.text.
  module.writer->release(text);
  return out;
}

}  // namespace nv::shell
