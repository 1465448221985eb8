// Fuzz target: the command line of nuvestra (words cut at NUL bytes): the front end's options,
// the program's own /B /O /P /V, the batch options, and the --clock moment.
#include "batch/batch_registry.h"
#include "platform/backend.h"
#include "platform/clock.h"
#include "settings/settings.h"
#include "shell/command_line.h"
#include "shell/program.h"
#include "tools/fuzz/fuzz_support.h"

NV_FUZZ_TARGET(command_line) {
  using namespace nv;
  std::vector<std::string> args = fuzz::SplitAtNul(fuzz::AsText(data, size));

  // The front end's reader works on this copy; args stays whole for the word-by-word dates and the
  // batch reader below.
  std::vector<std::string> rest = args;
  plat::FrontEndOptions front;
  if (!plat::TakeFrontEndOptions(rest, front) && front.clock) {
    const plat::DateTime& t = *front.clock;
    NV_FUZZ_CHECK(t.month >= 1 && t.month <= 12 && t.day >= 1 && t.day <= 31);
    NV_FUZZ_CHECK(t.hour >= 0 && t.hour <= 23 && t.minute >= 0 && t.minute <= 59 && t.second >= 0 && t.second <= 59);
  }
  for (const std::string& word : args)
    if (auto t = plat::ParseDateTime(word)) {
      // Only the outer range of the day is checked, not the length of the month.
      NV_FUZZ_CHECK(t->month >= 1 && t->month <= 12 && t->day >= 1 && t->day <= 31);
      // A parsed moment must survive being written out and read again unchanged.
      NV_FUZZ_CHECK(plat::ParseDateTime(plat::FormatDateTime(*t)) == t);
    }

  Settings s;
  shell::ReadCommandLine(s, rest);
  NV_FUZZ_CHECK(s.BufferDir.size() <= 79 && s.TableDir.size() <= 79);
  // Adding the separator a second time must change nothing, so the stored directory already has
  // its final form.
  NV_FUZZ_CHECK(shell::DirectoryWithSeparator(s.BufferDir) == s.BufferDir);

  shell::BatchLine batch = shell::ReadBatchLine(args);
  if (!batch.error) {
    NV_FUZZ_CHECK(batch.command != nullptr && shell::IsBatchCommand(args));
    const shell::BatchCommonOptions& c = batch.common;
    NV_FUZZ_CHECK(!c.houseSystem || (*c.houseSystem >= 0 && *c.houseSystem <= 7));
    // Zero or 2..9 may come through; 1 must have been refused by the reader.
    NV_FUZZ_CHECK(!c.nodePlanet || *c.nodePlanet == 0 || (*c.nodePlanet >= 2 && *c.nodePlanet <= 9));
  }
  return 0;
}
