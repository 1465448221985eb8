// The batch command line: `nuvestra --chart "RECORD"`, `nuvestra --ephemeris "RECORD"` and the
// other registered commands (batch_registry.h) compute without a screen and write to standard
// output.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace nv::shell {

struct Program;

// Runs the batch command the arguments name (IsBatchCommand) over a fresh program object,
// started as the screens start it with the batch's options over the files; the exit status:
// 0 done, 2 bad options or a record that does not parse (the reason goes to `err`). The program
// must be the current one (UseProgram) while the run lasts: the screens' routines a command
// shares reach it so.
int RunBatch(Program& program, const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
// The same over a program object of its own, current for the run.
int RunBatch(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace nv::shell
