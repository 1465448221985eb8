// The status lines of row 1 and row 25: the main screen's two, and the row-25 lines shown while
// the object list and the birth-data form are open. Written with FlexWrite (0x01 switches
// between plain text and key names).
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/palette.h"

namespace nv::shell {

inline constexpr std::uint8_t kStatusPlain = plat::palette::kKeyLineText;
inline constexpr std::uint8_t kStatusKeys = plat::palette::kKeyLineKey;

std::string_view MainTopLine();
std::string_view MainBottomLine();
std::string_view ObjectListBottomLine();
std::string_view FormBottomLine();

// Row 1 := 80 blanks in the key attribute (done before every new row-25 text).
void BlankTopLine();
// Blanks row 1, then writes a row-25 text.
void WriteBottomLine(std::string_view flexText);
// Both lines of the main screen.
void WriteMainStatusLines();

}  // namespace nv::shell
