// Line shapes shared by the tables and the report file: blanks padded on the right and a text
// centred in a rule of dashes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace nv::chart {

inline constexpr std::size_t kReportWidth = 80;  // characters of a report line

// The text with blanks appended up to width characters; a longer text is kept whole.
std::string PadRight(std::string_view text, std::size_t width);
// The text centred in a line of `width` characters filled with "-" on both sides: the left
// fill is (width − length) div 2, the right one takes the rest. A text of width characters or
// more is returned unchanged.
std::string RuleLine(std::string_view text, std::size_t width = kReportWidth);

}  // namespace nv::chart
