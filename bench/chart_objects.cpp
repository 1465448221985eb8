// The cost of one full chart (all 31 objects) beside the Sun alone and the houses alone, so
// that the figures can be read as ratios measured in the same run.
#include <benchmark/benchmark.h>

#include "engine/calendar.h"
#include "engine/chart_objects.h"
#include "engine/chart_slot.h"
#include "engine/houses.h"
#include "engine/moon.h"
#include "engine/sun.h"
#include "shell/program.h"

namespace {

nv::engine::ChartOptions OptionsFor(int houseSystem) {
  nv::engine::ChartOptions o;
  o.houses.system = houseSystem;
  o.nodePlanet = nv::engine::Jupiter;
  return o;
}

void PrepareSlot() {
  nv::engine::ChartSlot& s = nv::shell::CurrentProgram().slots[1];
  SetCalendar(s, {1973, 3, 12, 21.723});
  s.Latitude = 55.75;
  s.Longitude = 37.58;
  s.ObjectOn.fill(nv::engine::kOn);
}

// All 31 objects, each time from a cleared slot (a moment moved by a minute per pass).
void BM_ComputeChartObjects(benchmark::State& state) {
  PrepareSlot();
  const nv::engine::ChartOptions options = OptionsFor(static_cast<int>(state.range(0)));
  nv::engine::ChartSlot& s = nv::shell::CurrentProgram().slots[1];
  const double T0 = s.EpochT;
  long n = 0;
  for (auto _ : state) {
    s.EpochT = T0 + static_cast<double>(n++ % 1440) * nv::engine::OneMinute;
    nv::engine::ClearPositions(nv::shell::CurrentProgram().slots[1]);
    nv::engine::ComputeChartObjects(s, options);
    benchmark::DoNotOptimize(s.Position.data());
  }
}
BENCHMARK(BM_ComputeChartObjects)->Arg(0)->Arg(1)->ArgName("house_system");

// The same chart without the planets 2..9 and the points that need them: the share of the
// Sun, the Moon group, the tables, Proserpina, the houses and Fortune.
void BM_ChartWithoutPlanets(benchmark::State& state) {
  PrepareSlot();
  const nv::engine::ChartOptions options = OptionsFor(0);
  nv::engine::ChartSlot& s = nv::shell::CurrentProgram().slots[1];
  for (int i = nv::engine::Mercury; i <= nv::engine::Pluto; ++i) s.ObjectOn[static_cast<std::size_t>(i)] = 0;
  s.ObjectOn[nv::engine::SaturnPoint] = s.ObjectOn[nv::engine::PlanetNode] = 0;
  const double T0 = s.EpochT;
  long n = 0;
  for (auto _ : state) {
    s.EpochT = T0 + static_cast<double>(n++ % 1440) * nv::engine::OneMinute;
    nv::engine::ClearPositions(nv::shell::CurrentProgram().slots[1]);
    nv::engine::ComputeChartObjects(s, options);
    benchmark::DoNotOptimize(s.Position.data());
  }
}
BENCHMARK(BM_ChartWithoutPlanets);

void BM_ComputeSun(benchmark::State& state) {
  double T = 0.7319;
  for (auto _ : state) {
    T += nv::engine::OneMinute;
    benchmark::DoNotOptimize(nv::engine::ComputeSun(T));
  }
}
BENCHMARK(BM_ComputeSun);

void BM_ComputeMoon(benchmark::State& state) {
  double T = 0.7319;
  for (auto _ : state) {
    T += nv::engine::OneMinute;
    benchmark::DoNotOptimize(nv::engine::ComputeMoon(T));
  }
}
BENCHMARK(BM_ComputeMoon);

void BM_ComputeHouseCusps(benchmark::State& state) {
  const nv::engine::HouseOptions houses{static_cast<int>(state.range(0)), false};
  double hours = 0;
  for (auto _ : state) {
    hours = hours > 23 ? 0 : hours + 0.01;
    benchmark::DoNotOptimize(nv::engine::ComputeHouseCusps(0.7319, hours, nv::engine::GeoPlace{55.75, 37.58}, 352.0, houses));
  }
}
BENCHMARK(BM_ComputeHouseCusps)->Arg(0)->Arg(1)->ArgName("house_system");

}  // namespace
