// The house of each object of a chart, the planets that rule the sign on each house cusp and
// the houses each planet rules: what the rectification screen lists beside a directed aspect
// and filters the aspects by.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/chart_slot.h"

namespace nv::techniques {

inline constexpr int kPlanetCount = 10;  // objects 0..9 rule signs
inline constexpr int kHouseCount = 12;

// The rulers of the twelve signs (index 0 is Aries) as sets of objects 0..9.
const std::array<std::uint32_t, 12>& RulerSets();

struct HouseRulershipTable {
  std::array<std::uint8_t, engine::kObjectCount> HouseOf{};                // 1..12 (0 never computed)
  std::array<std::uint32_t, kHouseCount + 1> RulersOfHouse{};      // [1..12]: objects 0..9
  std::array<std::uint32_t, kPlanetCount> RuledHouses{};           // houses 1..12 as bits
};

// Fills the table from the chart's positions and cusps (a body within nextHouseDegrees before
// a cusp counts to the next house); objects switched off keep the house they had before.
void HouseRulership(const engine::ChartSlot& chart, double nextHouseDegrees, HouseRulershipTable& table);

// " 5 $1,8": the object's house padded to 2 and the houses a planet rules; empty for an
// object that is off.
std::string HouseRulerText(const engine::ChartSlot& chart, const HouseRulershipTable& table, int object);

}  // namespace nv::techniques
