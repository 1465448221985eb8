// The aspects inside one chart as a 31 × 31 matrix of aspect kinds (0 = no aspect); the chart
// screen builds it for a single chart and draws its lines.
#pragma once

#include <array>
#include <cstdint>

#include "chart/orb_table.h"
#include "engine/chart_slot.h"

namespace nv::chart {

using AspectMatrix = std::array<std::array<std::uint8_t, engine::kObjectCount>, engine::kObjectCount>;

// All aspects of the kinds in aspectSet inside a chart along the ecliptic, with the orbs of the
// orb table. Objects take part only with ObjectOn exactly 1; two house cusps never aspect each
// other. Both cells of a pair are written; when several kinds pass, the highest-numbered one
// stays.
void BuildAspectMatrix(const engine::ChartSlot& chart, const OrbTable& orbs, AspectMatrix& matrix, std::uint32_t aspectSet);
// The same with the test on the sphere between two planets (objects 0..9); only the cell
// [q, r] is written on the visit of (q, r).
void BuildSphericAspectMatrix(const engine::ChartSlot& chart, const OrbTable& orbs, AspectMatrix& matrix,
                              std::uint32_t aspectSet);

}  // namespace nv::chart
