// Fuzz target: the batch command line run whole (words cut at NUL bytes): the record and the
// options reach the engine, which must compute and write any moment they let through.
#include <sstream>

#include "batch/batch_command.h"
#include "batch/batch_options.h"
#include "batch/batch_registry.h"
#include "engine/chart_slot.h"
#include "engine/ephemeris_tables.h"
#include "settings/settings.h"
#include "shell/program.h"
#include "tools/fuzz/fuzz_support.h"

using nv::engine::NotComputed, nv::engine::ResetEphemerisTables;

namespace nv::fuzz::batch {
constexpr long kMostRows = 6;  // longer ephemerides only repeat the work

// Whether the line asks for more rows than are worth computing (its --count, if any).
bool TooManyRows(const std::vector<std::string>& args) {
  for (std::size_t i = 0; i + 1 < args.size(); ++i) {
    long n = 0;
    if (args[i] == "--count" && shell::ReadBatchWhole(args[i + 1], n) && n > kMostRows) return true;
  }
  return false;
}
}  // namespace nv::fuzz::batch

NV_FUZZ_TARGET(batch) {
  using namespace nv;
  std::vector<std::string> args = fuzz::SplitAtNul(fuzz::AsText(data, size));
  shell::BatchLine line = shell::ReadBatchLine(args);
  if (line.error) return 0;  // refused: the options target covers it
  if (fuzz::batch::TooManyRows(args)) return 0;
  if (line.common.tableDir) return 0;  // the table files come from their own target

  ResetEphemerisTables();
  const shell::ProgramOwner program = shell::MakeProgram();
  const shell::CurrentProgramScope current(*program);
  std::ostringstream out, err;
  int status = shell::RunBatch(*program, args, out, err);
  NV_FUZZ_CHECK(status == 0 || status == 2);
  if (status == 0) {
    // The slot holds the last row's positions: numbers in the zodiac, or "not computed".
    NV_FUZZ_CHECK(!out.str().empty());
    for (double lon : program->slots[1].Position) NV_FUZZ_CHECK(lon == NotComputed || (lon >= 0.0 && lon < 360.0));
  }
  ResetEphemerisTables();
  return 0;
}
