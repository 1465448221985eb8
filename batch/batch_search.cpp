// `nuvestra --search "RECORD" --objects-pair A,B --angle X | --degree D [--from MOMENT]
// [--cycles N] [--loops] [--radix] [--json]`: the successive moments at which two objects form
// an angle, or one object reaches a degree, at the record's place, as the configuration search
// of the aspect dynamics finds them.
#include <cstdio>
#include <optional>
#include <ostream>
#include <string>

#include "batch/batch_output.h"
#include "batch/batch_record.h"
#include "batch/batch_registry.h"
#include "engine/calendar.h"
#include "engine/chart_objects.h"
#include "engine/chart_slot.h"
#include "platform/backend.h"
#include "platform/files/cp866.h"
#include "settings/settings.h"
#include "shell/chart_compute.h"
#include "shell/database/record_line.h"
#include "shell/number_text.h"
#include "shell/program.h"
#include "techniques/configuration_search.h"

using nv::engine::ChartDetail, nv::engine::JulianCenturies,
      nv::engine::NotComputed, nv::engine::kObjectCount;

namespace nv::shell {

namespace {

// Searches for the successive moments when two objects stand at a given angle, or one object
// reaches a given longitude, and lists them. The readers fill this struct, and CheckSearch lets
// through only combinations that RunSearch can turn into a single request. RunSearch takes the
// place and the default start from the record, computes a chart only when object A is to stay at
// its radix longitude, and collects the listing in one string that is written at the end.
struct SearchOptions {
  // -1 means not given; ReadObject never stores a negative number, so CheckSearch can test a
  // alone.
  int a = -1, b = -1;
  std::optional<double> angle, degree;
  std::optional<double> from;  // T
  long cycles = 3;
  bool loops = false, radix = false;
};

// Leaves object untouched when the text is not a whole number or lies outside 0 to kObjectCount -
// 1.
bool ReadObject(const std::string& text, int& object) {
  long n = 0;
  if (!ReadBatchWhole(text, n) || n < 0 || n >= kObjectCount) return false;
  object = static_cast<int>(n);
  return true;
}

// Without a comma the same text is read into both a and b, so "4" gives the same as "4,4". The
// later code recognises a single object by a == b.
std::optional<std::string> ReadPair(SearchOptions& o, const std::string& v) {
  const std::size_t comma = v.find(',');
  const bool ok = comma == std::string::npos ? ReadObject(v, o.a) && ReadObject(v, o.b)
                                             : ReadObject(v.substr(0, comma), o.a) && ReadObject(v.substr(comma + 1), o.b);
  if (!ok) return "--objects-pair needs A,B (or A alone): object numbers 0..30 (0 Sun, 1 Moon, .. 9 Pluto, 10 Ascendant, 13 Midheaven)";
  return std::nullopt;
}

std::optional<std::string> ReadAngle(SearchOptions& o, const std::string& v) {
  double x = 0;
  // 360 is refused because it is the same direction as 0; 359.9 passes.
  if (!ReadBatchNumber(v, x) || x < 0 || x >= 360) return "--angle needs degrees from 0 to below 360";
  o.angle = x;
  return std::nullopt;
}

std::optional<std::string> ReadDegree(SearchOptions& o, const std::string& v) {
  double x = 0;
  if (!ReadBatchNumber(v, x) || x < 0 || x >= 360) return "--degree needs a longitude from 0 to below 360";
  o.degree = x;
  return std::nullopt;
}

std::optional<std::string> ReadFrom(SearchOptions& o, const std::string& v) { return ReadMomentInto(o.from, "--from", v); }

std::optional<std::string> ReadCycles(SearchOptions& o, const std::string& v) {
  if (!ReadBatchWhole(v, o.cycles) || o.cycles < 1 || o.cycles > techniques::kMaxSearchCycles)
    return "--cycles needs a whole number from 1 to 9";
  return std::nullopt;
}

std::optional<std::string> SetLoops(SearchOptions& o, const std::string&) {
  o.loops = true;
  return std::nullopt;
}

std::optional<std::string> SetRadix(SearchOptions& o, const std::string&) {
  o.radix = true;
  return std::nullopt;
}

// Guarantees to RunSearch that a and b are valid object numbers and that exactly one of angle and
// degree is set. The tests build on each other: the degree and angle rules compare a with b, which
// makes sense only once a pair has been read.
std::optional<std::string> CheckSearch(const BatchCommonOptions& common, const SearchOptions& o) {
  if (common.format == BatchFormat::Csv) return "--search writes text or --json";
  if (o.a < 0) return "--search needs --objects-pair A,B";
  // Equal has_value() results mean both were given or neither was; both cases are refused.
  if (o.angle.has_value() == o.degree.has_value()) return "--search needs either --angle X or --degree D";
  if (o.degree && (o.a != o.b || o.radix)) return "--degree is for one object: --objects-pair A";
  // One moving object against itself has no angle: what was meant is its degree (or, with
  // --radix, its return to where it stands in the record's chart).
  if (o.angle && o.a == o.b && !o.radix)
    return "--angle needs two objects A,B (or --radix for A's return); for one object's degree give --degree D";
  if (o.from && !InRecordYears(*o.from)) return "--from lies outside the years a record may hold";
  return std::nullopt;
}

std::string Name(const engine::ObjectNameTable& names, int object) {
  std::string name = cp866::TextToUtf8(names[static_cast<std::size_t>(object)]);
  // Cuts the trailing blanks. For a name of blanks only, find_last_not_of gives npos, and npos + 1
  // wraps to 0, so the whole text is erased.
  name.erase(name.find_last_not_of(' ') + 1);
  return name;
}

int RunSearch(Program& program, const BatchCommonOptions& common, const SearchOptions& o, std::ostream& out, std::ostream& err) {
  std::optional<BatchRecord> record = ReadBatchRecord(common.record, err);
  if (!record) return plat::kExitUsage;
  techniques::SearchRequest q;
  q.mode = o.radix ? techniques::SearchMode::TwoCharts : techniques::SearchMode::OneChart;
  q.objectA = o.a;
  q.objectB = o.b;
  // CheckSearch has made sure that one of the two is set, so the dereference of angle is reached
  // only when it holds a value.
  q.target = o.degree ? *o.degree : *o.angle;
  // A --from moment replaces only the start of the search; the place still comes from the record.
  q.from = o.from ? *o.from : record->T;
  q.longitude = record->longitude;
  q.latitude = record->latitude;
  q.fixedStep = o.loops;
  // With --loops the number of cycles is fixed and a --cycles value has no effect.
  q.cycles = o.loops ? techniques::kLoopSearchCycles : static_cast<int>(o.cycles);
  q.options = ChartOptionsOf(program.settings);
  if (o.radix) {  // the record's object A stays where it was at the record's moment
    // One longitude is needed from this chart, so positions alone are computed. Without --radix no
    // chart is computed at all.
    ComputeBatchChart(program, *record, common, record->T, ChartOptionsOf(program.settings, ChartDetail::PositionsOnly));
    q.radixA = program.slots[kBatchSlot].Position[static_cast<std::size_t>(o.a)];
    // Values from NotComputed upwards mark a missing position; searching with one would take the
    // marker for a longitude.
    if (q.radixA >= NotComputed) {
      err << "nuvestra: object " << o.a << " has no position at the record's moment\n";
      return 1;
    }
  }
  const techniques::SearchResult r = techniques::RunConfigurationSearch(q, {});
  // Only a notice: the listing is still written, with its cycles shown as not found, and the exit
  // code does not change.
  if (!r.AnyOfFirstThree()) err << "nuvestra: no such configuration found in the cycles searched\n";
  const bool json = common.format == BatchFormat::Json;
  std::string text;
  if (json) {
    text = "{\"a\":" + std::to_string(o.a) + ",\"b\":" + std::to_string(o.b) + ",\"radix\":" + (o.radix ? "true" : "false");
    text += std::string(",\"") + (o.degree ? "degree" : "angle") + "\":";
    AppendFixed(text, q.target, 6);
    text += ",\"results\":[";
  } else {
    text = Name(program.objectNames, o.a) + (o.a == o.b ? "" : (o.radix ? " (radix) - " : " - ") + Name(program.objectNames, o.b)) +
           (o.degree ? "  degree " : "  angle ") + std::to_string(q.target) + "  from " + IsoMomentText(q.from) + " UT\n";
    text += " cycle  moment (UT)          T\n";
  }
  bool beyond = false;  // a moment found past the years a record may hold ends the list
  for (std::size_t k = 0; k < r.cycles.size(); ++k) {
    const techniques::SearchCycle& c = r.cycles[k];
    // Tested before the moment is turned into a date. The loop stops here, but the rows already
    // collected are still written and the exit code becomes 1.
    if (c.found && !InRecordYears(c.T)) {
      err << "nuvestra: cycle " << k + 1 << " leads past the years " << kRecordYearMin << ".." << kRecordYearMax
          << "; it and the cycles after it are not listed\n";
      beyond = true;
      break;
    }
    if (json) {
      text += std::string(k ? "," : "") + "{\"cycle\":" + std::to_string(k + 1) + ",\"found\":" + (c.found ? "true" : "false");
      if (c.found) {
        text += ",\"T\":";
        // T counts Julian centuries, about 3.16 thousand million seconds each, so twelve decimals
        // resolve roughly 0.003 seconds; six would leave steps of nearly an hour.
        AppendFixed(text, c.T, 12);
        text += ",\"utc\":" + JsonString(IsoMomentText(c.T));
      }
      text += "}";
    } else {
      text += "     " + std::to_string(k + 1) + "  ";
      if (c.found) {
        text += IsoMomentText(c.T) + "  ";
        AppendFixed(text, c.T, 12);
      } else {
        text += "not found";
      }
      text += "\n";
    }
  }
  // The JSON brackets are closed here, after the loop, so the output stays well formed even when
  // the list was cut short.
  out << text << (json ? "]}\n" : "");
  return out.good() && !beyond ? 0 : 1;
}

const BatchRegistration kSearch{BatchCommand<SearchOptions>{
    .name = "--search",
    .perRecord = true,
    .options = {{"--objects-pair", "A,B", ReadPair},
                {"--angle", "X", ReadAngle},
                {"--degree", "D", ReadDegree},
                {"--from", "MOMENT", ReadFrom},
                {"--cycles", "N", ReadCycles},
                {"--loops", "", SetLoops},
                {"--radix", "", SetRadix}},
    .usage = "  nuvestra --search \"RECORD\" --objects-pair A,B --angle X | --degree D [--from MOMENT]\n"
             "           [--cycles N] [--loops] [--radix] [--json]\n"
             "      the next N (1..9, default 3) moments from MOMENT (default the record's moment;\n"
             "      YYYY-MM-DD [HH:MM[:SS]] UT) at which (A − B) mod 360 = X, or object A reaches degree D,\n"
             "      at the record's place; --radix keeps A at its place in the record's chart; --loops scans\n"
             "      in steps of 1.4 days for the three passes of a retrograde loop\n",
    .check = CheckSearch,
    .run = RunSearch}};

}  // namespace

}  // namespace nv::shell
