// One batch command line run from the program's start-up state, with its
// exit status and what it wrote to standard output and to standard error.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "batch/batch_command.h"
#include "shell/program_state.h"

namespace nv::shell {

struct BatchRun {
  int code;
  std::string out, err;
};

inline BatchRun Batch(std::vector<std::string> args) {
  ResetProgramState();
  std::ostringstream out, err;
  const int code = RunBatch(args, out, err);
  return {code, out.str(), err.str()};
}

}  // namespace nv::shell
