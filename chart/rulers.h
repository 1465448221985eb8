// Rulers of a position: of its sign, its decanate and its degree; royal and destructive degrees.
#pragma once

#include <array>

#include "engine/chart_slot.h"

namespace nv::chart {

// Which row of the sign-ruler table gives the sign rulers: 1, the seven classical planets.
inline constexpr int kRulerSystem = 1;
inline constexpr int kDecanateSpan = 10;  // DivisionRuler(λ, 10): the ruler of the decanate
inline constexpr int kDegreeSpan = 1;     // DivisionRuler(λ, 1): the ruler of the degree

// Sign of a longitude, 0 Aries .. 11 Pisces (the longitude is first reduced into 0..360).
int SignOf(double lon);
// The ruler (object 0..9) of the sign of lon in the given row 0..3 of the table.
int SignRulerInRow(int row, double lon);
// The ruler of the sign of lon under RulerSystem.
int SignRuler(double lon);
// The ruler of the sign in which the object of the chart stands.
int Dispositor(const engine::ChartSlot& chart, int object);
// The ruler of the span of n degrees (10: decanate, 1: degree) that holds lon, from the
// fourteen-step cycle of rulers.
int DivisionRuler(double lon, int n);
// 1 when lon falls in a royal degree, −1 in a destructive one, 0 otherwise.
int RoyalOrDestructive(double lon);

}  // namespace nv::chart
