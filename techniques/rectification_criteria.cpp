// Bonati's and Gerich's tests and the three criteria together.
#include "techniques/rectification_criteria.h"

#include "chart/aspects_catalogue.h"
#include "chart/aspects_queries.h"
#include "engine/angles.h"
#include "engine/solver_arcs.h"
#include "platform/files/cp866.h"

using nv::engine::Ascendant, nv::engine::ChartSlot, nv::engine::Descendant, nv::engine::Fold,
      nv::engine::Mars, nv::engine::Moon, nv::engine::Nadir, nv::engine::ObjectShortNames,
      nv::engine::Pluto, nv::engine::Saturn, nv::engine::ShortArcMidpoint, nv::engine::Sun,
      nv::engine::Uranus, nv::engine::Zenith, nv::engine::kObjectCount, nv::engine::kOff;

using nv::chart::FindAspectByTable, nv::chart::InAspectSet, nv::chart::OrbTable,
      nv::chart::kConjunction, nv::chart::kOpposition, nv::chart::kSquare;

namespace nv::techniques {

namespace {
constexpr int kAngles[] = {Ascendant, Descendant, Nadir, Zenith};  // in the order of preference
constexpr int kFirstPlanet = Moon, kLastPlanet = Pluto;             // the Sun is never tested itself
// The Sun afflicted: conjunction, square or opposition with Mars, Saturn or Uranus.
constexpr std::uint32_t kAfflictingKinds = Bit(kConjunction) | Bit(kSquare) | Bit(kOpposition);
constexpr std::uint32_t kMalefics = Bit(Mars) | Bit(Saturn) | Bit(Uranus);
// Gerich's weights of the Sun, Moon and Saturn.
constexpr double kGerichSun = 1.0 / 4, kGerichMoon = 3.0 / 8, kGerichSaturn = 3.0 / 8;
}  // namespace

// The first angle of kAngles within orb wins, not the nearest: with x at 100, the Ascendant at
// 100.9 and the Midheaven at 100.1, an orb of 1 gives the Ascendant.
int AngleConjunction(const ChartSlot& chart, double x, double orb) {
  for (int angle : kAngles)
    if (Fold(chart.Position[static_cast<std::size_t>(angle)] - x) <= orb) return angle;
  // Angles are numbered from 10, so 0 is free to mean none and BonatiTest can use the result
  // directly as its condition.
  return 0;
}

bool AspectBetweenGroups(const ChartSlot& chartA, std::uint32_t objectsA, std::uint32_t kinds, const ChartSlot& chartB,
                         std::uint32_t objectsB, const OrbTable& orbs, std::uint32_t aspectSet) {
  for (int a = 0; a < kObjectCount; ++a) {
    if (!(objectsA & Bit(a))) continue;
    std::uint32_t partners = objectsB;
    // Sameness is judged by address. A copy of a chart counts as another chart, and an object in
    // both sets is then paired with its own double.
    if (&chartA == &chartB) partners &= ~Bit(a);
    for (int b = 0; b < kObjectCount; ++b)
      if ((partners & Bit(b)) && InAspectSet(kinds, FindAspectByTable(chartA, a, chartB, b, orbs, aspectSet)))
        return true;
  }
  return false;
}

BonatiResult BonatiTest(const ChartSlot& chart, const OrbTable& orbs, double orb, std::uint32_t aspectSet) {
  BonatiResult r;
  // Set before the search and kept when no planet qualifies, so it tells which kind of point was
  // tried, not that one was found. If aspectSet lacks the square, a Sun square Mars does not count
  // as afflicted and midpoints are used.
  r.midpoint = !AspectBetweenGroups(chart, Bit(Sun), kAfflictingKinds, chart, kMalefics, orbs, aspectSet);
  // The search ends at the first hit in object order, so a later planet closer to an angle is not
  // reported.
  for (int i = kFirstPlanet; i <= kLastPlanet; ++i) {
    if (chart.ObjectOn[static_cast<std::size_t>(i)] == kOff) continue;
    const double p = chart.Position[static_cast<std::size_t>(i)];
    const double point = r.midpoint ? ShortArcMidpoint(chart.Position[Sun], p) : p;
    if (const int k = AngleConjunction(chart, point, orb)) {
      r.holds = true;
      r.planet = i;
      r.angle = k;
      return r;
    }
  }
  return r;
}

std::string BonatiText(const BonatiResult& r) {
  // Without this guard the default indices 0 would still produce a text for a test that failed.
  if (!r.holds) return {};
  const auto& names = ObjectShortNames();
  std::string text;
  // The P of "СP." is a Latin letter.
  if (r.midpoint) text = std::string("СP. ТЧК "_cp) + names[Sun] + " - ";
  return text + names[static_cast<std::size_t>(r.planet)] + std::string(" соед. "_cp) +
         names[static_cast<std::size_t>(r.angle)];
}

GerichResult GerichTest(const ChartSlot& chart, double orb) {
  GerichResult r;
  // The longitudes as plain numbers: a Sun at 350° and a Moon at 10° are not taken as neighbours.
  r.point = kGerichSun * chart.Position[Sun] + kGerichMoon * chart.Position[Moon] +
            kGerichSaturn * chart.Position[Saturn];
  // The weights add up to 1. Sun 350, Moon 10 and Saturn 100 give 87.5 + 3.75 + 37.5 = 128.75;
  // with an orb of 5 an Ascendant at 124 holds (4.75 away), one at 123 does not.
  r.holds = Fold(chart.Position[Ascendant] - r.point) <= orb || Fold(chart.Position[Zenith] - r.point) <= orb;
  return r;
}

// The chart's positions must belong to its EpochT: the Trutina gets only the moment and place,
// while the other two tests read the stored positions. RectificationCandidates therefore
// recomputes its working chart before each call.
CriteriaResult EvaluateCriteria(const ChartSlot& chart, const OrbTable& orbs, bool earthEllipsoid,
                                std::uint32_t aspectSet) {
  CriteriaResult r;
  // An abandoned Trutina does not stop the other two tests; the caller learns of it through
  // abandoned().
  r.trutina = TrutinaHermetis(chart.EpochT, chart.Latitude, chart.Longitude, earthEllipsoid);
  r.bonati = BonatiTest(chart, orbs, kBonatiOrb, aspectSet);
  r.gerich = GerichTest(chart, kGerichOrb);
  return r;
}

}  // namespace nv::techniques
