// Loading the Arabic parts file into the 251 part entries.
#include "chart/arabic_parts.h"

#include <string>

#include "chart/arabic_parts_formula.h"
#include "chart/text_words.h"
#include "graphics/user_notice.h"
#include "platform/console.h"
#include "platform/files/cp866.h"
#include "platform/files/data_files.h"
#include "platform/files/file_head.h"

using nv::engine::ChartSlot;

using nv::gfx::ShowNotice;

namespace nv::chart {

namespace {
bool MemoryLeft() {
  long long free = plat::FreeMemory();
  return free <= 0 || free > kPartsMemoryReserve;  // 0: the system does not say
}

// Fills the entries from successive lines (each cut to kPartsLineLength) that nextLine gives.
template <typename NextLine>
int LoadParts(ArabicPartTable& parts, NextLine nextLine, const ChartSlot& radix, double nextHouseDegrees) {
  ReleaseParsEntries(parts);
  int entry = 0;
  std::string line;
  while (entry < kArabicPartEntries && nextLine(line)) {
    auto words = SplitAtBlanks(line);
    if (words.size() < 2) continue;  // a line without a formula holds no part
    PartValue v = EvaluatePart(words[1].Text, radix, nextHouseDegrees);
    if (v.Error != kPartOk) continue;  // the entry stays empty for the next line
    if (!MemoryLeft()) break;          // asked once per part taken, not once per line
    parts[static_cast<std::size_t>(entry++)] =
        ArabicPart{std::string(words[0].Text.substr(0, kPartNameLength)), v.Longitude};
  }
  return entry;
}
}  // namespace

int LoadParsText(ArabicPartTable& parts, std::string_view text, const ChartSlot& radix, double nextHouseDegrees) {
  std::size_t offset = 0;
  return LoadParts(parts, [&](std::string& line) {
    if (offset >= text.size()) return false;
    std::size_t end = text.find('\n', offset);
    std::size_t next = end == std::string_view::npos ? text.size() : end + 1;
    line.assign(text.substr(offset, std::min(next - offset, kPartsLineLength)));
    offset = next;
    return true;
  }, radix, nextHouseDegrees);
}

int LoadParsFile(ArabicPartTable& parts, const std::string& fileName, std::string_view tableDir,
                 const ChartSlot& radix, double nextHouseDegrees) {
  ReleaseParsEntries(parts);
  auto path = plat::FindDataFile(fileName, tableDir);
  if (!path) return 0;
  const plat::FileHead head = plat::ReadFileHead(*path, kPartsFileLimit);
  if (!head.read) return 0;
  if (head.cut)
    ShowNotice("Сообщение"_cp, {plat::CutFileText(path->filename().string(), head.size, kPartsFileLimit)});
  return LoadParsText(parts, head.bytes, radix, nextHouseDegrees);
}

void ReleasePart(ArabicPartTable& parts, int entry) {
  if (entry >= 0 && entry < kArabicPartEntries) parts[static_cast<std::size_t>(entry)].reset();
}

void ReleaseParsEntries(ArabicPartTable& parts) {
  for (auto& p : parts) p.reset();
}

std::vector<LoadedPart> LoadedParts(const ArabicPartTable& parts) {
  std::vector<LoadedPart> out;
  for (int i = 0; i < kArabicPartEntries; ++i)
    if (const auto& p = parts[static_cast<std::size_t>(i)]) out.push_back({i, p->Name, p->Longitude});
  return out;
}

}  // namespace nv::chart
