// The table of angles between every pair of objects of one chart, or of two charts, with the
// aspect each angle makes and the colour that shows it.
#pragma once

#include <array>
#include <cstdint>

#include "chart/orb_table.h"
#include "engine/chart_slot.h"

namespace nv::techniques {

inline constexpr std::uint8_t kNotIncluded = 35;   // aspect code of a cell whose object is off
inline constexpr double kTwoChartOrb = 1.0;        // degrees, between two different charts

struct AspectCell {
  double angle = 0;        // fold of the two positions, 0..180
  std::uint8_t code = 0;   // aspect kind 1..21, 0 none, kNotIncluded
};

// cells[i][j]: object i of chart A (the column) against object j of chart B (the row).
struct AspectTableCells {
  std::array<std::array<AspectCell, engine::kObjectCount>, engine::kObjectCount> cells{};
  const AspectCell& at(int i, int j) const { return cells[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)]; }
};

// The matrix of charts a and b: the first aspect of aspectSet within the orb table's orbs for a
// chart with itself (a and b the same object), within kTwoChartOrb for two charts.
AspectTableCells BuildAspectTable(const engine::ChartSlot& a, const engine::ChartSlot& b, const chart::OrbTable& orbs, std::uint32_t aspectSet);

// The text attribute of a cell's aspect code.
std::uint8_t AspectCellColour(std::uint8_t code);

}  // namespace nv::techniques
