// The built-in object sets of the object lists, the object rows of the eight kinds of second
// chart (editable for the run), and the object groups several commands use.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "engine/chart_slot.h"

namespace nv::shell {

using ObjectRow = std::array<std::uint8_t, engine::kObjectCount>;

struct ObjectPreset {
  std::string_view menuName;  // CP866, as the object lists offer it
  ObjectRow objectOn;
};

inline constexpr int kObjectPresetCount = 12;
inline constexpr int kUnfoldKindCount = 8;

// Row 1 is slot 1's default set, row 9 slot 2's and the heliocentric table's.
inline constexpr int kPresetAllPlanetsHousesPartsNodes = 1;
inline constexpr int kPresetAllPlanets = 9;

// Rows 1..12 (index 0 is row 1).
const std::array<ObjectPreset, kObjectPresetCount>& ObjectPresets();
// The row of preset n (1..12).
const ObjectRow& ObjectPresetRow(int n);

// Rows of the kinds 1..8 of second chart (index 0 is kind 1); the kind list may edit the
// program's rows until the program ends.
using UnfoldRows = std::array<ObjectRow, kUnfoldKindCount>;
UnfoldRows InitialUnfoldRows();
// The row of kind 1..8 among the rows.
inline ObjectRow& UnfoldRow(UnfoldRows& rows, int kind) { return rows[static_cast<std::size_t>(kind - 1)]; }
inline const ObjectRow& UnfoldRow(const UnfoldRows& rows, int kind) { return rows[static_cast<std::size_t>(kind - 1)]; }

// Object groups as bit sets (bit n = object n).
inline constexpr std::uint32_t Bits(std::initializer_list<int> objects) {
  std::uint32_t set = 0;
  for (int o : objects) set |= std::uint32_t{1} << o;
  return set;
}
inline constexpr std::uint32_t PlanetObjects = Bits({0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
inline constexpr std::uint32_t CuspObjects = Bits({10, 11, 12, 13, 16, 17, 18, 19, 20, 21, 22, 23});
inline constexpr std::uint32_t SeptenerObjects = Bits({0, 1, 2, 3, 4, 5, 6});  // "Септенер"
inline constexpr std::uint32_t HigherObjects = Bits({7, 8, 9});                // "Высшие"

inline constexpr bool InSet(std::uint32_t set, int member) { return (set >> member) & 1u; }

}  // namespace nv::shell
