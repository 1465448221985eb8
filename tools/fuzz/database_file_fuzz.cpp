// Fuzz target: a birth database file of any content: its line index for the pick list, the
// whole file read into the record list, and every entry taken into a slot.
#include <cmath>

#include "engine/chart_slot.h"
#include "shell/database/database_file.h"
#include "shell/database/record_list.h"
#include "shell/program.h"
#include "tools/fuzz/fuzz_support.h"

NV_FUZZ_TARGET(database_file) {
  using namespace nv;
  std::string_view bytes = fuzz::AsText(data, size);
  fuzz::InScratchDirectory here;
  fuzz::InScratchDirectory::Write("FUZZ.DDD", bytes);

  // The index: one line more than line breaks, less a break that ends the file; at least one.
  shell::DatabaseLines lines;
  NV_FUZZ_CHECK(lines.Open("FUZZ.DDD"));
  std::size_t breaks = 0;
  for (char c : bytes) breaks += c == '\n';
  std::size_t expected = 1 + breaks - (size > 0 && bytes.back() == '\n' ? 1 : 0);
  NV_FUZZ_CHECK(static_cast<std::size_t>(lines.Count()) == std::max<std::size_t>(expected, 1));
  std::size_t shown = 0;
  for (int n = 0; n <= lines.Count() + 1; ++n) {
    std::string line = lines.Line(n, 100);
    NV_FUZZ_CHECK(line.size() <= 100 && line.find('\n') == std::string::npos);
    if (n < 1 || n > lines.Count()) NV_FUZZ_CHECK(line.empty());
    shown += line.size();
  }
  NV_FUZZ_CHECK(shown <= size);

  // The whole file into the record list, and each entry into slot 3.
  const shell::ProgramOwner program = shell::MakeProgram();
  shell::LoadWholeDatabase(program->records, "FUZZ.DDD");
  for (int i = 3; i <= shell::kRecordEntries && program->records[i].filled; ++i) {
    const shell::RecordEntry& e = program->records[i];
    NV_FUZZ_CHECK(e.text.size() <= shell::kEntryTextLimit && e.text.find('\n') == std::string::npos);
    NV_FUZZ_CHECK(e.originLine == i - 2);
    if (shell::LoadEntryIntoSlot(*program, i, 3)) {
      NV_FUZZ_CHECK(std::isfinite(program->slots[3].EpochT));
      double T = 0;
      NV_FUZZ_CHECK(shell::EntryEpochT(program->records, i, T) && T == program->slots[3].EpochT);
    }
  }
  fuzz::InScratchDirectory::Remove("FUZZ.DDD");
  return 0;
}
