// The filter editor of the directed aspects.
#include "shell/rectification/direction_options.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/files/cp866.h"
#include "platform/keys.h"
#include "platform/palette.h"
#include "platform/text_screen.h"
#include "platform/widgets/toggle_bar.h"
#include "shell/position_text.h"

using nv::plat::DrawToggleBar, nv::plat::ToggleBar;

namespace nv::shell {

namespace {
constexpr int kX1 = 2, kY1 = 6, kX2 = 76, kY2 = 18;
constexpr std::uint8_t kWindowAttr = plat::palette::kBlueOnBlack, kFrameAttr = plat::palette::kDarkGreyOnCyan;
constexpr int kBarCount = 3;

// The items' row must be frameY1 + 1, the middle of the three frame rows; the two are given
// separately, so a bar is moved by changing both.
struct Bar {
  int frameY1;       // the bar's frame spans columns 3..75 and three rows from here
  std::string_view title;
  plat::ToggleBarOptions items;
};
// Item k starts at x + (k − 1) · stride: the tenth planet at 5 + 9 · 7 = 68 and the twelfth house
// at 4 + 11 · 6 = 70, both left of the border at column 75.
const Bar kBars[kBarCount] = {
    {7, "УЧИТЫВАЮТСЯ АСПЕКТЫ К ПЛАНЕТАМ"_cp, {.x = 5, .row = 8, .count = 10, .stride = 7}},
    {11, "УЧИТЫВАЮТСЯ АСПЕКТЫ К ПЛАНЕТАМ НАХОДЯЩИХСЯ В ДОМАХ"_cp, {.x = 4, .row = 12, .count = 12, .stride = 6}},
    {15, "УЧИТЫВАЮТСЯ АСПЕКТЫ К ПЛАНЕТАМ УПРАВЛЯЮЩИХ ДОМАМИ"_cp, {.x = 4, .row = 16, .count = 12, .stride = 6}},
};
constexpr int kBarX1 = 3, kBarX2 = 75;

// The planet bar shows item k for object k − 1.
std::string PlanetItem(int k) { return ObjectBarText(k - 1); }
}  // namespace

// Works on copies of the three sets and writes them back after Esc, so Esc keeps the changes and
// there is no way to cancel. If the screen cannot be saved, the filters stay as they were.
void DirectionOptions(techniques::SituationFilters& filters) {
  auto saved = plat::SaveRect(1, 1, plat::kCols, plat::kRows);
  if (!saved) return;
  plat::SetWindow(kX1, kY1, kX2, kY2);
  plat::SetTextAttr(kWindowAttr);
  plat::ClearWindow();
  plat::FullWindow();
  plat::DrawFrame(kX1, kY1, kX2, kY2, kFrameAttr, kFrameAttr, "ДИРЕКТНЫЕ MC и ASC "_cp);
  // The bars' sets: item k is bit k, so the planets' set is shifted by one.
  std::uint32_t sets[kBarCount] = {filters.PlanetFilter << 1, filters.HouseFilter, filters.RulerFilter};
  const std::function<std::string(int)> texts[kBarCount] = {PlanetItem, HouseBarText, HouseBarText};
  int active = 0;
  // Every pass redraws all the bars before one of them takes the keys, so the bar just left shows
  // its new set. Starting last at 0 makes the loop run at least once.
  for (std::uint16_t last = 0; last != key::Esc;) {
    for (int b = 0; b < kBarCount; ++b) {
      const Bar& bar = kBars[b];
      plat::DrawFrame(kBarX1, bar.frameY1, kBarX2, bar.frameY1 + 2, kFrameAttr, kFrameAttr, bar.title);
      DrawToggleBar(bar.items, texts[b], sets[b], 0);
    }
    const plat::ToggleBarResult changed = ToggleBar(kBars[active].items, texts[active], sets[active]);
    // The set is stored before the key is looked at, so changes made on a bar also survive when
    // Up, Down or Esc ends it.
    sets[active] = changed.set;
    last = changed.lastKey;
    if (last == key::Down) active = (active + 1) % kBarCount;
    // Adding kBarCount − 1 steps back without a negative remainder: from bar 0, (0 + 3 − 1) % 3 =
    // 2, the last bar.
    if (last == key::Up) active = (active + kBarCount - 1) % kBarCount;
  }
  // Undoes the shift made on entry: a filter of binary 101 (objects 0 and 2) was edited as 1010
  // (items 1 and 3) and returns as 101.
  filters.PlanetFilter = sets[0] >> 1;
  filters.HouseFilter = sets[1];
  filters.RulerFilter = sets[2];
  plat::RestoreRect(*saved);
}

}  // namespace nv::shell
