// The cost of the eight planets of one moment (mean elements, perturbations, Kepler and the
// geocentric conversion) beside the Sun alone, measured in the same run.
#include <benchmark/benchmark.h>

#include "engine/calendar.h"
#include "engine/planet_elements.h"
#include "engine/planets.h"
#include "engine/sun.h"

namespace {

const double kT0 = nv::engine::JulianCenturies(1973, 3, 12, 21.723);

void BM_Sun(benchmark::State& state) {
  long n = 0;
  for (auto _ : state) benchmark::DoNotOptimize(nv::engine::ComputeSun(kT0 + static_cast<double>(n++ % 1000) * nv::engine::OneDay));
}
BENCHMARK(BM_Sun);

// Mercury to Pluto, as a chart computes them, each moment a day later.
void BM_EightPlanets(benchmark::State& state) {
  long n = 0;
  for (auto _ : state) {
    const double T = kT0 + static_cast<double>(n++ % 1000) * nv::engine::OneDay;
    nv::engine::PlanetMoment moment = nv::engine::PrepareMoment(T);
    for (int body : {0, 1, 3, 4, 5, 6, 7, 8}) {
      const nv::engine::PlanetPosition p = nv::engine::ComputePlanet(body, moment);
      moment.elements[static_cast<std::size_t>(body)] = p.elements;
      benchmark::DoNotOptimize(p);
    }
  }
}
BENCHMARK(BM_EightPlanets);

// The mean elements alone, and each planet with them (Saturn has the longest series).
void BM_MeanElements(benchmark::State& state) {
  long n = 0;
  for (auto _ : state) benchmark::DoNotOptimize(nv::engine::ComputeMeanElements(kT0 + static_cast<double>(n++ % 1000) * nv::engine::OneDay));
}
BENCHMARK(BM_MeanElements);

void BM_Planet(benchmark::State& state) {
  const int body = static_cast<int>(state.range(0));
  nv::engine::PlanetMoment moment{kT0, {}, nv::engine::ComputeSun(kT0), {}};  // the Sun is not part of the figure
  long n = 0;
  for (auto _ : state) {
    moment.T = kT0 + static_cast<double>(n++ % 1000) * nv::engine::OneDay;
    moment.elements = nv::engine::ComputeMeanElements(moment.T);
    benchmark::DoNotOptimize(nv::engine::ComputePlanet(body, moment));
  }
}
BENCHMARK(BM_Planet)->ArgName("body")->Arg(0)->Arg(1)->Arg(3)->Arg(4)->Arg(5)->Arg(6)->Arg(7)->Arg(8);

}  // namespace
