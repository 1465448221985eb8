// The Arabic parts screen: the radix wheel with one part at a time, stepped with Up and Down,
// its aspects to the radix objects, and the marks of all parts (Enter).
#pragma once

#include "chart/arabic_parts.h"
#include "chart/aspects_matrix.h"
#include "chart/chart_screen_settings.h"
#include "engine/chart_slot.h"

namespace nv::chart {

// The screen of the radix chart; the part being shown stands in its object 30 while the screen
// draws, and the object's own position is put back when the screen ends. The radix's aspects
// are built into matrix (which the printout reads afterwards).
void ParsGraphic(engine::ChartSlot& radix, const ArabicPartTable& parts, AspectMatrix& matrix,
                 const ChartScreenSettings& settings);

}  // namespace nv::chart
