// `nuvestra --events "RECORD" --from MOMENT --to MOMENT [--kind KIND] [--radix-objects ROW]
// [--aspects 1,2,3] [--format text|csv|json|ics]`: every event of a period for the record, as
// lines, CSV, JSON or an iCalendar file with one entry per hit and its orb interval.
#include <optional>
#include <ostream>
#include <sstream>
#include <string>

#include "batch/batch_local_time.h"
#include "batch/batch_output.h"
#include "batch/batch_record.h"
#include "batch/batch_registry.h"
#include "shell/program.h"
#include "shell/techniques/event_calendar.h"
#include "batch/event_rows.h"
#include "chart/aspects_catalogue.h"
#include "chart/orb_table.h"
#include "engine/calendar.h"
#include "engine/chart_objects.h"
#include "platform/backend.h"
#include "platform/files/cp866.h"
#include "settings/settings.h"
#include "shell/chart_compute.h"
#include "shell/object_presets.h"
#include "techniques/period_events.h"
#include "techniques/unfolding.h"

using nv::engine::ChartSlot, nv::engine::OneDay, nv::engine::YearDays,
      nv::engine::kObjectCount;

using nv::chart::FillOrbTable, nv::chart::OrbTable, nv::chart::ReadOrbTable,
      nv::chart::kAspectKinds, nv::chart::kDefaultOrbTenths, nv::chart::kOrbFileName;

