// The aspects that the directed Midheaven and Ascendant form with the radix: the list of the
// rectification screen, with the filters that narrow it to the planets chosen by themselves,
// by their houses or by the houses they rule.
#pragma once

#include <array>
#include <cstdint>

#include "engine/chart_slot.h"
#include "techniques/house_rulership.h"

namespace nv::techniques {

inline constexpr int kMaxSituations = 21;
inline constexpr double kDirectedOrb = 2.0;  // degrees, for the Midheaven and the Ascendant alike

enum SituationKind : std::uint8_t { kNoSituation = 0, kMidheavenSituation = 1, kAscendantSituation = 2 };

struct Situation {
  std::uint8_t Kind = kNoSituation;
  std::uint8_t Aspect = 0;  // 1..18
  std::uint8_t Object = 0;  // radix object 0..29
};

struct SituationTable {
  std::array<Situation, kMaxSituations> entries{};
  int count = 0;
};

// Which planets' aspects are listed: objects 0..9, houses 1..12 the planets stand in, houses
// they rule. All in by default; objects above 9 are always listed.
struct SituationFilters {
  std::uint32_t PlanetFilter = 0x3FFu;   // bits 0..9
  std::uint32_t HouseFilter = 0x1FFEu;   // bits 1..12
  std::uint32_t RulerFilter = 0x1FFEu;   // bits 1..12
};

bool SituationFilter(int object, const HouseRulershipTable& table, const SituationFilters& filters);

// Objects whose position comes from the houses (angles, intermediate cusps, the Part of
// Fortune and the Point of Saturn): they move with the birth time, so no birth time can be
// searched from an aspect to them.
bool HouseDependent(int object);

// The aspects of the directed angles (Midheaven first, then the Ascendant) to the radix
// objects 0..29 that are on (conjunction only for those switched to conjunctions), within
// 2°, of the kinds in aspectSet but the two antiscia and the 18° aspect; at most 21.
SituationTable DirectedSituations(const engine::ChartSlot& radix, double mc, double asc, const HouseRulershipTable& table,
                                  const SituationFilters& filters, std::uint32_t aspectSet);

// The directed angle of a situation.
inline double SituationAngle(const Situation& s, double mc, double asc) {
  return s.Kind == kMidheavenSituation ? mc : asc;
}

}  // namespace nv::techniques
