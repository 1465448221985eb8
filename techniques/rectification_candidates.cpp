// The candidate birth moments of an event.
#include "techniques/rectification_candidates.h"

#include <algorithm>
#include <cmath>

#include "engine/calendar.h"
#include "engine/chart_objects.h"
#include "techniques/birth_time_search.h"
#include "techniques/house_rulership.h"

using nv::engine::ChartOptions, nv::engine::ChartSlot, nv::engine::ClearPositions,
      nv::engine::ComputeChartObjects, nv::engine::OneMinute, nv::engine::SolveOutcome;

using nv::chart::OrbTable;

namespace nv::techniques {

namespace {
constexpr int kSettlePasses = 8;
constexpr double kSettledMinutes = 0.1 / 60;  // a tenth of a second

// The chart moved to moment T, every object computed.
void MoveChartTo(ChartSlot& s, double T, const ChartOptions& options) {
  s.EpochT = T;
  ClearPositions(s);
  ComputeChartObjects(s, options);
}

// The search takes the object where it stands in the chart it starts from; from the moment
// found the object stands a little elsewhere (the Moon most). Searching again from there
// until the moment settles gives the birth at which the aspect is exact with the object of
// that birth itself.
BirthTimeResult SettledBirthTime(ChartSlot& work, const Situation& s, double mc, double asc, double eventT,
                                 const ChartOptions& options, BirthTimeResult found) {
  for (int pass = 0; pass < kSettlePasses && found.found(); ++pass) {
    const double before = found.birthMoment;
    MoveChartTo(work, before, options);
    found = SearchBirthTime(work, s, mc, asc, eventT, options.houses);
    if (found.found() && std::fabs(found.birthMoment - before) <= kSettledMinutes * OneMinute) return found;
  }
  if (found.found()) found.outcome = SolveOutcome::NoConvergence;
  return found;
}

bool Known(const std::vector<Candidate>& list, const Situation& s, double T) {
  return std::any_of(list.begin(), list.end(), [&](const Candidate& c) {
    return c.situation.Kind == s.Kind && c.situation.Aspect == s.Aspect && c.situation.Object == s.Object &&
           std::fabs(c.birthMoment - T) <= kSameCandidateMinutes * OneMinute;
  });
}
}  // namespace

CandidateSearch RectificationCandidates(const ChartSlot& birthChart, double eventT, double windowMinutes,
                                        const SituationFilters& filters, std::uint32_t aspectSet,
                                        const ChartOptions& options, const OrbTable& orbs) {
  CandidateSearch out;
  const double birth = birthChart.EpochT;
  ChartSlot work = birthChart;
  out.age = AgeYears(birth, eventT);
  const int steps = static_cast<int>(std::floor(windowMinutes / kBirthShiftMinutes));
  HouseRulershipTable table;
  for (int k = -steps; k <= steps && !out.abandoned; ++k) {
    // The birth moved, the directional moment on the event, the aspects of the angles there.
    MoveChartTo(work, birth + k * kBirthShiftMinutes * OneMinute, options);
    const ChartSlot radix = work;
    HouseRulership(radix, options.nextHouseDegrees, table);
    const MomentResult directional = DirectionalMomentOfAge(radix, out.age, options.houses);
    if (!directional.found()) {
      out.abandoned = directional.outcome == SolveOutcome::Abandoned;
      continue;
    }
    const DirectedAnglesResult d = DirectedAngles(directional.T, radix.Latitude, radix.Longitude, options.houses);
    const SituationTable situations = DirectedSituations(radix, d.mc, d.asc, table, filters, aspectSet);
    for (int i = 0; i < situations.count && !out.abandoned; ++i) {
      const Situation& s = situations.entries[static_cast<std::size_t>(i)];
      if (HouseDependent(s.Object)) continue;
      const BirthTimeResult found =
          SettledBirthTime(work, s, d.mc, d.asc, eventT, options, SearchBirthTime(radix, s, d.mc, d.asc, eventT, options.houses));
      out.abandoned = found.outcome == SolveOutcome::Abandoned;
      if (!found.found() || std::fabs(found.birthMoment - birth) > windowMinutes * OneMinute ||
          Known(out.candidates, s, found.birthMoment))
        continue;
      out.candidates.push_back({s, d.mc, d.asc, found.birthMoment, {}});
    }
  }
  // Each moment judged on the chart of that moment.
  for (Candidate& c : out.candidates) {
    MoveChartTo(work, c.birthMoment, options);
    c.criteria = EvaluateCriteria(work, orbs, options.houses.ellipsoid, aspectSet);
  }
  std::sort(out.candidates.begin(), out.candidates.end(),
            [](const Candidate& a, const Candidate& b) { return a.birthMoment < b.birthMoment; });
  return out;
}

}  // namespace nv::techniques
