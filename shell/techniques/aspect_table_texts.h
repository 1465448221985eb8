// Texts shared by the aspect table, the dynamics, the configuration search and the midpoint
// table: padding, angles as degrees.minutes, short object names and the slots' labels (CP866).
#pragma once

#include <string>
#include <string_view>

namespace nv::shell {

// text with blanks added on the right up to width characters (never cut).
std::string PadRight(std::string text, std::size_t width);
// An angle as degrees.minutes (12°30' is 12.30) written with width 6 and 2 decimals.
std::string DegreesMinutesText(double degrees);
// The short name of an object without its blanks before and after.
std::string TrimmedShortName(int object);
// "рад.", "транз.", "прогр", "дирек" for slots 1..4; empty for slots 5 and 6.
std::string_view SlotShortLabel(int slot);

}  // namespace nv::shell
