// `nuvestra --trutina "RECORD" [--json]`: the Trutina of Hermes at the 22 moments two minutes
// apart around the record's moment, as the table of the rectification screen shows it.
#include <cstdio>
#include <optional>
#include <ostream>
#include <string>

#include "batch/batch_output.h"
#include "batch/batch_record.h"
#include "batch/batch_registry.h"
#include "platform/backend.h"
#include "platform/files/cp866.h"
#include "settings/settings.h"
#include "shell/database/record_line.h"
#include "shell/program.h"
#include "techniques/trutina.h"

using nv::engine::SolveOutcome;

namespace nv::shell {

namespace {

// Tabulates the Trutina for a series of moments around the record's moment, as text or JSON.
// RunTrutina reads the record without computing a chart, evaluates each moment with the record's
// place, and hands the result to TextRow or JsonRow. The table is collected in a string and
// written only when its last row is done, so a refused row leaves standard output without a
// partial table.
struct TrutinaBatchOptions {};

std::optional<std::string> CheckTrutina(const BatchCommonOptions& common, const TrutinaBatchOptions&) {
  if (common.format == BatchFormat::Csv) return "--trutina writes text or --json";
  return std::nullopt;
}

// Eight characters wide with four decimals, so that columns line up: 12.5 becomes " 12.5000".
std::string Degrees(double x) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%8.4f", x);
  return buf;
}

// Three answers, not two: "no" means the calculation succeeded and the rule does not hold, while
// "not found" means there is nothing to judge.
const char* Verdict(const techniques::TrutinaResult& r) {
  if (r.outcome == SolveOutcome::Found) return r.holds ? "holds" : "no";
  return "not found";  // the Moon's passage or the Ascendant's approach was not found
}

std::string TextRow(int i, double T, const techniques::TrutinaResult& r) {
  // i counts from 1, as in RunTrutina's loop; passing the array index instead would mark the wrong
  // row.
  std::string line = i == techniques::kTrutinaTableCentre ? " > " : "   ";
  line += IsoMomentText(T) + "  ";
  std::string verdict = Verdict(r);
  // Padded to ten characters, so the orb starts in the same column after "no" as after "not
  // found".
  verdict.resize(10, ' ');
  line += verdict;
  if (r.outcome == SolveOutcome::Found) line += Degrees(r.orb);
  if (r.holds) line += "  " + IsoMomentText(r.conception);
  return line + "\n";
}

std::string JsonRow(double T, const techniques::TrutinaResult& r) {
  const bool found = r.outcome == SolveOutcome::Found;
  // The orb is null unless the solution was found, and the conception is null unless the rule
  // holds, so a reader never takes an unset value for a result.
  return std::string("{\"moment\":") + JsonString(IsoMomentText(T)) + ",\"T\":" + JsonNumber(T, 12) +
         ",\"found\":" + (found ? "true" : "false") + ",\"holds\":" + (r.holds ? "true" : "false") +
         ",\"orb\":" + (found ? JsonNumber(r.orb) : "null") +
         ",\"conception\":" + (r.holds ? JsonString(IsoMomentText(r.conception)) : "null") + "}";
}

int RunTrutina(Program& program, const BatchCommonOptions& common, const TrutinaBatchOptions&, std::ostream& out, std::ostream& err) {
  const std::optional<BatchRecord> record = ReadBatchRecord(common.record, err);
  if (!record) return plat::kExitUsage;
  const bool ellipsoid = program.settings.EarthEllipsoid;
  const bool json = common.format == BatchFormat::Json;
  std::string text;
  if (json)
    text = "{\"name\":" + JsonString(cp866::TextToUtf8(record->name)) + ",\"rows\":[";
  else
    text = cp866::TextToUtf8(record->name) + "  " + IsoMomentText(record->T) + " UT  latitude " +
           Degrees(record->latitude) + "  longitude " + Degrees(record->longitude) + "\n" +
           "   moment (UT)          Trutina        orb  conception (UT)\n";
  const auto moments = techniques::TrutinaTableMoments(record->T);
  // The moments run in time order, so testing the first and the last covers those between them.
  if (!InRecordYears(moments.front()) || !InRecordYears(moments.back())) {
    err << "nuvestra: the table's moments 20 minutes either side of the record lead past the years "
        << kRecordYearMin << ".." << kRecordYearMax << "\n";
    return 1;
  }
  for (int i = 1; i <= techniques::kTrutinaTableRows; ++i) {
    const double T = moments[static_cast<std::size_t>(i - 1)];
    const techniques::TrutinaResult r = techniques::TrutinaHermetis(T, record->latitude, record->longitude, ellipsoid);
    // The conception lies well before the birth, so a record near the first allowed year can pass
    // the test above and still fail here. One such row refuses the whole table.
    if (r.holds && !InRecordYears(r.conception)) {
      err << "nuvestra: the conception of the row " << IsoMomentText(T) << " lies before the years " << kRecordYearMin
          << ".." << kRecordYearMax << "\n";
      return 1;
    }
    if (json)
      text += (i > 1 ? "," : "") + JsonRow(T, r);
    else
      text += TextRow(i, T, r);
  }
  if (json) text += "]}\n";
  out << text;
  // Flushing first makes a failed write show in good(), and so in the exit code.
  out.flush();
  return out.good() ? 0 : 1;
}

const BatchRegistration kTrutina{BatchCommand<TrutinaBatchOptions>{
    .name = "--trutina",
    .perRecord = true,
    .usage = "  nuvestra --trutina \"RECORD\" [--json]\n"
             "      the Trutina of Hermes at 22 moments two minutes apart from 20 minutes before the\n"
             "      record's moment (marked >): whether it holds, the orb in degrees, the conception\n",
    .check = CheckTrutina,
    .run = RunTrutina}};

}  // namespace

}  // namespace nv::shell
