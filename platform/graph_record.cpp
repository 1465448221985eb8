// The marks of text and glyphs on the graphics screen.
#include "platform/graph_record.h"

#include <algorithm>
#include <array>

namespace nv::plat {

// Keeps marks, each with a box, a text and its ink as pixel positions with a colour for each, and
// tells by comparing that ink with the pixels whether a mark is still shown. Add puts a new mark
// in place of one with the same box; overdrawn marks stay until the list is full. A mark without
// ink counts as not shown.
bool MarkShown(const GraphMark& mark, const std::vector<std::uint8_t>& pixels) {
  for (std::size_t i = 0; i < mark.inkAt.size(); ++i) {
    const std::uint32_t at = mark.inkAt[i];
    if (at >= pixels.size() || pixels[at] != mark.inkColour[i]) return false;
  }
  return !mark.inkAt.empty();
}

// A tie goes to the lowest colour number, since max_element returns the first maximum.
std::uint8_t MarkColour(const GraphMark& mark) {
  std::array<int, 16> count{};
  for (auto c : mark.inkColour) ++count[c & 15];
  return static_cast<std::uint8_t>(std::max_element(count.begin(), count.end()) - count.begin());
}

void GraphRecord::Add(GraphMark mark, const std::vector<std::uint8_t>& pixels) {
  std::erase_if(marks_, [&](const GraphMark& m) {
    return m.x == mark.x && m.y == mark.y && m.width == mark.width && m.height == mark.height;
  });
  if (marks_.size() >= kMaxMarks) {
    std::erase_if(marks_, [&](const GraphMark& m) { return !MarkShown(m, pixels); });
    if (marks_.size() >= kMaxMarks) marks_.erase(marks_.begin());
  }
  marks_.push_back(std::move(mark));
}

bool GraphRecord::RemoveCovered(const GraphMark& like, const std::vector<std::uint8_t>& before) {
  const auto n = std::erase_if(marks_, [&](const GraphMark& m) {
    return m.x == like.x && m.y == like.y && m.width == like.width && m.height == like.height &&
           m.text == like.text && m.inkAt == like.inkAt && m.inkColour == before;
  });
  return n > 0;
}

}  // namespace nv::plat
