// Fuzz target: the batch command line run whole (words cut at NUL bytes): the record and the
// options reach the engine, which must compute and write any moment they let through.
#include <sstream>

#include "engine/chart_slot.h"
#include "engine/ephemeris_tables.h"
#include "settings/settings.h"
#include "shell/batch_command.h"
#include "shell/batch_options.h"
#include "tools/fuzz/fuzz_support.h"

namespace nv::fuzz::batch {
constexpr long kMostRows = 6;  // longer ephemerides only repeat the work
}

NV_FUZZ_TARGET(batch) {
  using namespace nv;
  std::vector<std::string> args = fuzz::SplitAtNul(fuzz::AsText(data, size));
  shell::BatchOptions options;
  if (shell::ParseBatchOptions(args, options)) return 0;  // refused: the options target covers it
  if (options.count > fuzz::batch::kMostRows) return 0;
  if (options.tableDir) return 0;                         // the table files come from their own target

  ResetSettings();
  ResetChartSlots();
  ResetEphemerisTables();
  std::ostringstream out, err;
  int status = shell::RunBatch(args, out, err);
  NV_FUZZ_CHECK(status == 0 || status == 2);
  if (status == 0) {
    // The slot holds the last row's positions: numbers in the zodiac, or "not computed".
    NV_FUZZ_CHECK(!out.str().empty());
    for (double lon : ChartSlots()[1].Position) NV_FUZZ_CHECK(lon == NotComputed || (lon >= 0.0 && lon < 360.0));
  }
  ResetSettings();
  ResetChartSlots();
  ResetEphemerisTables();
  return 0;
}