namespace nv::shell {

namespace {

// Lists the events of a period for one record and writes them as text, CSV, JSON or an iCalendar
// file. The readers turn one option value at a time into a field of this struct, CheckEvents then
// judges the fields together, and RunEvents computes the radix, fills an EventRequest and prints
// the resulting list. A field still empty at that point means a default chosen in RunEvents,
// except for the two moments: RunEvents dereferences them untested and relies on CheckEvents
// having passed first. The registration at the end ties these functions to the command name.
struct EventsOptions {
  int kind = techniques::KindTransit;
  std::optional<double> from, to;  // T, Greenwich
  std::optional<ObjectRow> radixObjects;
  std::optional<std::uint32_t> aspects;
};

// Like the other readers here, returns the error text on failure and nullopt on success. A
// negative number from EventKindOf means an unknown word, and the kind already in the options then
// stays as it was.
std::optional<std::string> ReadKind(EventsOptions& o, const std::string& v) {
  const int k = EventKindOf(v);
  if (k < 0)
    return "--kind needs 0..8 or one of mundane, transit, progression, equatorial-direction, symbolic-direction, "
           "profection, primary-direction, converse-transit, regression";
  o.kind = k;
  return std::nullopt;
}

// The two moment readers differ only in the field they fill and the flag name they pass on.
// Neither can compare the moments, as the other one may not have been read yet; CheckEvents does
// that.
std::optional<std::string> ReadFrom(EventsOptions& o, const std::string& v) { return ReadMomentInto(o.from, "--from", v); }
std::optional<std::string> ReadTo(EventsOptions& o, const std::string& v) { return ReadMomentInto(o.to, "--to", v); }

// The length and digit tests must stay ahead of the loop, which indexes the text by position and
// subtracts '0' without looking at the character again.
std::optional<std::string> ReadRadixObjects(EventsOptions& o, const std::string& v) {
  if (v.size() != kObjectCount || v.find_first_not_of("0123456789") != std::string::npos)
    return "--radix-objects needs a row of 31 digits, one per object 0..30";
  ObjectRow row{};
  // Keeps the value of the digit and does not reduce it to on or off: '2' is stored as 2.
  for (std::size_t k = 0; k < row.size(); ++k) row[k] = static_cast<std::uint8_t>(v[k] - '0');
  o.radixObjects = row;
  return std::nullopt;
}

// Builds a bit set in which aspect kind n owns bit n, so bit 0 stays clear: "1,2,3" gives 2 + 4 +
// 8 = 14. A repeated kind sets the same bit again and changes nothing. The options are written
// only once the whole list has passed.
std::optional<std::string> ReadAspects(EventsOptions& o, const std::string& v) {
  const std::string problem = "--aspects needs aspect kinds 1..21 separated by commas, e.g. 1,2,3,4,5";
  std::uint32_t set = 0;
  std::stringstream in(v);
  std::string part;
  while (std::getline(in, part, ',')) {
    long n = 0;
    // The range test has to precede the shift below, since shifting a 32-bit value by a negative
    // count or by 32 and more is undefined.
    if (!ReadBatchWhole(part, n) || n < 1 || n > kAspectKinds) return problem;
    set |= 1u << n;
  }
  // getline yields no part for an empty text and none after a final comma, so the loop accepts
  // both "" and "1,2," without complaint; they are caught here.
  if (v.empty() || v.back() == ',') return problem;
  o.aspects = set;
  return std::nullopt;
}


// Presence is tested first because the later tests dereference both moments.
std::optional<std::string> CheckEvents(const BatchCommonOptions&, const EventsOptions& o) {
  if (!o.from || !o.to) return "--events needs --from MOMENT and --to MOMENT (e.g. 1.3.2026.12:0000)";
  // Written as a negated "greater" so that equal moments are refused too, and an unordered value
  // such as NaN as well.
  if (!(*o.to > *o.from)) return "--to must come after --from";
  // The moments are in Julian centuries, so the limit in years is turned into days and then into
  // that unit before comparing. A period of exactly the limit is still accepted.
  if (*o.to - *o.from > techniques::kMaxEventYears * YearDays * OneDay)
    return "--events lists at most " + std::to_string(static_cast<int>(techniques::kMaxEventYears)) + " years";
  return std::nullopt;
}


// The default branch also takes in Ok, but RunEvents asks for a text only after it has seen
// another status.
std::string StatusText(techniques::EventStatus s) {
  switch (s) {
    case techniques::EventStatus::ProgressionNotFound: return "the progressed moment could not be found";
    case techniques::EventStatus::NotComputable: return "an object has no position in this period";
    default: return "the period cannot be listed";
  }
}

// Exit codes: the usage code when the record cannot be computed, 1 when the listing, the calendar
// or the output stream fails, 0 otherwise.
int RunEvents(Program& program, const BatchCommonOptions& common, const EventsOptions& o, std::ostream& out, std::ostream& err) {
  // The radix with every object computed (--objects names the moving ones); its row below.
  BatchCommonOptions all = common;
  // Only the copy loses its row. The row in `common` is still needed further down, where it names
  // the moving objects.
  all.objects.reset();
  const std::optional<BatchRecord> record = ComputeBatchRecord(program, common.record, all, err);
  if (!record) return plat::kExitUsage;
  // A copy of the slot, so the row set on the next line stays out of the program's own chart. It
  // has to be taken after ComputeBatchRecord has succeeded.
  ChartSlot radix = program.slots[kBatchSlot];
  radix.ObjectOn = o.radixObjects ? *o.radixObjects : ObjectPresetRow(kPresetAllPlanetsHousesPartsNodes);

  techniques::EventRequest q;
  q.kind = o.kind;
  q.from = *o.from;  // both there: checked with the line
  q.to = *o.to;
  q.place = {record->latitude, record->longitude};
  // An explicit --objects wins. Otherwise the row comes from the unfolding settings of the kind,
  // with the mundane kind borrowing row 1: kind 0 reads row 1, kind 2 reads row 2.
  q.moving = common.objects ? *common.objects : UnfoldRow(program.unfold, o.kind == techniques::kMundaneKind ? 1 : o.kind);
  // --aspects replaces the set from the settings and is not merged with it; both must use the same
  // layout of one bit per kind.
  q.aspectSet = o.aspects ? *o.aspects : program.settings.AspectSet;
  const techniques::EventList list =
      techniques::ListPeriodEvents(radix, q, program.orbs, ChartOptionsOf(program.settings));
  if (list.status != techniques::EventStatus::Ok) {
    err << "nuvestra: " << StatusText(list.status) << "\n";
    return 1;
  }
  // The local moments in the civil time of the record's place, with its offset at each one.
  const LocalZone zone = RecordLocalZone(common, program.picks, record->latitude, record->longitude, program.settings.ZoneHours);
  // Asks the zone anew for the moment of each event, so a period that crosses a clock change gets
  // both offsets. The calendar branch does not use it.
  const auto hours = [&](const techniques::PeriodEvent& e) { return zone.HoursAt(e.T); };
  switch (common.format) {
    case BatchFormat::Ics: {
      // The calendar is built whole in memory and its error looked at before anything goes to
      // `out`, so a failure leaves no half-written calendar there.
      const CalendarWrite w = EventCalendar(list.events, q.from, q.to, cp866::TextToUtf8(radix.Name), program.objectNames, IsoMomentText);
      if (!w.error.empty()) {
        err << "nuvestra: " << w.error << "\n";
        return 1;
      }
      out << w.text;
      break;
    }
    case BatchFormat::Csv:
      out << EventCsvHeader();
      for (const auto& e : list.events) out << EventCsvRow(program.objectNames, e, hours(e));
      break;
    case BatchFormat::Json: {
      out << "{\"name\":" << JsonString(cp866::TextToUtf8(radix.Name)) << ",\"from_utc\":"
          << JsonString(IsoMomentText(q.from)) << ",\"to_utc\":" << JsonString(IsoMomentText(q.to))
          << ",\"kind\":" << JsonString(EventKindWord(q.kind)) << ",\"zone\":" << JsonString(LocalZoneShownName(zone))
          << ",\"events\":[";
      // The separator goes in front of every event but the first, which avoids a trailing comma;
      // an empty list still closes as a valid empty array.
      for (std::size_t k = 0; k < list.events.size(); ++k)
        out << (k ? ",\n" : "\n") << EventJson(program.objectNames, list.events[k], hours(list.events[k]));
      out << "\n]}\n";
      break;
    }
    case BatchFormat::Text:
      // The period in this heading is in Greenwich time, whereas the event lines below also
      // receive the local offset; the zone is therefore named here as well.
      out << cp866::TextToUtf8(radix.Name) << "  " << EventKindWord(q.kind) << "  " << IsoMomentText(q.from)
          << " .. " << IsoMomentText(q.to) << " UT  " << list.events.size() << " events  local time "
          << LocalZoneShownName(zone) << "\n";
      out << EventTextHeader();
      for (const auto& e : list.events) out << EventTextLine(program.objectNames, e, hours(e));
      break;
  }
  return out.good() ? 0 : 1;
}

// A new option needs a field in EventsOptions, a reader, a row in this table and its words in the
// usage text. The designated initialisers must keep the order in which BatchCommand declares its
// members.
const BatchRegistration kEvents{BatchCommand<EventsOptions>{
    .name = "--events",
    .perRecord = true,
    .writesCalendar = true,
    .options = {{"--from", "MOMENT", ReadFrom},
                {"--to", "MOMENT", ReadTo},
                {"--kind", "KIND", ReadKind},
                {"--radix-objects", "ROW", ReadRadixObjects},
                {"--aspects", "1,2,3", ReadAspects}},
    .usage = "  nuvestra --events \"RECORD\" --from MOMENT --to MOMENT [--kind KIND] [--objects ROW]\n"
             "           [--radix-objects ROW] [--aspects 1,2,3] [--format text|csv|json|ics]\n"
             "      every event of the period (Greenwich moments, and local ones in the zone of the\n"
             "      record's place or of --place/--at): exact aspects of the moving objects\n"
             "      to the radix with their orb entry and exit, sign and house ingresses, stations;\n"
             "      KIND as for --unfold or 0 mundane (transit to transit); --objects the moving\n"
             "      objects (the kind's row by default), --radix-objects the radix's; ics: a calendar\n"
             "      with one entry per hit over its orb interval\n",
    .check = CheckEvents,
    .run = RunEvents}};

}  // namespace

}  // namespace nv::shell
