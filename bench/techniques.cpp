// The research tools at the size a screen asks for: an aspect-dynamics page of 21 charts, one
// cycle of the configuration search (the Moon reaching a degree, Sun–Mars forming an angle),
// the planetary hours of a day and the lunar days of a lunation.
#include <benchmark/benchmark.h>

#include "engine/calendar.h"
#include "engine/chart_objects.h"
#include "engine/chart_slot.h"
#include "engine/solver_progress.h"
#include "shell/program.h"
#include "techniques/aspect_dynamics.h"
#include "techniques/configuration_search.h"
#include "techniques/lunar_days.h"
#include "techniques/planetary_hours.h"

namespace {

const double kT0 = nv::engine::JulianCenturies(1973, 3, 12, 21.723);
constexpr double kLon = 37.58, kLat = 55.75;
const nv::engine::ChartOptions kOptions{};  // the settings of a fresh start

void Radix() {
  nv::shell::CurrentProgram().slots = nv::engine::ChartSlotTable{};
  nv::engine::ResetSolverProgress();  // no progress windows
  nv::engine::ChartSlot& r = nv::shell::CurrentProgram().slots[1];
  r.EpochT = kT0;
  r.Latitude = kLat;
  r.Longitude = kLon;
  r.ObjectOn.fill(nv::engine::kOn);
  nv::engine::ClearPositions(r);
  nv::engine::ComputeChartObjects(r, kOptions);
  nv::shell::CurrentProgram().slots[2] = r;
}

// A page of the dynamics: arg 0 one chart (Sun–Moon), 1 two charts (radix Venus, moving
// Midheaven, which needs the Ascendant and the houses).
void BM_DynamicsPage(benchmark::State& state) {
  Radix();
  const nv::techniques::DynamicsPair pair =
      state.range(0) == 0 ? nv::techniques::DynamicsPair{1, 1, nv::engine::Sun, nv::engine::Moon} : nv::techniques::DynamicsPair{1, 2, nv::engine::Venus, nv::engine::Zenith};
  long n = 0;
  for (auto _ : state) {
    const nv::engine::ChartSlot moving = nv::techniques::DynamicsChart(pair, nv::shell::CurrentProgram().slots[pair.slotB]);
    benchmark::DoNotOptimize(nv::techniques::ComputeDynamicsPage(pair, nv::shell::CurrentProgram().slots[pair.slotA], moving,
                                                                 kT0 + static_cast<double>(n++ % 100) * nv::engine::OneDay,
                                                                 nv::engine::OneDay, kOptions));
  }
}
BENCHMARK(BM_DynamicsPage)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// One cycle of the search: arg 0 the Moon reaching a degree, 1 Sun–Mars forming 90°.
void BM_SearchCycle(benchmark::State& state) {
  Radix();
  nv::techniques::SearchRequest q;
  q.objectA = state.range(0) == 0 ? nv::engine::Moon : nv::engine::Sun;
  q.objectB = state.range(0) == 0 ? nv::engine::Moon : nv::engine::Mars;
  q.longitude = kLon;
  q.latitude = kLat;
  q.cycles = 1;
  long n = 0;
  for (auto _ : state) {
    q.from = kT0 + static_cast<double>(n % 50) * 3 * nv::engine::OneDay;
    q.target = static_cast<double>((n++ * 37) % 360);
    benchmark::DoNotOptimize(nv::techniques::RunConfigurationSearch(q, {}));
  }
}
BENCHMARK(BM_SearchCycle)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_PlanetaryHoursOfADay(benchmark::State& state) {
  Radix();
  long n = 0;
  for (auto _ : state)
    benchmark::DoNotOptimize(nv::techniques::ComputePlanetaryHours(kT0 + static_cast<double>(n++ % 365) * nv::engine::OneDay, kLat, kLon, kOptions));
}
BENCHMARK(BM_PlanetaryHoursOfADay)->Unit(benchmark::kMicrosecond);

void BM_LunarDaysOfALunation(benchmark::State& state) {
  Radix();
  long n = 0;
  for (auto _ : state)
    benchmark::DoNotOptimize(nv::techniques::ComputeLunarDays(kT0 + static_cast<double>(n++ % 365) * nv::engine::OneDay, kLat, kLon, kOptions));
}
BENCHMARK(BM_LunarDaysOfALunation)->Unit(benchmark::kMicrosecond);

}  // namespace
