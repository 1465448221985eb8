// The orb table: for every ordered pair of objects and each of the seven base aspects an orb in
// tenths of a degree, loaded at start-up from Orb.dat (6727 bytes, the cells in file order).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "engine/chart_slot.h"

namespace nv::chart {

inline constexpr std::size_t kOrbFileSize = 6727;           // 31 × 31 × 7 bytes
inline constexpr std::uint8_t kDefaultOrbTenths = 30;       // 3.0° when Orb.dat cannot be read
inline constexpr std::string_view kOrbFileName = "Orb.dat";

// The cells in the order of the file: byte 217·i + 7·j + (k − 1) is cell [i, j, k].
struct OrbTable {
  std::array<std::uint8_t, kOrbFileSize> bytes{};
  static constexpr std::size_t Index(int objA, int objB, int column) {
    return static_cast<std::size_t>(217 * objA + 7 * objB + (column - 1));
  }
  std::uint8_t& operator()(int objA, int objB, int column) { return bytes[Index(objA, objB, column)]; }
  std::uint8_t operator()(int objA, int objB, int column) const { return bytes[Index(objA, objB, column)]; }
};

// 3.0° in every cell: the table without Orb.dat.
OrbTable DefaultOrbTable();

// Every cell of every column := value.
void FillOrbTable(OrbTable& table, std::uint8_t value);
// Fills the table with 3.0°, then copies the given file bytes over it in file order; bytes past
// 6727 are ignored, cells after a short input keep 3.0°.
void SetOrbTableFromBytes(OrbTable& table, std::span<const std::uint8_t> bytes);

// Start-up: 3.0° everywhere, then, when readFile is on, Orb.dat (FindDataFile in tableDir) read
// into the table. Returns false when readFile is on and the file cannot be opened: the caller
// then shows OrbFileMessage() and the defaults stand. A short file is not reported.
bool LoadOrbTable(OrbTable& table, bool readFile, std::string_view tableDir);
// The same into a table of the caller's: 3.0° everywhere, then Orb.dat when it can be read
// (false when it cannot).
bool ReadOrbTable(OrbTable& table, std::string_view tableDir);
// "Ошибка в файле Orb.dat орбисы устанавливаются в 3 гр" (CP866).
std::string OrbFileMessage();

// The orb of a kind for an ordered pair: the cell [objA, objB, OrbColumn of the kind] of the
// table × the kind's OrbFactor / 10, in degrees.
double PairOrb(const OrbTable& orbs, int kind, int objA, int objB);

}  // namespace nv::chart
