// Fill patterns, bars and the flood fill of the graphics driver.
#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "platform/graph/graph_state.h"

namespace nv::plat::gr {

namespace {
// The colour of the fill pattern at a screen pixel (the pattern is tiled from (0, 0)).
int PatternColour(int x, int y) {
  const GraphState& s = State();
  const std::uint8_t row = s.fillPattern[static_cast<std::size_t>(y & 7)];
  return (row & (0x80 >> (x & 7))) ? s.fillColour : 0;
}
}  // namespace

void SetFillStyle(FillStyle style, int colour) {
  GraphState& s = State();
  s.fillColour = colour & 15;
  s.fillPattern.fill(style == FillStyle::Empty ? 0x00 : 0xFF);
}

void SetFillPattern(const FillPattern& pattern, int colour) {
  State().fillPattern = pattern;
  State().fillColour = colour & 15;
}

void Bar(int x1, int y1, int x2, int y2) {
  if (!NeedGraphics()) return;
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  Framebuffer& fb = Graphics();
  // Row by row over the part on the screen, each row's eight pattern colours worked out once.
  const GraphState& s = State();
  const int left = std::max(x1, 0), right = std::min(x2, fb.width - 1);
  for (int y = std::max(y1, 0); y <= std::min(y2, fb.height - 1) && left <= right; ++y) {
    std::uint8_t* row = fb.pixels.data() + static_cast<std::size_t>(y * fb.width);
    const std::uint8_t bits = s.fillPattern[static_cast<std::size_t>(y & 7)];
    if (bits == 0x00 || bits == 0xFF) {
      std::fill(row + left, row + right + 1, static_cast<std::uint8_t>(bits == 0 ? 0 : s.fillColour & 15));
      continue;
    }
    std::array<std::uint8_t, 8> colours{};
    for (int i = 0; i < 8; ++i) colours[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(PatternColour(i, y) & 15);
    for (int x = left; x <= right; ++x) row[x] = colours[static_cast<std::size_t>(x & 7)];
  }
  if (Recording()) {
    std::vector<PixelRun> runs;
    for (int y = std::max(y1, 0); y <= std::min(y2, fb.height - 1); ++y)
      runs.push_back({y, std::max(x1, 0), std::min(x2, fb.width - 1)});
    RecordFill(std::move(runs), State().fillColour, State().fillPattern);
  }
}

void FloodFill(int x, int y, int border) {
  if (!NeedGraphics()) return;
  Framebuffer& fb = Graphics();
  border &= 15;
  if (!fb.Inside(x, y) || fb.Get(x, y) == border) return;
  // A scan-line fill of the 4-connected area of pixels that do not have the border colour.
  // The area is found first and painted after, so pattern pixels that happen to be in the
  // border colour cannot stop or leak the fill.
  std::vector<std::uint8_t> inArea(fb.pixels.size(), 0);
  auto index = [&](int px, int py) { return static_cast<std::size_t>(py * fb.width + px); };
  auto open = [&](int px, int py) { return fb.Get(px, py) != border && !inArea[index(px, py)]; };
  using Run = PixelRun;
  std::vector<Run> runs;
  std::vector<std::pair<int, int>> seeds{{x, y}};
  while (!seeds.empty()) {
    auto [sx, sy] = seeds.back();
    seeds.pop_back();
    if (!open(sx, sy)) continue;
    int left = sx, right = sx;
    while (left > 0 && open(left - 1, sy)) --left;
    while (right < fb.width - 1 && open(right + 1, sy)) ++right;
    for (int px = left; px <= right; ++px) inArea[index(px, sy)] = 1;
    runs.push_back({sy, left, right});
    for (int ny : {sy - 1, sy + 1}) {
      if (ny < 0 || ny >= fb.height) continue;
      bool inRun = false;
      for (int px = left; px <= right; ++px) {
        const bool o = open(px, ny);
        if (o && !inRun) seeds.emplace_back(px, ny);
        inRun = o;
      }
    }
  }
  for (const Run& r : runs)
    for (int px = r.left; px <= r.right; ++px) Plot(fb, px, r.y, PatternColour(px, r.y), CopyPut);
  if (Recording()) RecordFill(runs, State().fillColour, State().fillPattern);
  const GraphState& s = State();
  const bool hatched = std::any_of(s.fillPattern.begin(), s.fillPattern.end(), [](std::uint8_t row) { return row != 0xFF; }) &&
                       std::any_of(s.fillPattern.begin(), s.fillPattern.end(), [](std::uint8_t row) { return row != 0; });
  if (!hatched || runs.empty()) return;
  // The hatched area in the record, for front ends that show it as shaded cells.
  GraphMark mark;
  mark.area = true;
  mark.areaColour = static_cast<std::uint8_t>(s.fillColour);
  int x0 = fb.width, y0 = fb.height, x1 = -1, y1 = -1;
  for (const Run& r : runs) {
    x0 = std::min(x0, r.left), x1 = std::max(x1, r.right), y0 = std::min(y0, r.y), y1 = std::max(y1, r.y);
    for (int px = r.left; px <= r.right; ++px) mark.inkAt.push_back(static_cast<std::uint32_t>(index(px, r.y)));
  }
  mark.x = x0, mark.y = y0, mark.width = x1 - x0 + 1, mark.height = y1 - y0 + 1;
  RecordMark(std::move(mark), {}, CopyPut);
}

}  // namespace nv::plat::gr
