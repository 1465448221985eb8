// A whole chart (all 31 objects) with the bodies from the precise ephemeris module beside the
// same chart by the theory, in the same run. Without the module the precise figure is skipped.
#include <benchmark/benchmark.h>

#include "engine/calendar.h"
#include "engine/chart_objects.h"
#include "engine/chart_slot.h"
#include "precise/precise_module.h"

namespace {

nv::engine::ChartOptions OptionsFor(nv::engine::EphemerisSource source, bool parallax) {
  nv::engine::ChartOptions o;
  o.nodePlanet = nv::engine::Jupiter;
  o.parallax = parallax;
  o.source = source;
  o.precise = source == nv::engine::EphemerisSource::Precise ? nv::plat::PreciseEphemerisOnce().ephemeris : nullptr;
  return o;
}

// Each pass from a cleared slot, the moment moved by a minute per pass; arg 1: topocentric.
void RunChart(benchmark::State& state, nv::engine::EphemerisSource source) {
  const nv::engine::ChartOptions options = OptionsFor(source, state.range(0) != 0);
  if (source == nv::engine::EphemerisSource::Precise && !options.precise) {
    state.SkipWithError(nv::plat::PreciseEphemerisOnce().error.c_str());
    return;
  }
  nv::engine::ChartSlot s;
  s.Latitude = 55.75;
  s.Longitude = 37.58;
  s.ObjectOn.fill(nv::engine::kOn);
  const double T0 = nv::engine::JulianCenturies(1973, 3, 12, 21.723);
  long n = 0;
  for (auto _ : state) {
    s.EpochT = T0 + static_cast<double>(n++ % 1440) * nv::engine::OneMinute;
    nv::engine::ClearPositions(s);
    nv::engine::ComputeChartObjects(s, options);
    benchmark::DoNotOptimize(s.Position.data());
  }
}

void BM_PreciseChart(benchmark::State& state) { RunChart(state, nv::engine::EphemerisSource::Precise); }
void BM_TheoryChart(benchmark::State& state) { RunChart(state, nv::engine::EphemerisSource::Theory); }
BENCHMARK(BM_PreciseChart)->Arg(0)->Arg(1)->ArgName("topocentric");
BENCHMARK(BM_TheoryChart)->Arg(0)->Arg(1)->ArgName("topocentric");

}  // namespace
