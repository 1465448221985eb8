// A one-row bar of items for choosing members of a 4-byte set: Left and Right move, Space
// adds or takes out, Esc, Up or Down end it (the caller moves between several bars with them).
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/palette.h"

namespace nv::plat {

// Where the bar stands and its colours: item k (1..count) is written at column
// x + (k − 1) × stride of row.
struct ToggleBarOptions {
  int x = 0, row = 0;  // the first item's column and the bar's row
  int count = 0;       // the number of items
  int stride = 0;      // the columns from one item's start to the next one's
  std::uint8_t currentAttr = palette::kGreyOnRed;   // the item under the cursor
  std::uint8_t memberAttr = palette::kWhiteOnCyan;  // an item in the set
  std::uint8_t otherAttr = palette::kBlackOnGrey;   // an item out of it
};

// What the user left the bar with: the set (bit k is item k) and the key that ended it.
struct ToggleBarResult {
  std::uint32_t set = 0;
  std::uint16_t lastKey = 0;
};

// Draws the bar: item `current` (0 for none) highlighted, members and the others in their colours.
void DrawToggleBar(const ToggleBarOptions& bar, const std::function<std::string(int)>& itemText, std::uint32_t set,
                   int current);
// Lets the user change the set, starting on item 1; the bar is left drawn with item 1 highlighted.
ToggleBarResult ToggleBar(const ToggleBarOptions& bar, const std::function<std::string(int)>& itemText, std::uint32_t set);

}  // namespace nv::plat
