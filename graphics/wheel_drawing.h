// Drawing the chart wheel: the zodiac ring with its ticks, the sign glyphs with the element
// fills, the objects of one or two charts spread apart where they crowd, the aspect lines and
// the overlay of the planets' orbital nodes. A longitude λ is drawn at the screen angle
// λ − rotation.
#pragma once

#include <array>
#include <cstdint>

#include "engine/chart_slot.h"
#include "graphics/wheel_params.h"

namespace nv::gfx {

// The aspect kinds inside one chart (0 = none), as the aspect searches build them.
using AspectMatrix = std::array<std::array<std::uint8_t, engine::kObjectCount>, engine::kObjectCount>;

// The four circles, the 2° ticks and the 5°, 10° and 30° lines. Without started graphics the
// program says so on the standard output and ends with exit code 1.
void DrawZodiacRing(double rotation, const WheelParams& params);
// The twelve sign glyphs in the middle of their sectors, each sector first filled with the
// pattern of its element when elementHighlight is on.
void DrawSignGlyphs(double rotation, const WheelParams& params, bool elementHighlight);
// The objects of chart a and then of chart b (null: none), each on the inner ring when it is
// drawn as the radix (Tag 1), else on the outer one: glyphs exclusive-or, moved apart by
// SpreadCount steps of spreadStep degrees, and a pointer line at each true position.
void DrawChartObjects(const engine::ChartSlot* a, const engine::ChartSlot* b, double rotation, const WheelParams& params,
                      double spreadStep);
// How many steps (negative: clockwise) the glyph of object c of the chart is moved: one step
// per object on the same ring (radii within 5) closer than spreadStep degrees, the object
// itself included; lower longitudes push it counter-clockwise, equal and higher ones clockwise.
int SpreadCount(const engine::ChartSlot& chart, int c, const ObjectRadii& radii, double spreadStep);
// A straight aspect line between (r1, θ1) and (r2, θ2), solid or dotted by kind; a conjunction
// (kind 1) draws nothing.
void DrawAspectLine(double r1, double r2, double theta1, double theta2, int colour, int kind);
// The lines of the upper half of the matrix between the chart's objects on radius
// InnerRadius − 10 in write mode w, in the colours of the first aspect colour scheme or of the
// other one.
void DrawMatrixAspectLines(const engine::ChartSlot& chart, double rotation, const AspectMatrix& matrix, int writeMode,
                           bool firstColourScheme);
// The orbital nodes of Mercury .. Neptune at moment T (Julian centuries, Greenwich time; the
// radix's), exclusive-or: a second call removes them.
void DrawPlanetOverlay(double T, double rotation, const WheelParams& params);

}  // namespace nv::gfx
