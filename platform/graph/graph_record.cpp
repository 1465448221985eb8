// The marks of text and glyphs on the graphics screen.
#include "platform/graph/graph_record.h"

#include <algorithm>
#include <array>

namespace nv::plat {

namespace {
bool Overlap(const GraphMark& a, const GraphMark& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// The mark of the same rectangle as `like`: there is at most one, since Add replaces it. The
// search runs from the newest, where a glyph erased by drawing it again is found soonest.
std::vector<GraphMark>::iterator FindSameRectangle(std::vector<GraphMark>& marks, const GraphMark& like) {
  for (auto m = marks.end(); m != marks.begin();) {
    --m;
    if (m->x == like.x && m->y == like.y && m->width == like.width && m->height == like.height) return m;
  }
  return marks.end();
}
}  // namespace

bool MarkShown(const GraphMark& mark, const std::vector<std::uint8_t>& pixels) {
  for (std::size_t i = 0; i < mark.inkAt.size(); ++i) {
    const std::uint32_t at = mark.inkAt[i];
    if (at >= pixels.size() || pixels[at] != mark.inkColour[i]) return false;
  }
  return !mark.inkAt.empty();
}

bool MarkMostlyShown(const GraphMark& mark, const std::vector<std::uint8_t>& pixels) {
  std::size_t kept = 0;
  for (std::size_t i = 0; i < mark.inkAt.size(); ++i) {
    const std::uint32_t at = mark.inkAt[i];
    kept += at < pixels.size() && pixels[at] == mark.inkColour[i];
  }
  return !mark.inkAt.empty() && 2 * kept >= mark.inkAt.size();
}

std::uint8_t MarkColour(const GraphMark& mark) {
  std::array<int, 16> count{};
  for (auto c : mark.inkColour) ++count[c & 15];
  return static_cast<std::uint8_t>(std::max_element(count.begin(), count.end()) - count.begin());
}

void GraphRecord::Add(GraphMark mark, const std::vector<std::uint8_t>& pixels) {
  if (auto same = FindSameRectangle(marks_, mark); same != marks_.end()) marks_.erase(same);
  if (marks_.size() >= kMaxMarks) {
    std::erase_if(marks_, [&](const GraphMark& m) { return !MarkShown(m, pixels); });
    // Then the marks a later one was drawn over (a counter written again and again a little
    // further on), and at last the oldest.
    if (marks_.size() >= kMaxMarks) {
      std::vector<bool> covered(marks_.size(), false);
      for (std::size_t i = 0; i < marks_.size(); ++i)
        for (std::size_t j = i + 1; j < marks_.size() && !covered[i]; ++j) covered[i] = Overlap(marks_[i], marks_[j]);
      std::size_t k = 0;
      std::erase_if(marks_, [&](const GraphMark&) { return covered[k++]; });
    }
    if (marks_.size() >= kMaxMarks) marks_.erase(marks_.begin());
  }
  marks_.push_back(std::move(mark));
}

bool GraphRecord::RemoveCovered(const GraphMark& like, const std::vector<std::uint8_t>& before) {
  const auto same = FindSameRectangle(marks_, like);
  if (same == marks_.end() || same->text != like.text || same->inkAt != like.inkAt || same->inkColour != before)
    return false;
  marks_.erase(same);
  return true;
}

}  // namespace nv::plat
