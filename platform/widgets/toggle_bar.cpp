// The one-row toggle bar of the rectification's filters.
#include "platform/widgets/toggle_bar.h"

#include "platform/console.h"
#include "platform/keys.h"
#include "platform/text_screen.h"

namespace nv::plat {

// Draws a row of items that stand for bits of a number and lets keys switch them. ToggleBar
// redraws the whole row from the set and the cursor before each key, so a key has only to change
// those two values.
void DrawToggleBar(const ToggleBarOptions& bar, const std::function<std::string(int)>& itemText, std::uint32_t set,
                   int current) {
  for (int k = 1; k <= bar.count; ++k) {
    // Item k is bit k and bit 0 is not used: a set of 10 (binary 1010) holds items 1 and 3. The
    // shift needs count to stay at 31 or less.
    const std::uint8_t attr = k == current ? bar.currentAttr : ((set >> k) & 1u) ? bar.memberAttr : bar.otherAttr;
    plat::FastWrite(itemText(k), bar.row, bar.x + (k - 1) * bar.stride, attr);
  }
}

ToggleBarResult ToggleBar(const ToggleBarOptions& bar, const std::function<std::string(int)>& itemText, std::uint32_t set) {
  ToggleBarResult out{.set = set, .lastKey = 0};
  int current = 1;
  for (;;) {
    DrawToggleBar(bar, itemText, out.set, current);
    out.lastKey = plat::ReadKey();
    // Esc keeps the changes as well; lastKey tells the caller which key ended the run.
    if (out.lastKey == key::Esc || out.lastKey == key::Up || out.lastKey == key::Down) break;
    if (out.lastKey == key::Right) current = current < bar.count ? current + 1 : 1;
    if (out.lastKey == key::Left) current = current > 1 ? current - 1 : bar.count;
    if (out.lastKey == key::Space) out.set ^= std::uint32_t{1} << current;
  }
  DrawToggleBar(bar, itemText, out.set, 1);
  return out;
}

}  // namespace nv::plat
