// The composite of the marked records: their mean moment in slot 4, then a new list entry.
#include "shell/techniques/composite_command.h"

#include <string>

#include "platform/files/cp866.h"
#include "platform/palette.h"
#include "platform/widgets/message_box.h"
#include "shell/database/record_list.h"
#include "shell/program.h"

using nv::plat::MessageBox;

namespace nv::shell {

namespace {
// Gathers the epochs of the marked list entries, has their mean taken, and on success puts it into
// slot 4 and adds that slot to the list. Composite handles the two refusals first, so slot 4 is
// overwritten only when there is a mean moment to store. The list itself is only read until the
// new entry is added.
constexpr int kMessageX = 30, kMessageY = 10;
constexpr std::uint8_t kDoneAttr = plat::palette::kWhiteOnCyan, kRefusalAttr = plat::palette::kMessage;
}  // namespace

techniques::CompositeMoment MeanOfMarked(const Program& program) {
  // The two vectors grow in step: moments[k] was read from list entry entries[k].
  std::vector<std::optional<double>> moments;
  std::vector<int> entries;
  for (int i = 1; i <= kRecordEntries; ++i) {
    const RecordEntry& e = program.records.entries[static_cast<std::size_t>(i)];
    if (!e.filled || e.Marked == 0) continue;
    double T = 0;
    const bool read = EntryEpochT(program.records, i, T);
    moments.push_back(read ? std::optional<double>(T) : std::nullopt);
    entries.push_back(i);
    // The failed entry has already been pushed as nullopt, so the failure reaches MeanMoment; the
    // marked entries after it are not read.
    if (!read) break;
  }
  techniques::CompositeMoment m = techniques::MeanMoment(moments);
  // The unreadable one by its entry number in the list.
  if (m.status == techniques::CompositeStatus::Unreadable) m.unreadable = entries[static_cast<std::size_t>(m.unreadable)];
  return m;
}

void Composite(Program& program) {
  const techniques::CompositeMoment m = MeanOfMarked(program);
  if (m.status == techniques::CompositeStatus::NoCharts) {
    MessageBox("Нет помеченных карт: композит не создан"_cp,
               {.x = kMessageX, .y = kMessageY, .boxAttr = kRefusalAttr, .titleAttr = kRefusalAttr});
    return;
  }
  if (m.status == techniques::CompositeStatus::Unreadable) {
    MessageBox(std::string("Запись "_cp) + std::to_string(m.unreadable) + std::string(" не читается: композит не создан"_cp),
               {.x = kMessageX, .y = kMessageY, .boxAttr = kRefusalAttr, .titleAttr = kRefusalAttr});
    return;
  }
  techniques::MakeCompositeSlot(program.slots[4], m.T, m.count);
  if (AddEntryFromSlot(program, 4)) MessageBox("КОМПОЗИТ СОЗДАН"_cp,
             {.x = kMessageX, .y = kMessageY, .boxAttr = kDoneAttr, .titleAttr = kDoneAttr});
}

}  // namespace nv::shell
