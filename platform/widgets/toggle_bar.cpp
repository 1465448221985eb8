// The one-row toggle bar of the rectification's filters.
#include "platform/widgets/toggle_bar.h"

#include "platform/console.h"
#include "platform/keys.h"
#include "platform/palette.h"
#include "platform/text_screen.h"

namespace nv::plat {

namespace {
constexpr std::uint8_t kAttrCurrent = palette::kGreyOnRed;
constexpr std::uint8_t kAttrMember = palette::kWhiteOnCyan;
constexpr std::uint8_t kAttrOther = palette::kBlackOnGrey;
}  // namespace

void DrawToggleBar(int x, int row, int count, int stride, const std::function<std::string(int)>& itemText,
                   std::uint32_t set, int current) {
  for (int k = 1; k <= count; ++k) {
    std::uint8_t attr = k == current ? kAttrCurrent : ((set >> k) & 1u) ? kAttrMember : kAttrOther;
    plat::FastWrite(itemText(k), row, x + (k - 1) * stride, attr);
  }
}

void ToggleBar(int x, int row, int count, int stride, const std::function<std::string(int)>& itemText,
               std::uint32_t& set, std::uint16_t& lastKey) {
  int current = 1;
  for (;;) {
    DrawToggleBar(x, row, count, stride, itemText, set, current);
    lastKey = plat::ReadKey();
    if (lastKey == key::Esc || lastKey == key::Up || lastKey == key::Down) break;
    if (lastKey == key::Right) current = current < count ? current + 1 : 1;
    if (lastKey == key::Left) current = current > 1 ? current - 1 : count;
    if (lastKey == key::Space) set ^= std::uint32_t{1} << current;
  }
  DrawToggleBar(x, row, count, stride, itemText, set, 1);
}

}  // namespace nv::plat
