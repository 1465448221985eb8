// The batch command line: `nuvestra --chart "RECORD"`, `nuvestra --ephemeris "RECORD"` and the
// other registered commands (batch_registry.h) compute without a screen and write to standard
// output.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace nv::shell {

// Runs the batch command the arguments name (IsBatchCommand); the exit status: 0 done,
// 2 bad options or a record that does not parse (the reason goes to `err`).
int RunBatch(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace nv::shell
