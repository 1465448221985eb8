// The Arabic parts screen: the radix wheel with one part at a time, stepped with Up and Down,
// its aspects to the radix objects, and the marks of all parts (Enter).
#pragma once

#include "chart/chart_screen_settings.h"

namespace nv::chart {

void ParsGraphic(const ChartScreenSettings& settings);

}  // namespace nv::chart
