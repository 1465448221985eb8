// One batch command line run from a fresh start (settings, slots, ephemeris tables), with its
// exit status and what it wrote to standard output and to standard error.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "engine/chart_slot.h"
#include "engine/ephemeris_tables.h"
#include "settings/settings.h"
#include "shell/batch_command.h"

namespace nv::shell {

struct BatchRun {
  int code;
  std::string out, err;
};

inline BatchRun Batch(std::vector<std::string> args) {
  ResetSettings();
  ResetChartSlots();
  ResetEphemerisTables();
  std::ostringstream out, err;
  const int code = RunBatch(args, out, err);
  return {code, out.str(), err.str()};
}

}  // namespace nv::shell
