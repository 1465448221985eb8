// `nuvestra --hoff "RECORD" --scheme 1|2|3 [--with "RECORD2"]`: the Hoff table of a record
// (scheme 3: of the second record against the first) as the report file writes it.
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "batch/batch_record.h"
#include "batch/batch_registry.h"
#include "chart/hoff_table.h"
#include "platform/backend.h"
#include "platform/files/cp866.h"
#include "shell/chart_compute.h"
#include "shell/program.h"
#include "shell/program_state.h"
#include "shell/techniques/hoff_command.h"


using nv::chart::kHoffEarthly, nv::chart::kHoffTransit, nv::chart::kHoffZodiacal;

namespace nv::shell {

namespace {

// Prints the Hoff table of one record, or of a second record against the first, as UTF-8 text.
// CheckHoff settles which options go together, so RunHoff can take a given --with as belonging to
// scheme 3. RunHoff computes the charts into slots of the program, the second one into the slot
// named here, and the later steps read them from there. The slots must therefore be filled before
// the checks for houses and missing objects, and those must pass before HoffTable is called.
constexpr int kSecondSlot = 2;
// Passed to HoffTable together with the vector that collects the lines.
constexpr int kIntoLines = 2;

// Scheme 0 serves as "not given": ReadScheme lets only 1 to 3 through, so CheckHoff can recognise
// a missing --scheme by it.
struct HoffBatchOptions {
  int scheme = 0;                   // --scheme
  std::optional<std::string> with;  // --with RECORD2 (UTF-8)
};

// The number is narrowed to int only after the range test, so the cast cannot lose anything.
std::optional<std::string> ReadScheme(HoffBatchOptions& o, const std::string& v) {
  long n = 0;
  if (!ReadBatchWhole(v, n) || n < kHoffZodiacal || n > kHoffTransit)
    return "--scheme needs 1 (zodiacal), 2 (earthly) or 3 (transit)";
  o.scheme = static_cast<int>(n);
  return std::nullopt;
}
std::optional<std::string> ReadWith(HoffBatchOptions& o, const std::string& v) {
  if (v.empty()) return "--with needs the record of the second chart";
  o.with = v;
  return std::nullopt;
}

// A missing scheme is reported before the pairing rules, which would otherwise blame --with. The
// pairing is enforced both ways: scheme 3 without a second record is refused, and so is a second
// record with scheme 1 or 2.
std::optional<std::string> CheckHoff(const BatchCommonOptions& common, const HoffBatchOptions& o) {
  if (common.format != BatchFormat::Text) return "--hoff writes text only";
  if (o.scheme == 0) return "--hoff needs --scheme 1|2|3";
  if (o.scheme == kHoffTransit && !o.with) return "--scheme 3 compares a second chart: give --with \"RECORD2\"";
  if (o.scheme != kHoffTransit && o.with) return "--with belongs to --scheme 3";
  return std::nullopt;
}

int RunHoff(Program& program, const BatchCommonOptions& common, const HoffBatchOptions& o, std::ostream& out, std::ostream& err) {
  if (!ComputeBatchRecord(program, common.record, common, err)) return plat::kExitUsage;
  // The second record goes to its own slot, since the default one holds the first chart by now.
  if (o.with && !ComputeBatchRecord(program, *o.with, common, err, kSecondSlot)) return plat::kExitUsage;
  // Only the earthly scheme is held to this; the other two go on without the houses.
  if (o.scheme == kHoffEarthly && !HousesAvailable(program.slots[kBatchSlot])) {
    err << "nuvestra: --scheme 2 needs the houses: --objects must keep every cusp\n";
    return plat::kExitUsage;
  }
  // A negative result means nothing is missing. Object 0 is a valid answer, hence the comparison
  // with zero and not a plain truth test.
  if (const int missing = HoffMissingObject(program, o.scheme); missing >= 0) {
    err << "nuvestra: the Hoff table cannot be made: "
        << cp866::TextToUtf8(program.objectNames[static_cast<std::size_t>(missing)]) << " cannot be computed for this date\n";
    return plat::kExitUsage;
  }
  std::vector<std::string> lines;
  HoffTable(program, o.scheme, kIntoLines, &lines);
  // The lines come in code page 866 and are converted one by one on the way out.
  for (const std::string& line : lines) out << cp866::TextToUtf8(line) << "\n";
  return out.good() ? 0 : 1;
}

const BatchRegistration kHoff{BatchCommand<HoffBatchOptions>{
    .name = "--hoff",
    .options = {{"--scheme", "1|2|3", ReadScheme}, {"--with", "RECORD2", ReadWith}},
    .usage = "  nuvestra --hoff \"RECORD\" --scheme 1|2|3 [--with \"RECORD2\"]\n"
             "      the Hoff table: 1 zodiacal, 2 earthly (needs the houses), 3 transit (the chart of\n"
             "      RECORD2 against that of RECORD)\n",
    .check = CheckHoff,
    .run = RunHoff}};

}  // namespace

}  // namespace nv::shell
