// Charts of the Sun, the Moon and the planets at moments a fixed step apart, with the bodies
// from the fitted theory (the fits built as the moments reach new spans, so their cost is in
// the figure) beside the same charts computed directly. The argument is the step in minutes.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>

#include "engine/calendar.h"
#include "engine/chart_objects.h"
#include "engine/chart_slot.h"
#include "engine/theory_fits.h"

namespace {

using nv::engine::ChartDetail, nv::engine::ChartOptions, nv::engine::ComputeChartAt, nv::engine::OneMinute;

const double kT0 = nv::engine::JulianCenturies(2000, 1, 1, 0);

std::array<std::uint8_t, nv::engine::kObjectCount> TenBodies() {
  std::array<std::uint8_t, nv::engine::kObjectCount> on{};
  for (int i = nv::engine::Sun; i <= nv::engine::Pluto; ++i) on[static_cast<std::size_t>(i)] = 1;
  return on;
}

void Charts(benchmark::State& state, bool fitted) {
  const double stepMinutes = static_cast<double>(state.range(0)) / 10;
  nv::engine::TheoryFitCache cache(1440 / stepMinutes);
  nv::engine::TheoryFits fits(cache);
  ChartOptions options;
  options.detail = ChartDetail::LongitudesOnly;  // what the ephemeris rows compute
  if (fitted) options.fits = &fits;
  const auto on = TenBodies();
  long n = 0;
  for (auto _ : state)
    benchmark::DoNotOptimize(ComputeChartAt(kT0 + static_cast<double>(n++) * stepMinutes * OneMinute, {55.75, 37.6}, on, options));
}

void BM_ChartsDirect(benchmark::State& state) { Charts(state, false); }
void BM_ChartsFitted(benchmark::State& state) { Charts(state, true); }
// Steps of a day, six hours, an hour and a tenth of an hour (in tenths of a minute).
BENCHMARK(BM_ChartsDirect)->Arg(14400)->Arg(3600)->Arg(600)->Arg(60);
BENCHMARK(BM_ChartsFitted)->Arg(14400)->Arg(3600)->Arg(600)->Arg(60);

}  // namespace
