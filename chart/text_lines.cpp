// Padding and rules of the report lines.
#include "chart/text_lines.h"

namespace nv::chart {

// Both functions count bytes and only add fill, so a text already at the width stays whole.
std::string PadRight(std::string_view text, std::size_t width) {
  std::string out(text);
  if (out.size() < width) out.append(width - out.size(), ' ');
  return out;
}

std::string RuleLine(std::string_view text, std::size_t width) {
  if (text.size() >= width) return std::string(text);
  // With width 80 and 5 characters, 37 dashes go left and 38 right.
  const std::size_t left = (width - text.size()) / 2;
  std::string out(left, '-');
  out += text;
  out.append(width - out.size(), '-');
  return out;
}

}  // namespace nv::chart
