// A one-row bar of items for choosing members of a 4-byte set: Left and Right move, Space
// adds or takes out, Esc, Up or Down end it (the caller moves between several bars with them).
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace nv::plat {

// Item k (1..count) is written at column x + (k − 1) × stride of row; bit k of set is member
// k. The key that ended the bar is returned in lastKey.
// Draws the bar: item `current` (0 for none) highlighted, members and the others in their colours.
void DrawToggleBar(int x, int row, int count, int stride, const std::function<std::string(int)>& itemText,
                   std::uint32_t set, int current);
void ToggleBar(int x, int row, int count, int stride, const std::function<std::string(int)>& itemText,
               std::uint32_t& set, std::uint16_t& lastKey);

}  // namespace nv::plat
