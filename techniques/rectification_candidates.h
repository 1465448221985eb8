// The candidate birth moments for an event: the birth is moved through a window in the steps
// of the rectification screen (four minutes), the directional moment follows the event, and
// every directed aspect to an object that does not come from the houses is searched for the
// birth moment that makes it exact on the event, with the object where it stands at that
// birth; each moment found is judged by the criteria.
#pragma once

#include <vector>

#include "engine/chart_objects.h"
#include "techniques/directed_situations.h"
#include "techniques/rectification_criteria.h"

namespace nv::techniques {

inline constexpr double kBirthShiftMinutes = 4;       // the step of the birth moment
inline constexpr double kSameCandidateMinutes = 1.0 / 60;  // moments a second apart are one

struct Candidate {
  Situation situation;
  double mc = 0, asc = 0;   // the directed angles the situation was found with
  double birthMoment = 0;
  CriteriaResult criteria;
};

struct CandidateSearch {
  std::vector<Candidate> candidates;  // in the order of their moments
  double age = 0;                     // years from the given birth to the event
  bool abandoned = false;             // Esc during a search: the list holds what was found
};

// For the birth chart (computed, with its houses) and an event at eventT (Julian centuries,
// Greenwich time): the distinct birth moments within windowMinutes of the chart's moment, the
// charts of other moments computed as copies of it (its place and objects) with `options`
// (whose houses are the rectification's), their criteria under the orb table's orbs.
CandidateSearch RectificationCandidates(const engine::ChartSlot& birthChart, double eventT, double windowMinutes,
                                        const SituationFilters& filters, std::uint32_t aspectSet,
                                        const engine::ChartOptions& options, const chart::OrbTable& orbs);

}  // namespace nv::techniques
