// Loading Degrees.psv and looking up the special degree of a position.
#include "chart/special_degrees.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <iterator>

#include "chart/aspects_geometry.h"
#include "chart/text_words.h"
#include "platform/files/data_files.h"

namespace nv::chart {

namespace {
// Loading keeps a copy of the file's bytes in the state and notes, for each usable line, its
// longitude in hundredths of a degree and the byte offset where it starts. Lookup walks those
// entries in table order and returns an entry number; the text is cut out of the kept bytes again
// only when asked for. SpecialDegree loads on first use, while SpecialDegreeText does not load and
// so needs an earlier load.
constexpr std::size_t kTextWord = 2;  // the text is the third word of a line

// A longitude written as digits with at most one decimal point, 0 <= x < 360.
bool ParseLongitude(std::string_view word, double& lon) {
  std::size_t dots = 0;
  // from_chars alone would also take a minus sign, an exponent, "inf" or "nan"; this loop lets
  // only digits and points through.
  for (char c : word) {
    if (c == '.') ++dots;
    else if (c < '0' || c > '9') return false;
  }
  if (dots > 1 || word == ".") return false;
  auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), lon);
  return ec == std::errc() && end == word.data() + word.size() && lon >= 0.0 && lon < 360.0;
}

// The line of text that starts at offset (without its line end).
std::string_view LineAt(std::string_view text, std::size_t offset) {
  if (offset >= text.size()) return {};
  std::string_view rest = text.substr(offset);
  return rest.substr(0, rest.find_first_of("\r\n"));
}
}  // namespace

int LoadSpecialDegreesFromText(SpecialDegreeState& s, std::string_view text) {
  s.Table = {};
  // Set even when the text is empty, so an absent file is not looked for again at each lookup.
  s.Loaded = true;
  // Cut to 65536 bytes, the last possible line start is 65535, which still fits the 16-bit Offset.
  s.FileText.assign(text.substr(0, kDegreesFileLimit));
  std::string_view all = s.FileText;
  int count = 0;
  std::size_t offset = 0;
  while (offset < all.size() && count < kSpecialDegreeEntries) {
    std::size_t end = all.find('\n', offset);
    std::size_t next = end == std::string_view::npos ? all.size() : end + 1;
    auto words = SplitAtBlanks(LineAt(all, offset));
    double lon = 0;
    if (words.size() > kTextWord && ParseLongitude(words[0].Text, lon)) {
      auto hundredths = static_cast<int>(std::lround(lon * 100.0)) % 36000;  // 359.996 is 0.00
      // Counting up before the store leaves entry 0 empty, so that 0 can mean "none".
      SpecialDegreeEntry& e = s.Table[static_cast<std::size_t>(++count)];
      e.Present = true;
      e.LongitudeHundredths = static_cast<std::uint16_t>(hundredths);
      e.Offset = static_cast<std::uint16_t>(offset);
    }
    offset = next;
  }
  return count;
}

int LoadSpecialDegrees(SpecialDegreeState& s, std::string_view tableDir) {
  std::string text;
  if (auto path = plat::FindDataFile(kDegreesFileName, tableDir)) {
    std::ifstream in(*path, std::ios::binary);
    std::istreambuf_iterator<char> it(in), end;
    for (; it != end && text.size() < kDegreesFileLimit; ++it) text.push_back(*it);
  }
  return LoadSpecialDegreesFromText(s, text);
}

int SpecialDegree(SpecialDegreeState& s, double lon, std::string_view tableDir) {
  if (!s.Loaded) LoadSpecialDegrees(s, tableDir);
  for (int p = 1; p <= kSpecialDegreeEntries; ++p) {
    const SpecialDegreeEntry& e = s.Table[static_cast<std::size_t>(p)];
    // File order decides, not nearness: with an orb of 0.5 and entries at 10.00 and then 10.40, a
    // longitude of 10.3 gives the first.
    if (e.Present && s.SpecialDegreeOrb >= ArcBetween(lon, e.LongitudeHundredths / 100.0)) return p;
  }
  return 0;
}

std::string SpecialDegreeText(const SpecialDegreeState& s, int entry) {
  if (entry < 1 || entry > kSpecialDegreeEntries) return {};
  const SpecialDegreeEntry& e = s.Table[static_cast<std::size_t>(entry)];
  if (!e.Present) return {};
  auto words = SplitAtBlanks(LineAt(s.FileText, e.Offset));
  return words.size() > kTextWord ? std::string(words[kTextWord].Text) : std::string();
}

}  // namespace nv::chart
