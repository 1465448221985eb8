// `nuvestra --rectify "RECORD" --event MOMENT [--window MINUTES] [--json]`: the candidate birth
// moments for a known event, as the birth-time search of the rectification screen finds them
// while the birth is moved in four-minute steps through the window, each with the criteria.
#include <cstdio>
#include <optional>
#include <ostream>
#include <string>

#include "batch/batch_output.h"
#include "batch/batch_record.h"
#include "batch/batch_registry.h"
#include "chart/aspects_catalogue.h"
#include "engine/chart_objects.h"
#include "engine/chart_slot.h"
#include "engine/houses.h"
#include "platform/backend.h"
#include "platform/files/cp866.h"
#include "settings/settings.h"
#include "shell/chart_compute.h"
#include "shell/program.h"
#include "shell/program_state.h"
#include "shell/rectification/rectification_texts.h"
#include "techniques/birth_time_search.h"
#include "techniques/rectification_candidates.h"

using nv::engine::ChartOptions, nv::engine::HousesTopocentric,
      nv::engine::SolveOutcome;

using nv::chart::AspectKindOf;

namespace nv::shell {

namespace {

namespace tq = techniques;

// The "(20)" in the usage text of kRectify repeats this number by hand, so the two change
// together.
constexpr double kDefaultWindowMinutes = 20;
// The refusal text in ReadWindow spells out this limit as 720, so a new limit has to be written
// there as well.
constexpr double kMaxWindowMinutes = 720;  // half a day either side

// One object of this type is made per reading of a command line: ReadEvent and ReadWindow fill it
// as their options turn up, then CheckRectify and RunRectify see it as const. An empty event means
// --event was not given, while window falls back to its default.
struct RectifyBatchOptions {
  std::optional<double> event;  // --event MOMENT, T (Greenwich)
  double window = kDefaultWindowMinutes;
};

// A returned text is the complaint for the user, and nullopt means the value was taken. When
// --event is the last word of the line, ReadBatchLine passes an empty value, which is caught here
// so that the message can show an example.
std::optional<std::string> ReadEvent(RectifyBatchOptions& o, const std::string& v) {
  if (v.empty()) return "--event needs the moment of the event, e.g. 1.3.1997.12:00";
  return ReadMomentInto(o.event, "--event", v);
}
// The number is read into a local first, so a refused value leaves o.window as it was. Both ends
// are allowed: 0 and 720 pass, 721 is refused.
std::optional<std::string> ReadWindow(RectifyBatchOptions& o, const std::string& v) {
  double minutes = 0;
  if (!ReadBatchNumber(v, minutes) || minutes < 0 || minutes > kMaxWindowMinutes)
    return "--window needs the minutes either side of the birth, 0 to 720";
  o.window = minutes;
  return std::nullopt;
}

// ReadBatchLine calls this last, once every option is read. RunRectify relies on it, since it
// dereferences the event without testing it again.
std::optional<std::string> CheckRectify(const BatchCommonOptions& common, const RectifyBatchOptions& o) {
  // Only CSV needs refusing here: --format ics is turned down earlier by ReadBatchLine, because
  // kRectify leaves writesCalendar false.
  if (common.format == BatchFormat::Csv) return "--rectify writes text or --json";
  if (!o.event) return "--rectify needs --event MOMENT, the moment of a known event";
  // Naming the topocentric system explicitly is accepted, as it agrees with what RunRectify sets
  // anyway.
  if (common.houseSystem && *common.houseSystem != HousesTopocentric)
    return "--rectify computes with the topocentric houses: leave out --house-system";
  return std::nullopt;
}

// The format must consume exactly one double. The result is cut at 47 characters, the buffer less
// its terminator.
std::string Fixed(const char* fmt, double v) {
  char buf[48];
  std::snprintf(buf, sizeof buf, fmt, v);
  return buf;
}

std::string AngleName(const tq::Situation& s) { return s.Kind == tq::kMidheavenSituation ? "MC" : "ASC"; }
std::string AspectName(const tq::Situation& s) { return cp866::TextToUtf8(std::string(AspectKindOf(s.Aspect).LongName)); }
// The object number indexes the table directly, so it must lie within it.
std::string ObjectName(const engine::ObjectNameTable& names, const tq::Situation& s) {
  return cp866::TextToUtf8(names[s.Object]);
}

std::string CandidateText(const engine::ObjectNameTable& names, int n, const tq::Candidate& c) {
  const CriteriaTexts t = CriteriaTextsOf(c.criteria);
  const tq::TrutinaResult& tr = c.criteria.trutina;
  // The outcome is tested first because the orb is reported only for a conception that was found;
  // the conception itself is shown only when the rule also holds.
  std::string trutina = tr.outcome != SolveOutcome::Found ? "the conception was not found"
                        : tr.holds ? "holds, orb " + Fixed("%.4f", tr.orb) + ", conception " + IsoMomentText(tr.conception)
                                   : "does not hold, orb " + Fixed("%.4f", tr.orb);
  // An empty text stands for a failed test here, whereas CandidateJson asks the holds flags.
  // CriteriaTextsOf must keep the two in agreement, or the two formats would contradict each
  // other.
  auto verdict = [](const std::string& text) { return text.empty() ? std::string("does not hold") : cp866::TextToUtf8(text); };
  return Fixed("%2.0f", n) + "  " + IsoMomentText(c.birthMoment) + " UT  " + AngleName(c.situation) + " " +
         AspectName(c.situation) + " " + ObjectName(names, c.situation) + "\n" + "      Trutina: " + trutina + "\n" +
         "      Bonati:  " + verdict(t.bonati) + "\n" + "      Gerich:  " + verdict(t.gerich) + "\n";
}

// Fields without a meaningful value become null, so a reader finds the same keys in every
// candidate: orb when no conception was found, conception and the Bonati text when their test does
// not hold.
std::string CandidateJson(const engine::ObjectNameTable& names, const tq::Candidate& c) {
  const tq::CriteriaResult& r = c.criteria;
  const bool found = r.trutina.outcome == SolveOutcome::Found;
  const CriteriaTexts t = CriteriaTextsOf(r);
  // Starting from a std::string makes each + a concatenation; two bare literals could not be
  // added.
  return std::string("{\"birth\":") + JsonString(IsoMomentText(c.birthMoment)) + ",\"T\":" +
         JsonNumber(c.birthMoment, 12) + ",\"angle\":" + JsonString(AngleName(c.situation)) +
         ",\"aspect\":" + std::to_string(c.situation.Aspect) + ",\"aspectName\":" + JsonString(AspectName(c.situation)) +
         ",\"object\":" + std::to_string(c.situation.Object) + ",\"objectName\":" + JsonString(ObjectName(names, c.situation)) +
         ",\"trutina\":{\"found\":" + (found ? "true" : "false") + ",\"holds\":" + (r.trutina.holds ? "true" : "false") +
         ",\"orb\":" + (found ? JsonNumber(r.trutina.orb) : "null") +
         ",\"conception\":" + (r.trutina.holds ? JsonString(IsoMomentText(r.trutina.conception)) : "null") + "}" +
         ",\"bonati\":{\"holds\":" + (r.bonati.holds ? "true" : "false") +
         ",\"text\":" + (r.bonati.holds ? JsonString(cp866::TextToUtf8(t.bonati)) : "null") + "}" +
         ",\"gerich\":{\"holds\":" + (r.gerich.holds ? "true" : "false") + ",\"point\":" + JsonNumber(r.gerich.point) + "}}";
}

int RunRectify(Program& program, const BatchCommonOptions& common, const RectifyBatchOptions& o, std::ostream& out, std::ostream& err) {
  const std::optional<BatchRecord> record = ReadBatchRecord(common.record, err);
  if (!record) return plat::kExitUsage;
  const std::optional<double> eventT = o.event;  // there: checked with the line
  // The candidates stand at the ages of the event: an event before the birth has none.
  if (*eventT < record->T) {
    err << "nuvestra: --event " << IsoMomentText(*eventT) << " UT lies before the birth " << IsoMomentText(record->T)
        << " UT: give an event of the life after the birth\n";
    return plat::kExitUsage;
  }
  ChartOptions options = ChartOptionsOf(program.settings);
  // The houses are replaced in this local copy, so the program's settings keep their own system.
  // It must happen before the chart is computed, and the same options go to the search below, so
  // both use the same houses.
  options.houses = tq::RectificationHouses(program.settings.EarthEllipsoid);
  ComputeBatchChart(program, *record, common, record->T, options);
  // This can be asked only after ComputeBatchChart, as the answer is read from the slot it fills.
  if (!HousesAvailable(program.slots[kBatchSlot])) {
    err << "nuvestra: --rectify needs the houses: --objects must keep every cusp\n";
    return plat::kExitUsage;
  }
  WarnOfPolarHouses(program.settings, record->latitude, err);
  // The search starts from the chart in the batch slot, with default filters and the aspect set
  // and orbs of the program.
  const tq::CandidateSearch found = tq::RectificationCandidates(program.slots[kBatchSlot], *eventT, o.window,
                                                               tq::SituationFilters{}, program.settings.AspectSet, options,
                                                               program.orbs);
  std::string text;
  if (common.format == BatchFormat::Json) {
    text = "{\"name\":" + JsonString(cp866::TextToUtf8(record->name)) + ",\"birth\":" +
           JsonString(IsoMomentText(record->T)) + ",\"event\":" + JsonString(IsoMomentText(*eventT)) +
           ",\"age\":" + JsonNumber(found.age) + ",\"window\":" + Fixed("%g", o.window) + ",\"candidates\":[";
    // The comma goes before each candidate but the first, so an empty result gives a valid "[]".
    for (std::size_t i = 0; i < found.candidates.size(); ++i) text += (i ? "," : "") + CandidateJson(program.objectNames, found.candidates[i]);
    text += "]}\n";
  } else {
    text = cp866::TextToUtf8(record->name) + "  " + IsoMomentText(record->T) + " UT  latitude " +
           Fixed("%.4f", record->latitude) + "  longitude " + Fixed("%.4f", record->longitude) + "\n" + "event " +
           IsoMomentText(*eventT) + " UT  age " + Fixed("%.2f", found.age) + " years  birth moments within " +
           Fixed("%g", o.window) + " minutes: " + std::to_string(found.candidates.size()) + "\n";
    int n = 0;
    // The numbering starts at 1, as n is raised before it is passed.
    for (const tq::Candidate& c : found.candidates) text += CandidateText(program.objectNames, ++n, c);
  }
  out << text;
  // Buffered output may fail only when it is flushed, so the flush comes before the state is
  // tested for the exit status.
  out.flush();
  return out.good() ? 0 : 1;
}

// Constructing this object before main enters the command in the registry. Members left out keep
// their defaults: a record is expected, and without perRecord ReadBatchLine refuses --database.
// Each usage line ends in a newline because BatchHelp joins the texts as they are.
const BatchRegistration kRectify{BatchCommand<RectifyBatchOptions>{
    .name = "--rectify",
    .options = {{"--event", "MOMENT", ReadEvent}, {"--window", "MINUTES", ReadWindow}},
    .usage = "  nuvestra --rectify \"RECORD\" --event MOMENT [--window MINUTES] [--json]\n"
             "      the birth moments within MINUTES (20) of the record's at which a directed\n"
             "      Midheaven or Ascendant aspect falls exactly on the event (MOMENT as in a record,\n"
             "      e.g. 1.3.1997.12:00), each with the Trutina, Bonati and Gerich tests\n",
    .check = CheckRectify,
    .run = RunRectify}};

}  // namespace

}  // namespace nv::shell
