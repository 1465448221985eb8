// The cost of one planet's perturbation series for a moment, alone (its arguments' sines and
// cosines, the tables of multiples and the sums), with and without the sines and cosines that
// the planets of one moment share.
#include <benchmark/benchmark.h>

#include "engine/angle_multiples.h"
#include "engine/calendar.h"
#include "engine/planet_elements.h"
#include "engine/planet_perturbations.h"

namespace {

const double kT0 = nv::engine::JulianCenturies(1973, 3, 12, 21.723);

// Body 0..8 at a moment a day later each pass, nothing kept from one pass to the next.
void BM_PlanetPerturbations(benchmark::State& state) {
  const int body = static_cast<int>(state.range(0));
  long n = 0;
  for (auto _ : state) {
    const double T = kT0 + static_cast<double>(n++ % 1000) * nv::engine::OneDay;
    const nv::engine::ElementSet el = nv::engine::ComputeMeanElements(T);
    benchmark::DoNotOptimize(nv::engine::PlanetPerturbations(T, body, el));
  }
}
BENCHMARK(BM_PlanetPerturbations)->ArgName("body")->Arg(0)->Arg(1)->Arg(3)->Arg(4)->Arg(5)->Arg(6)->Arg(7);

// The seven perturbed planets of one moment through one memo, as a chart computes them.
void BM_MomentPerturbations(benchmark::State& state) {
  long n = 0;
  for (auto _ : state) {
    const double T = kT0 + static_cast<double>(n++ % 1000) * nv::engine::OneDay;
    const nv::engine::ElementSet el = nv::engine::ComputeMeanElements(T);
    nv::engine::AngleTrigMemo memo;
    for (int body : {0, 1, 3, 4, 5, 6, 7}) benchmark::DoNotOptimize(nv::engine::PlanetPerturbations(T, body, el, &memo));
  }
}
BENCHMARK(BM_MomentPerturbations);

// The mean elements alone, the part of the figures above that is not the series.
void BM_MeanElementsOfAMoment(benchmark::State& state) {
  long n = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(nv::engine::ComputeMeanElements(kT0 + static_cast<double>(n++ % 1000) * nv::engine::OneDay));
  }
}
BENCHMARK(BM_MeanElementsOfAMoment);

}  // namespace
