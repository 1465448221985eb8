// The state of the main command loop: the last key, the remembered menu items of the analysis
// menus, the kind and steps of the scan. Part of the program object; Reset gives the start-up values.
#pragma once

#include <cstdint>

#include "engine/calendar.h"

namespace nv::shell {

inline constexpr double kFourMinutes = 7.605141075e-08;  // four minutes in T

struct LoopState {
  std::uint16_t LastKey = 0;       // last key read on the main screen
  std::uint8_t ViewSlot = 1;       // slot last shown by the chart screen
  int AnalysisChoice = 0;          // item of the F4 menu; 0: closed with Esc, recompute next time
  int TransitChoice = 1, HoffChoice = 1, ParsChoice = 1, HarmonicChoice = 1;
  int MidpointChoice = 1;          // set to 1 whenever the midpoint menu opens
  std::uint8_t UnfoldType = 1;     // kind of second chart the scan uses (1..8), 0 none chosen
  std::uint32_t UnfoldSet = 1u << 1;  // kinds chosen in "Тип Разворота" (bit n = kind n)
  double TransitStep = engine::OneDay;     // step of the second chart's moment in the scan (T)
  double RadixStep = kFourMinutes; // step of the radix moment in the scan (T)

  void Reset() { *this = LoopState{}; }
};


}  // namespace nv::shell
