// The tests that judge a candidate birth moment besides the Trutina of Hermes: a planet (or
// the midpoint of the Sun and a planet) on an angle of the chart after Bonati, and the weighted
// point of the Sun, Moon and Saturn on the Ascendant or Midheaven after Gerich. All of them
// read a computed chart slot and do not recompute it.
#pragma once

#include <cstdint>
#include <string>

#include "chart/orb_table.h"
#include "engine/chart_slot.h"
#include "techniques/trutina.h"

namespace nv::techniques {

inline constexpr double kBonatiOrb = 1.0;  // degrees, as the criteria check uses it
inline constexpr double kGerichOrb = 5.0;

// Bit sets of objects (0..30) and of aspect kinds (1..21).
constexpr std::uint32_t Bit(int n) { return 1u << n; }

// The angle object (Ascendant, Descendant, lower meridian, Midheaven, in that order of
// preference) within orb of longitude x, the bound included; 0 when none.
int AngleConjunction(const engine::ChartSlot& chart, double x, double orb);

// Whether some object of objectsA in chart a and some object of objectsB in chart b (an object
// is not paired with itself when a and b are the same chart) form an aspect in kinds: the first
// kind of aspectSet that holds within the orb table's orb.
bool AspectBetweenGroups(const engine::ChartSlot& a, std::uint32_t objectsA, std::uint32_t kinds, const engine::ChartSlot& b,
                         std::uint32_t objectsB, const chart::OrbTable& orbs, std::uint32_t aspectSet);

struct BonatiResult {
  bool holds = false;
  bool midpoint = false;  // the point is the midpoint of the Sun and the planet (Sun not afflicted)
  int planet = 0;         // 1..9, the first that qualifies
  int angle = 0;          // 10..13
};
// With the Sun afflicted by Mars, Saturn or Uranus (conjunction, square, opposition), a planet
// on an angle; otherwise the midpoint of the Sun and a planet on an angle. The affliction is
// looked for among the kinds of aspectSet.
BonatiResult BonatiTest(const engine::ChartSlot& chart, const chart::OrbTable& orbs, double orb, std::uint32_t aspectSet);
// "Луна    соед.  АСЦ.   " or "СP. ТЧК Солнце  - Луна    соед.  АСЦ.   " (CP866).
std::string BonatiText(const BonatiResult& r);

struct GerichResult {
  bool holds = false;
  double point = 0;  // Sun/4 + 3·Moon/8 + 3·Saturn/8 of the longitudes taken as plain numbers
};
GerichResult GerichTest(const engine::ChartSlot& chart, double orb);

// The three tests of a computed chart, all of them always run.
struct CriteriaResult {
  TrutinaResult trutina;
  BonatiResult bonati;
  GerichResult gerich;
  bool any() const { return trutina.holds || bonati.holds || gerich.holds; }
  bool abandoned() const { return trutina.outcome == engine::SolveOutcome::Abandoned; }
};
// Under the orb table's orbs (Bonati's affliction of the Sun).
CriteriaResult EvaluateCriteria(const engine::ChartSlot& chart, const chart::OrbTable& orbs, bool earthEllipsoid, std::uint32_t aspectSet);

}  // namespace nv::techniques
