// Special degrees of the zodiac described in the text file Degrees.psv, and the lookup of the
// special degree a position falls on.
//
// Degrees.psv (CP866): one degree per line, words separated by blanks: the longitude in
// decimal degrees of the zodiac (0 <= x < 360, a point as the decimal sign), a short label
// for the reader, and the text shown (one word; "_" stands between its words). Lines whose
// first word is no such number (comments, headers) are skipped.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace nv::chart {

inline constexpr int kSpecialDegreeEntries = 250;       // entries 1..250
inline constexpr std::string_view kDegreesFileName = "Degrees.psv";
inline constexpr std::size_t kDegreesFileLimit = 65536;  // line offsets are 16-bit

struct SpecialDegreeEntry {
  bool Present = false;
  std::uint16_t LongitudeHundredths = 0;  // 0..35999
  std::uint16_t Offset = 0;               // byte offset of the entry's line in the file
};

struct SpecialDegreeState {
  std::array<SpecialDegreeEntry, kSpecialDegreeEntries + 1> Table{};  // entry 0 unused
  double SpecialDegreeOrb = 0.5;  // degrees
  bool SpecialDegreesOn = true;
  bool Loaded = false;            // the file has been read (or tried)
  std::string FileText;           // the file's bytes, read once (at most 64 KiB)
};

// Fills the table from the text of a Degrees.psv file; returns the number of entries. Stops
// at 250 entries and at the first line that starts beyond 64 KiB.
int LoadSpecialDegreesFromText(SpecialDegreeState& s, std::string_view text);
// Reads Degrees.psv (FindDataFile in tableDir); an absent file leaves the table empty. Returns
// the count.
int LoadSpecialDegrees(SpecialDegreeState& s, std::string_view tableDir);

// The first entry (1..250) whose degree lies within SpecialDegreeOrb of lon, 0 when none. The
// file is read from tableDir on the first call when no load was done.
int SpecialDegree(SpecialDegreeState& s, double lon, std::string_view tableDir);
// The text of an entry (the third word of its line), "" when the entry does not exist.
std::string SpecialDegreeText(const SpecialDegreeState& s, int entry);

}  // namespace nv::chart
