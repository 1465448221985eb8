// The names orbedit shows: the seven base aspects (grid heading and menu) and the 31 objects.
#pragma once

#include <array>
#include <string_view>

#include "orbedit/orb_table.h"

namespace nv::orbedit {

// Index 1..7 (index 0 unused); CP866.
extern const std::array<std::string_view, kColumns + 1> kAspectHeadings;  // 8 characters each
extern const std::array<std::string_view, kColumns + 1> kAspectMenuItems;
// Index 1..31 (index 0 unused); 8 characters with a leading blank.
extern const std::array<std::string_view, kObjects + 1> kObjectHeadings;

}  // namespace nv::orbedit
