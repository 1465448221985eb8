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

TrigValues::TrigValues(const Layout& layout, const BaseTrig& bases) {
  value[0] = 1;
  // The multiples by the addition theorem: (k)x = (k − 1)x + x.
  for (std::size_t u = 0; u < layout.usedCount; ++u) {
    const std::size_t b = layout.used[u];
    const int top = layout.top[b];
    const double sinX = bases.sin[b], cosX = bases.cos[b];
    double* v = &value[layout.at[b]];
    v[0] = sinX;
    v[1] = cosX;
    for (int k = 1; k < top; ++k, v += 2) {
      v[2] = v[0] * cosX + v[1] * sinX;
      v[3] = v[1] * cosX - v[0] * sinX;
    }
  }
  for (std::size_t r = 0; r < layout.rotationCount; ++r) {
    const Rotation& turn = layout.rotations[r];
    const double s = turn.fromSign * value[turn.from], c = value[turn.from + 1u];
    const double sk = turn.bySign * value[turn.by], ck = value[turn.by + 1u];
    value[turn.into] = s * ck + c * sk;
    value[turn.into + 1u] = c * ck - s * sk;
  }
}

WeightedValues Expand(const Factor& f, const Layout& layout) {
  WeightedValues out;
  if (f.trig == Trig::One) {
    out.count = 1;
    out.weight[0] = 1;
    out.where[0] = 0;
    return out;
  }
  const double sign = Layout::Negated(f) ? -1 : 1;  // of the sine of the argument
  const std::uint8_t sinAt = layout.Where(f, true), cosAt = layout.Where(f, false);
  const bool sine = f.trig == Trig::Sin;
  if (f.phase == 0) {
    out.count = 1;
    out.weight[0] = sine ? sign : 1;
    out.where[0] = sine ? sinAt : cosAt;
    return out;
  }
  const double sinPhase = SinDeg(f.phase), cosPhase = CosDeg(f.phase);
  out.count = 2;
  if (sine) {
    out.weight = {cosPhase * sign, sinPhase};
    out.where = {sinAt, cosAt};
  } else {
    out.weight = {cosPhase, -sinPhase * sign};
    out.where = {cosAt, sinAt};
  }
  return out;
}

}  // namespace nv::engine::series
