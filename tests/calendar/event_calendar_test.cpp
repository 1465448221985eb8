// The calendar of a month's events read back with libical: every entry parses, one per hit and
// one per ingress or station, each entry spans its hit's orb interval, the lines end in CRLF.
#include "shell/techniques/event_calendar.h"

#include <gtest/gtest.h>
#include <libical/ical.h>

#include <map>
#include <string>

#include "shell/techniques/event_names.h"
#include "chart/orb_table.h"
#include "engine/calendar.h"
#include "engine/chart_objects.h"
#include "techniques/event_passes.h"
#include "techniques/unfolding.h"

using nv::engine::ChartAt, nv::engine::ChartOptions, nv::engine::ChartSlot,
      nv::engine::JulianCenturies, nv::engine::Pluto, nv::engine::Sun, nv::engine::kObjectCount,
      nv::engine::kOff, nv::engine::kOn;

using nv::chart::FillOrbTable, nv::chart::OrbTable;

namespace nv::shell {
namespace {

// Checks a month's transit calendar against the event list it was written from. The test computes
// a birth chart, lists one month of transit events, and builds the expected entries from that list
// with the same title and time helpers. It then parses the written text with libical and strikes
// off one expected entry for each calendar entry read. Nothing may be left over on either side,
// and each UID must occur once. Times are compared as whole UTC seconds, which is what this helper
// returns.
std::int64_t Seconds(icaltimetype t) { return static_cast<std::int64_t>(icaltime_as_timet_with_zone(t, icaltimezone_get_utc_timezone())); }

TEST(EventCalendar, AMonthReadsBackEntryForEntry) {
  std::array<std::uint8_t, kObjectCount> all{};
  all.fill(kOn);
  const ChartSlot radix = ChartAt(JulianCenturies(1975, 3, 21, 6.5), {55.75, 37.6}, all, ChartOptions{});
  techniques::EventRequest q;
  q.kind = techniques::KindTransit;
  q.from = JulianCenturies(2026, 1, 1, 0);
  q.to = JulianCenturies(2026, 2, 1, 0);
  q.place = {55.75, 37.6};
  q.moving.fill(kOff);
  for (int o = Sun; o <= Pluto; ++o) q.moving[static_cast<std::size_t>(o)] = kOn;
  // Bits 1 to 5 are set, one per aspect kind, and bit 0 stays clear because kinds count from 1.
  q.aspectSet = 0x3E;
  OrbTable orbs;
  // Orbs are in tenths of a degree, so 30 gives every pair 3.0°.
  FillOrbTable(orbs, 30);
  const techniques::EventList list = techniques::ListPeriodEvents(radix, q, orbs, ChartOptions{});
  ASSERT_EQ(list.status, techniques::EventStatus::Ok);

  // What the calendar should hold, by uid-free key: start and end seconds per title.
  const engine::ObjectNameTable names = engine::InitialObjectNames();
  // A multimap, because one title can recur within the month with different spans.
  std::multimap<std::string, std::pair<std::int64_t, std::int64_t>> expected;
  for (const auto& p : techniques::AspectPasses(list.events, q.from, q.to))
    expected.emplace(EventTitle(names, p.exact), std::pair(UnixSeconds(p.entry), UnixSeconds(p.exit)));
  // Exact hits and orb crossings are already covered by the passes above, so counting them here
  // would expect them twice. The remaining events are moments, stored with equal start and end.
  for (const auto& e : list.events)
    if (e.type != techniques::EventType::Exact && e.type != techniques::EventType::OrbEntry &&
        e.type != techniques::EventType::OrbExit)
      expected.emplace(EventTitle(names, e), std::pair(UnixSeconds(e.T), UnixSeconds(e.T)));
  // Guards against an empty or nearly empty list, with which the comparison below would prove
  // little.
  ASSERT_GT(expected.size(), 300u);

  const CalendarWrite w = EventCalendar(list.events, q.from, q.to, "Test", names, [](double T) { return std::to_string(T); });
  ASSERT_TRUE(w.error.empty()) << w.error;
  EXPECT_NE(w.text.find("BEGIN:VCALENDAR\r\n"), std::string::npos);
  // "VERSION:2.0" has 11 characters, so the carriage return is at offset 11 and the line feed must
  // be at 12. A bare line feed would be found at 11.
  EXPECT_EQ(w.text.find("\n", w.text.find("VERSION:2.0")), w.text.find("VERSION:2.0") + 12);

  icalcomponent* calendar = icalparser_parse_string(w.text.c_str());
  ASSERT_NE(calendar, nullptr);
  EXPECT_EQ(icalcomponent_count_errors(calendar), 0);
  std::size_t count = 0;
  std::map<std::string, int> uids;
  for (icalcomponent* e = icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT); e;
       e = icalcomponent_get_next_component(calendar, ICAL_VEVENT_COMPONENT)) {
    ++count;
    ++uids[icalcomponent_get_uid(e)];
    const std::string title = icalcomponent_get_summary(e);
    const std::int64_t start = Seconds(icalcomponent_get_dtstart(e));
    icalproperty* end = icalcomponent_get_first_property(e, ICAL_DTEND_PROPERTY);
    // An entry without DTEND counts as a moment, matching the equal pairs stored for ingresses and
    // stations.
    const std::int64_t stop = end ? Seconds(icalproperty_get_dtend(end)) : start;
    bool found = false;
    auto [a, b] = expected.equal_range(title);
    for (auto it = a; it != b; ++it)
      if (it->second == std::pair(start, stop)) {
        // Erasing uses up the match, so a duplicate calendar entry finds nothing left. The loop
        // must stop here because the iterator is no longer valid.
        expected.erase(it);
        found = true;
        break;
      }
    EXPECT_TRUE(found) << title << " " << start << ".." << stop;
  }
  icalcomponent_free(calendar);
  // The message is evaluated only on failure, when the map has a first element to read.
  EXPECT_TRUE(expected.empty()) << expected.size() << " entries missing, the first " << expected.begin()->first;
  EXPECT_GT(count, 300u);
  for (const auto& [uid, n] : uids) EXPECT_EQ(n, 1) << uid;
}

}  // namespace
}  // namespace nv::shell
