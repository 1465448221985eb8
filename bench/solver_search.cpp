// The cost of the time solver's searches beside one evaluation of the body searched, so that
// a search reads as a number of evaluations: the Moon reaching a degree (FindConfigurationTime)
// and the Ascendant reaching a degree (SolveCuspTime).
#include <benchmark/benchmark.h>

#include "engine/angles.h"
#include "engine/calendar.h"
#include "engine/chart_slot.h"
#include "engine/houses.h"
#include "engine/object_at.h"
#include "engine/settings.h"
#include "engine/solver.h"
#include "engine/solver_cusps.h"
#include "engine/solver_progress.h"

namespace {

const double kT0 = nv::JulianCenturies(1973, 3, 12, 21.723);
constexpr double kLon = 37.58, kLat = 55.75;

void Quiet() {
  nv::ResetSettings();
  nv::ResetSolverProgress();  // no progress windows
}

// One evaluation of the Moon in the scratch slot: the unit of a search's cost.
void BM_MoonEvaluation(benchmark::State& state) {
  Quiet();
  long n = 0;
  for (auto _ : state) benchmark::DoNotOptimize(nv::ObjectLongitudeAt(kT0 + static_cast<double>(n++ % 1000) * nv::OneMinute, 0, 0, nv::Moon));
}
BENCHMARK(BM_MoonEvaluation);

// The Moon reaching a degree 0..359° ahead of it: up to 36 scan steps and the refinement.
void BM_MoonDegreeSearch(benchmark::State& state) {
  Quiet();
  const double start = nv::ObjectLongitudeAt(kT0, 0, 0, nv::Moon);
  long n = 0;
  for (auto _ : state) {
    const double target = nv::ReduceModulo(start + 7.3 * static_cast<double>(n++ % 49), 360);
    double result = 0;
    bool found = nv::FindConfigurationTime(target, kT0, 0, 0, nv::Moon, nv::Moon, result, false);
    benchmark::DoNotOptimize(found);
    benchmark::DoNotOptimize(result);
  }
}
BENCHMARK(BM_MoonDegreeSearch);

// One cusp evaluation: the unit of SolveCuspTime.
void BM_CuspEvaluation(benchmark::State& state) {
  Quiet();
  long n = 0;
  for (auto _ : state) benchmark::DoNotOptimize(nv::HouseCuspAt(1, kT0 + static_cast<double>(n++ % 1000) * nv::OneMinute, kLon, kLat, 1));
}
BENCHMARK(BM_CuspEvaluation);

// The Ascendant reaching a degree up to 90° away (topocentric houses, as by default).
void BM_SolveCuspTime(benchmark::State& state) {
  Quiet();
  const double start = nv::HouseCuspAt(1, kT0, kLon, kLat, 1);
  long n = 0;
  for (auto _ : state) {
    const double target = nv::ReduceModulo(start + 3.7 * static_cast<double>(n++ % 25), 360);
    double result = 0;
    bool found = nv::SolveCuspTime(kT0, target, kLon, kLat, 1, result);
    benchmark::DoNotOptimize(found);
    benchmark::DoNotOptimize(result);
  }
}
BENCHMARK(BM_SolveCuspTime);

}  // namespace
