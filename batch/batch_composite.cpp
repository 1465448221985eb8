// `nuvestra --composite FILE [--lines 1,4,7] [--json]` (or `--composite --database FILE`): the
// composite chart of records of a birth database file in CP866 or UTF-8 (all its records, or
// the lines given), the chart of their mean moment.
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "batch/batch_output.h"
#include "batch/batch_record.h"
#include "batch/batch_registry.h"
#include "engine/calendar.h"
#include "engine/chart_objects.h"
#include "platform/backend.h"
#include "platform/files/cp866.h"
#include "platform/files/cp866.h"
#include "shell/chart_compute.h"
#include "shell/database/database_file.h"
#include "shell/database/record_line.h"
#include "shell/database/record_list.h"
#include "shell/program.h"
#include "techniques/composite.h"


namespace nv::shell {

namespace {

// Averages the moments of a database file's records and writes the chart of the mean moment as
// text or JSON. The option readers collect the line numbers and the file name, and RunComposite
// then picks the lines, parses each into a moment and passes the mean to the chart engine. The
// result goes through the program's batch slot, from which it is printed. A chosen line that does
// not parse ends the run before anything reaches the output. The limit here bounds both a typed
// list of lines and the records taken from a whole file.
constexpr int kMaxLines = kRecordEntries;  // as many records as the list holds

struct CompositeOptions {
  std::vector<int> lines;  // --lines, from 1; empty: every record of the file
  std::optional<std::string> database;  // --database FILE, for the FILE after the command
};

// The name stays in this command's own options, not in common.database, which makes RunBatch run a
// command once per record.
std::optional<std::string> ReadDatabase(CompositeOptions& o, const std::string& v) {
  if (v.empty()) return "--database needs the name of a database file";
  o.database = v;
  return std::nullopt;
}

// Cuts the value at its commas: for 1,4,7 the pieces start at 0, 2 and 4, and the next start, 6,
// is past the size of 5 and ends the loop. A line given twice is kept twice, so its moment goes
// into the mean twice.
std::optional<std::string> ReadLines(CompositeOptions& o, const std::string& v) {
  // A repeated --lines replaces the earlier list instead of adding to it.
  o.lines.clear();
  std::size_t start = 0;
  const std::string problem = "--lines needs line numbers from 1 separated by commas, e.g. 1,4,7";
  // The comparison includes the size itself so that an empty last piece is still read: in "1,4,"
  // the start reaches 4, which is the size.
  while (start <= v.size()) {
    std::size_t end = v.find(',', start);
    if (end == std::string::npos) end = v.size();
    long n = 0;
    // The upper bound also keeps the later cast from long to int from losing digits.
    if (!ReadBatchWhole(v.substr(start, end - start), n) || n < 1 || n > 1000000) return problem;
    if (o.lines.size() >= static_cast<std::size_t>(kMaxLines))
      return "--lines takes at most " + std::to_string(kMaxLines) + " lines";
    o.lines.push_back(static_cast<int>(n));
    start = end + 1;
  }
  return std::nullopt;
}

// RunComposite prefers the --database name, so a second file given after the command would be
// ignored if it were not refused here.
std::optional<std::string> CheckComposite(const BatchCommonOptions& common, const CompositeOptions& o) {
  if (common.format == BatchFormat::Csv) return "--composite writes text or --json";
  if (o.database && !common.record.empty()) return "give the database file once: after --composite or with --database";
  return std::nullopt;
}

// Blank apart from the line break and blanks.
bool Blank(const std::string& line) { return line.find_first_not_of(" \t\r\x1A") == std::string::npos; }

int RunComposite(Program& program, const BatchCommonOptions& common, const CompositeOptions& o, std::ostream& out, std::ostream& err) {
  const std::string& file = o.database ? *o.database : common.record;
  DatabaseLines db;
  if (!db.Open(std::filesystem::path(file))) {
    err << "nuvestra: the database file \"" << file << "\" cannot be read";
    if (!db.Refused().empty()) err << ": " << cp866::TextToUtf8(db.Refused());
    err << "\n";
    return plat::kExitUsage;
  }
  // A copy, because the options are const and an empty list is filled from the file below. Blank
  // lines passed over there do not count towards the limit.
  std::vector<int> wanted = o.lines;
  if (wanted.empty())
    for (int n = 1; n <= db.Count() && static_cast<int>(wanted.size()) < kMaxLines; ++n)
      if (!Blank(db.Line(n, kEntryTextLimit))) wanted.push_back(n);

  std::vector<std::optional<double>> moments;
  for (int n : wanted) {
    // A number past the end of the file becomes an empty line, so it fails as a blank one does and
    // the message can add how many lines the file has. A blank line is thus an error when --lines
    // names it, though it is skipped when the whole file is taken.
    const std::string line = n <= db.Count() ? db.Line(n, kEntryTextLimit) : std::string();
    const RecordLineRead read = Blank(line) ? RecordLineRead{.fault = RecordLineFault::Date} : ParseRecordLine(RecordMoment(line));
    if (!read) {
      err << "nuvestra: line " << n << " of \"" << file << "\" is no record that can be read"
          << (n > db.Count() ? " (the file has " + std::to_string(db.Count()) + " lines)" : std::string()) << "\n";
      return plat::kExitUsage;
    }
    moments.push_back(read.T());
  }
  const techniques::CompositeMoment m = techniques::MeanMoment(moments);
  // A file with nothing but blank lines gets this far with no moments at all.
  if (m.status != techniques::CompositeStatus::Ok) {
    err << "nuvestra: \"" << file << "\" holds no record to make a composite of\n";
    return plat::kExitUsage;
  }

  // The chart of the mean moment, without a place.
  engine::ComputedChart composite =
      engine::ComputeChartAt(m.T, engine::GeoPlace{0, 0}, BatchObjectRow(common), ChartOptionsOf(program.settings));
  composite.chart.Name = techniques::CompositeName(m.count);
  // ChartJson and ChartText read the slot, so the named chart must be moved there before the
  // output line.
  PutComputedChart(program, kBatchSlot, std::move(composite));
  out << (common.format == BatchFormat::Json ? ChartJson(program, kBatchSlot) : ChartText(program, kBatchSlot));
  return out.good() ? 0 : 1;
}

// Neither perRecord nor runOne is set, unlike for --chart: the whole file is one input and gives
// one chart.
const BatchRegistration kComposite{BatchCommand<CompositeOptions>{
    .name = "--composite",
    .recordWord = "a database file of records, e.g. DATES.DDD",
    .recordInstead = "--database",
    .options = {{"--lines", "1,4,7", ReadLines}, {"--database", "FILE", ReadDatabase}},
    .usage = "  nuvestra --composite FILE [--lines 1,4,7] [--json]\n"
             "  nuvestra --composite --database FILE [--lines 1,4,7] [--json]\n"
             "      the composite chart of the records of a database file, CP866 or UTF-8 (all of\n"
             "      them, or the lines given): the chart of their mean moment, without a place\n",
    .check = CheckComposite,
    .run = RunComposite}};

}  // namespace

}  // namespace nv::shell
