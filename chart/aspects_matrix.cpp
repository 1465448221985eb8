// The single-chart aspect matrix, along the ecliptic or on the sphere.
#include "chart/aspects_matrix.h"

#include "chart/aspects_catalogue.h"
#include "chart/aspects_geometry.h"
#include "chart/orb_table.h"

using nv::engine::ChartSlot, nv::engine::CuspHouse, nv::engine::Pluto,
      nv::engine::Sun, nv::engine::kObjectCount, nv::engine::kOn;

namespace nv::chart {

namespace {
bool IsCusp(int object) { return CuspHouse(object) != 0; }
bool IsPlanet(int object) { return object >= Sun && object <= Pluto; }

enum class Geometry { Ecliptic, Spheric };

// Both variants: every ordered pair (q, r) of aspected objects but cusp–cusp, every searched
// kind in catalogue order, so the last kind that passes is the one kept.
void BuildMatrix(const ChartSlot& slot, const OrbTable& orbs, AspectMatrix& m, Geometry geometry,
                 std::uint32_t aspectSet) {
  for (auto& row : m) row.fill(0);
  const auto& on = slot.ObjectOn;
  std::array<bool, kAspectKinds + 1> searched{};
  for (int s = 1; s <= kAspectKinds; ++s) searched[static_cast<std::size_t>(s)] = InAspectSet(aspectSet, s);
  for (int q = 0; q < kObjectCount; ++q) {
    for (int r = 0; r < kObjectCount; ++r) {
      if (q == r || on[q] != kOn || on[r] != kOn) continue;
      if (IsCusp(q) && IsCusp(r)) continue;  // house cusps never aspect each other
      bool spheric = geometry == Geometry::Spheric && IsPlanet(q) && IsPlanet(r);
      for (int s = 1; s <= kAspectKinds; ++s) {
        if (!searched[static_cast<std::size_t>(s)]) continue;
        const AspectKind& kind = AspectKindOf(s);
        double orb = PairOrb(orbs, s, q, r);
        bool holds = spheric ? TestSphericAspect(kind.Angle, orb, slot.Position[q], slot.EclLatitude[q],
                                                 slot.Position[r], slot.EclLatitude[r])
                             : TestAspect(kind.Angle, orb, slot.Position[q], slot.Position[r]);
        if (!holds) continue;
        m[q][r] = static_cast<std::uint8_t>(s);
        if (geometry == Geometry::Ecliptic) m[r][q] = static_cast<std::uint8_t>(s);
      }
    }
  }
}
}  // namespace

void BuildAspectMatrix(const ChartSlot& chart, const OrbTable& orbs, AspectMatrix& matrix, std::uint32_t aspectSet) {
  BuildMatrix(chart, orbs, matrix, Geometry::Ecliptic, aspectSet);
}

void BuildSphericAspectMatrix(const ChartSlot& chart, const OrbTable& orbs, AspectMatrix& matrix,
                              std::uint32_t aspectSet) {
  BuildMatrix(chart, orbs, matrix, Geometry::Spheric, aspectSet);
}

}  // namespace nv::chart
