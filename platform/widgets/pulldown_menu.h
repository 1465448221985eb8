// The text-mode kit's pull-down menu: a framed vertical list with a moving bar. Up and Down
// move the bar (wrapping), Home and End jump to the ends, Enter chooses; what Esc does is the
// caller's choice.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/palette.h"

namespace nv::plat {

struct PullDownMenu {
  std::vector<std::string> items;  // CP866
  int col = 1, row = 1;            // upper-left corner of the frame
  std::uint8_t frameAttr = palette::kBlackOnCyan;
  std::uint8_t itemAttr = palette::kBlackOnCyan;
  std::uint8_t barAttr = palette::kWhiteOnRed;
  bool escChooses = false;         // Esc chooses the highlighted item instead of leaving
  int current = 1;                 // the highlighted item; kept between runs
};

// Shows the menu, runs its keys and puts back the screen under it. Returns the chosen item
// 1..n, or 0 for Esc (when Esc does not choose) and when the screen could not be saved.
int RunPullDownMenu(PullDownMenu& menu);

}  // namespace nv::plat
