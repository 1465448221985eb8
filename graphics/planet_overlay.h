// The overlay of the planets' orbital nodes on the wheel.
#pragma once

#include <array>

#include "graphics/wheel_params.h"

namespace nv::gfx {

// The ascending-node longitudes of the eight bodies of the planet theory (entry 1 Mercury ..
// 8 Neptune; entry 3 is the Earth; entry 0 unused), NotComputed where there is none.
using PlanetNodes = std::array<double, 9>;
// The nodes of the planet theory at the moment T, each reduced into 0..360.
PlanetNodes PlanetNodesAt(double T);
// Draws the nodes exclusive-or (glyph and a short pointer), so a second call removes them.
void DrawPlanetNodes(double rotation, const PlanetNodes& nodes);

}  // namespace nv::gfx
