// The Arabic parts screen: the radix wheel with one part at a time, stepped with Up and Down,
// its aspects to the radix objects, and the marks of all parts (Enter).
#pragma once

#include "chart/arabic_parts.h"
#include "chart/aspects_matrix.h"
#include "chart/chart_screen_settings.h"
#include "engine/chart_slot.h"

namespace nv::chart {

// The screen of the radix chart; the part being shown stands in object 30 of the screen's own
// copy of the chart, the radix itself is left as it is. The radix's aspects are built into
// matrix (which the printout reads afterwards).
void ParsGraphic(const engine::ChartSlot& radix, const ArabicPartTable& parts, AspectMatrix& matrix,
                 const ChartScreenSettings& settings);

}  // namespace nv::chart
