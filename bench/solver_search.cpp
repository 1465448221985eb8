// The cost of the time solver's searches beside one evaluation of the body searched, so that
// a search reads as a number of evaluations: the Moon reaching a degree (FindConfigurationTime)
// and the Ascendant reaching a degree (SolveCuspTime).
#include <benchmark/benchmark.h>

#include "engine/angles.h"
#include "engine/calendar.h"
#include "engine/chart_slot.h"
#include "engine/houses.h"
#include "engine/object_at.h"
#include "engine/solver.h"
#include "engine/solver_cusps.h"
#include "engine/solver_progress.h"

namespace {

const double kT0 = nv::engine::JulianCenturies(1973, 3, 12, 21.723);
constexpr nv::engine::GeoPlace kMoscow{55.75, 37.58};
const nv::engine::ChartOptions kOptions;  // as a fresh start has them
const nv::engine::HouseOptions kHouses;

void Quiet() { nv::engine::ResetSolverProgress(); }  // no progress windows

// One evaluation of the Moon in a chart of its own: the unit of a search's cost.
void BM_MoonEvaluation(benchmark::State& state) {
  Quiet();
  long n = 0;
  for (auto _ : state)
    benchmark::DoNotOptimize(
        nv::engine::ObjectLongitudeAt(kT0 + static_cast<double>(n++ % 1000) * nv::engine::OneMinute, nv::engine::GeoPlace{}, nv::engine::Moon, kOptions));
}
BENCHMARK(BM_MoonEvaluation);

// The Moon reaching a degree 0..359° ahead of it: up to 36 scan steps and the refinement.
void BM_MoonDegreeSearch(benchmark::State& state) {
  Quiet();
  const double start = nv::engine::ObjectLongitudeAt(kT0, nv::engine::GeoPlace{}, nv::engine::Moon, kOptions);
  long n = 0;
  for (auto _ : state) {
    const double target = nv::engine::ReduceModulo(start + 7.3 * static_cast<double>(n++ % 49), 360);
    benchmark::DoNotOptimize(nv::engine::FindConfigurationTime(target, kT0, nv::engine::GeoPlace{}, nv::engine::Moon, nv::engine::Moon, false, kOptions));
  }
}
BENCHMARK(BM_MoonDegreeSearch);

// One cusp evaluation: the unit of SolveCuspTime.
void BM_CuspEvaluation(benchmark::State& state) {
  Quiet();
  long n = 0;
  for (auto _ : state)
    benchmark::DoNotOptimize(nv::engine::HouseCuspAt(kT0 + static_cast<double>(n++ % 1000) * nv::engine::OneMinute, kMoscow, 1, kHouses));
}
BENCHMARK(BM_CuspEvaluation);

// The Ascendant reaching a degree up to 90° away (topocentric houses, as by default).
void BM_SolveCuspTime(benchmark::State& state) {
  Quiet();
  const double start = nv::engine::HouseCuspAt(kT0, kMoscow, 1, kHouses);
  long n = 0;
  for (auto _ : state) {
    const double target = nv::engine::ReduceModulo(start + 3.7 * static_cast<double>(n++ % 25), 360);
    benchmark::DoNotOptimize(nv::engine::SolveCuspTime(kT0, target, kMoscow, 1, kHouses));
  }
}
BENCHMARK(BM_SolveCuspTime);

}  // namespace
