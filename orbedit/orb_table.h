// The orb table as orbedit keeps it: 31 × 31 × 7 bytes in tenths of a degree, held in the
// order of the file Orb.dat (first object, then second object, then the orb column), and the
// degrees.minutes form in which the editor shows and takes orbs.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace nv::orbedit {

inline constexpr int kObjects = 31;      // objects 1..31
inline constexpr int kColumns = 7;       // orb columns (the seven base aspects) 1..7
inline constexpr std::size_t kOrbFileSize = 6727;  // 31 · 31 · 7
inline constexpr std::uint8_t kEditorDefaultOrb = 20;  // 2.0°, when there is no file
inline constexpr std::uint8_t kMainDefaultOrb = 30;    // 3.0°, what the main program takes for cells a file lacks

// The place of cell [column k, object a, object b] in the file: 217·(a−1) + 7·(b−1) + (k−1).
constexpr std::size_t OrbOffset(int k, int a, int b) {
  return static_cast<std::size_t>(217 * (a - 1) + 7 * (b - 1) + (k - 1));
}

struct OrbTable {
  std::array<std::uint8_t, kOrbFileSize> bytes{};
  std::uint8_t& at(int k, int a, int b) { return bytes[OrbOffset(k, a, b)]; }
  std::uint8_t at(int k, int a, int b) const { return bytes[OrbOffset(k, a, b)]; }
};

// A stored orb b (tenths) as degrees.minutes: trunc(b/10) + frac(b/10) × 0.6 (25 → 2.30).
double OrbToDegMin(std::uint8_t tenths);
// Degrees.minutes back to the nearest whole number of tenths (1.30 → 15, 12.50 → 128).
std::uint8_t DegMinToOrb(double degMin);
// The orb as the grid shows it: picture "##.##" (" 2.30").
std::string OrbText(std::uint8_t tenths);

}  // namespace nv::orbedit
