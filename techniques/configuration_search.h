// The search of the successive moments at which two objects form an angle, or one object
// reaches a degree, cycle after cycle from a start moment.
#pragma once

#include <functional>
#include <vector>

#include "engine/chart_objects.h"
#include "engine/chart_slot.h"

namespace nv::techniques {

enum class SearchMode {
  OneChart = 1,   // both objects move (the radix's objects at later moments)
  TwoCharts = 2,  // object A stays at its radix position, object B moves
};

inline constexpr int kLoopSearchCycles = 3;   // cycles of a search for the passes of a loop
inline constexpr int kMaxSearchCycles = 9;
inline constexpr double kNextCycleDays = 0.01;  // each cycle starts this much after the last find

struct SearchRequest {
  SearchMode mode = SearchMode::OneChart;
  int objectA = 0, objectB = 0;
  double target = 0;       // degrees: a degree when A = B in one chart, else an angle
  double radixA = 0;       // two charts: the radix position of A
  double from = 0;         // T of the first cycle's start
  double longitude = 0, latitude = 0;  // the place of the search
  bool fixedStep = false;  // scan in steps of 1.4 days (the passes of a retrograde loop)
  int cycles = 3;          // 1..9
  engine::ChartOptions options;    // how the objects are computed
};

struct SearchCycle {
  bool found = false;
  double T = 0;  // the moment found
};

struct SearchResult {
  std::vector<SearchCycle> cycles;  // one per cycle run
  bool stopped = false;    // `stop` asked to end before all cycles ran
  bool abandoned = false;  // the user gave up a solver run (Esc)
  // Whether any of the first three cycles found a moment.
  bool AnyOfFirstThree() const;
};

// Whether the bodies can turn retrograde, so that the user is asked whether to look for the
// passes of a loop.
bool CanFormLoops(SearchMode mode, int objectA, int objectB);
// A degree search: one chart with one object.
inline bool IsDegreeSearch(SearchMode mode, int objectA, int objectB) {
  return mode == SearchMode::OneChart && objectA == objectB;
}
// The target the form proposes: A's degree, or the angle from B to A now, in 0..360.
double ProposedTarget(SearchMode mode, int objectA, int objectB, const engine::ChartSlot& radix, const engine::ChartSlot& second);

// Runs the cycles; `stop` is asked before each cycle (the End key) and may be empty.
SearchResult RunConfigurationSearch(const SearchRequest& request, const std::function<bool()>& stop);

}  // namespace nv::techniques
