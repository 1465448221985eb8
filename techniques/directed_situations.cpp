// The directed angles' aspects to the radix.
#include "techniques/directed_situations.h"

#include "chart/aspects_catalogue.h"
#include "chart/aspects_queries.h"

using nv::engine::Ascendant, nv::engine::ChartSlot, nv::engine::Fortune, nv::engine::House12,
      nv::engine::House2, nv::engine::SaturnPoint, nv::engine::Zenith,
      nv::engine::kConjunctionOnly, nv::engine::kOn;

using nv::chart::FindAspectBetween, nv::chart::kAntiscion, nv::chart::kConjunction,
      nv::chart::kContraAntiscion, nv::chart::kDecile18;

namespace nv::techniques {

namespace {
constexpr int kLastListed = 29;  // object 30 (the planet's node) is not listed
}

// The three filters are joined by OR: a planet is listed as soon as one of them lets it through.
// Clearing bit 4 of PlanetFilter alone does not hide object 4 while its house or a house it rules
// is still set. A HouseOf of 0 tests bit 0, which the default HouseFilter leaves clear.
bool SituationFilter(int object, const HouseRulershipTable& table, const SituationFilters& filters) {
  if (object >= kPlanetCount) return true;
  const auto j = static_cast<std::size_t>(object);
  return (filters.PlanetFilter >> object & 1u) || (filters.HouseFilter >> table.HouseOf[j] & 1u) ||
         (table.RuledHouses[j] & filters.RulerFilter) != 0;
}

bool HouseDependent(int object) {
  return (object >= Ascendant && object <= Zenith) || (object >= House2 && object <= House12) ||
         object == Fortune || object == SaturnPoint;
}

SituationTable DirectedSituations(const ChartSlot& radix, double mc, double asc, const HouseRulershipTable& table,
                                  const SituationFilters& filters, std::uint32_t aspectSet) {
  SituationTable out;
  const struct {
    SituationKind kind;
    double angle;
  } angles[] = {{kMidheavenSituation, mc}, {kAscendantSituation, asc}};
  // The size check sits in the inner loop and the Midheaven runs first, so when the table fills up
  // it is the Ascendant's later objects that are dropped.
  for (const auto& a : angles) {
    for (int j = 0; j <= kLastListed && out.count < kMaxSituations; ++j) {
      const std::uint8_t on = radix.ObjectOn[static_cast<std::size_t>(j)];
      if ((on != kOn && on != kConjunctionOnly) || !SituationFilter(j, table, filters)) continue;
      int kind = FindAspectBetween(radix.Position[static_cast<std::size_t>(j)], a.angle, kDirectedOrb, aspectSet);
      // These kinds are cleared after the lookup even if aspectSet holds them; the object then
      // gives no entry for this angle, as no second lookup is made.
      if (kind == kAntiscion || kind == kContraAntiscion || kind == kDecile18) kind = 0;
      // An object switched to conjunctions only may still match a square here, so the kind is
      // tested again.
      const bool taken = (kind != 0 && on == kOn) || (kind == kConjunction && on == kConjunctionOnly);
      if (taken)
        out.entries[static_cast<std::size_t>(out.count++)] = {a.kind, static_cast<std::uint8_t>(kind),
                                                               static_cast<std::uint8_t>(j)};
    }
  }
  return out;
}

}  // namespace nv::techniques
