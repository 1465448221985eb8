// The values a planet's series are summed from, and a factor turned into weighted values.
#include "engine/perturbation_terms.h"

#include "engine/angles.h"

namespace nv::engine::series {

static_assert(kZeta <= AngleTrigMemo::kPlaces, "the bases shared by a moment's planets have places in the memo");

BaseTrig TrigOfBases(const BaseValues& bases, const Layout& layout, AngleTrigMemo* memo) {
  BaseTrig t;
  for (std::size_t u = 0; u < layout.usedCount; ++u) {
    const std::size_t b = layout.used[u];
    if (memo && b < kZeta) {
      memo->Of(b, bases[b], t.sin[b], t.cos[b]);
    } else {
      t.sin[b] = SinDeg(bases[b]);
      t.cos[b] = CosDeg(bases[b]);
    }
  }
  return t;
}

}  // namespace nv::engine::series
