// The Arabic parts of the radix, read from a parts file (default "Pars.prs", CP866): one part
// per line, its name as the first word (cut to 18 characters) and its formula as the second
// (see arabic_parts_formula.h). Lines whose formula has an error are skipped silently.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/chart_slot.h"

namespace nv::chart {

inline constexpr int kArabicPartEntries = 251;      // entries 0..250
inline constexpr std::size_t kPartNameLength = 18;  // characters of a part's name
inline constexpr std::size_t kPartsLineLength = 255;  // a longer line is cut, as a text line was
inline constexpr long long kPartsMemoryReserve = 1000;  // loading stops with this little memory left
// The bytes of a parts file that are read: room for all 251 parts on lines of the longest length.
inline constexpr std::size_t kPartsFileLimit = 65536;

struct ArabicPart {
  std::string Name;      // CP866
  double Longitude = 0;  // 0 <= x < 360
};

// The 251 entries; an empty entry holds nothing.
using ArabicPartTable = std::array<std::optional<ArabicPart>, kArabicPartEntries>;

// Empties every entry, then fills entries 0, 1, ... from the lines of the text, evaluating each
// formula against the radix as it stands (day or night with the house rule of nextHouseDegrees).
// Returns the number of parts.
int LoadParsText(ArabicPartTable& parts, std::string_view text, const engine::ChartSlot& radix, double nextHouseDegrees);
// The same from the first kPartsFileLimit bytes of the parts file (FindDataFile in tableDir),
// telling the user (ShowNotice) when the file holds more; a file that is missing or unreadable
// gives no parts and no message.
int LoadParsFile(ArabicPartTable& parts, const std::string& fileName, std::string_view tableDir, const engine::ChartSlot& radix,
                 double nextHouseDegrees);

// Frees one entry (the report frees each part after writing it) or all of them.
void ReleasePart(ArabicPartTable& parts, int entry);
void ReleaseParsEntries(ArabicPartTable& parts);

// The parts that are loaded, in entry order: what the parts screen of the wheel shows.
struct LoadedPart {
  int Entry;            // 0..250
  std::string Name;     // CP866
  double Longitude;     // 0 <= x < 360
};
std::vector<LoadedPart> LoadedParts(const ArabicPartTable& parts);

}  // namespace nv::chart
