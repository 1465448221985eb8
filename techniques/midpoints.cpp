// The pairs i < j of the midpoint objects of one chart, their short-arc midpoint, and every
// object of the other chart that lies within the orb of it.
#include "techniques/midpoints.h"

#include "engine/angles.h"
#include "engine/solver_arcs.h"

using nv::engine::Ascendant, nv::engine::ChartSlot, nv::engine::Fold, nv::engine::NotComputed,
      nv::engine::ShortArcMidpoint, nv::engine::Sun, nv::engine::Zenith, nv::engine::kObjectCount;

namespace nv::techniques {

namespace {
constexpr int kLastPairObject = kObjectCount - 2;  // i runs to 29, j to 30
bool On(const ChartSlot& s, int object) { return s.ObjectOn[static_cast<std::size_t>(object)] != 0; }
}  // namespace

bool IsMidpointObject(int object) { return (object >= Sun && object <= Ascendant) || object == Zenith; }

namespace {
bool Usable(const ChartSlot& s, int object) {
  return On(s, object) && IsMidpointObject(object) && s.Position[static_cast<std::size_t>(object)] < NotComputed;
}
}  // namespace

std::vector<MidpointHit> FindMidpoints(const ChartSlot& pairs, const ChartSlot& thirds) {
  std::vector<MidpointHit> hits;
  for (int i = 0; i <= kLastPairObject; ++i) {
    if (!Usable(pairs, i)) continue;
    for (int j = i + 1; j < kObjectCount; ++j) {
      if (!Usable(pairs, j)) continue;
      const double m = ShortArcMidpoint(pairs.Position[static_cast<std::size_t>(i)], pairs.Position[static_cast<std::size_t>(j)]);
      for (int k = 0; k < kObjectCount; ++k) {
        if (k == i || k == j || !On(thirds, k)) continue;
        const double p = thirds.Position[static_cast<std::size_t>(k)];
        if (p >= NotComputed) continue;
        const double d = Fold(m - p);
        if (d < kMidpointOrb) hits.push_back({i, j, m, k, p, d});
      }
    }
  }
  return hits;
}

}  // namespace nv::techniques
