// A per-record batch command over a whole database: `--database FILE` (CP866 or UTF-8, "-" for
// standard input) in place of the record, the command run once for each record line as it is
// read, one result each.
#pragma once

#include <istream>
#include <ostream>

#include "batch/batch_options.h"
#include "batch/batch_registry.h"

namespace nv::shell {

// Runs the command of `reader` for every record line of `in` in turn (blank lines are no
// records), the records numbered by their lines from 1. Text: each result as the command
// writes it, and what a record could not give to `err` as "nuvestra: line N: ...". With
// --json one line per record (JSON Lines): the command's object with "line":N first, or
// {"line":N,"error":"..."}. The encoding is the first line beyond ASCII's: UTF-8 when that
// line is valid UTF-8, CP866 otherwise, for the rest of the stream. A command with a run for
// one record (BatchCommand::runOne) has its records computed on all processors in parts of a
// stretch read ahead, written in their order; the others one after the other. The run goes
// on after a record that fails; 0 when every record gave its result, 1 when one did not or
// the output failed (then the run stops).
int RunOverRecords(Program& program, const BatchReader& reader, const BatchCommonOptions& common, std::istream& in,
                   std::ostream& out, std::ostream& err);

// The same over the file common.database names ("-": standard input); plat::kExitUsage when
// the file cannot be opened.
int RunOverDatabase(Program& program, const BatchReader& reader, const BatchCommonOptions& common, std::ostream& out,
                    std::ostream& err);

}  // namespace nv::shell
