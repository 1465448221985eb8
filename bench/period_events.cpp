// A year of transits of the Sun to Pluto to the 31 radix objects with the shipped aspect set and
// Orb.dat: the whole list, and as peers the sampling of the ten bodies alone and the plain
// hourly stepping of every pair that the tests count the hits with.
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "chart/aspects_catalogue.h"
#include "chart/orb_table.h"
#include "engine/calendar.h"
#include "engine/chart_objects.h"
#include "engine/object_at.h"
#include "engine/solver_arcs.h"
#include "techniques/period_events.h"
#include "techniques/sampled_track.h"
#include "techniques/unfolding.h"

using nv::engine::ChartAt, nv::engine::ChartOptions, nv::engine::ChartSlot, nv::engine::GeoPlace,
      nv::engine::JulianCenturies, nv::engine::Mars, nv::engine::Moon,
      nv::engine::ObjectLongitudeAt, nv::engine::OneDay, nv::engine::Pluto, nv::engine::Saturn,
      nv::engine::SignedArc, nv::engine::Sun, nv::engine::kObjectCount, nv::engine::kOn;

using nv::chart::AspectKindOf, nv::chart::InAspectSet, nv::chart::OrbTable,
      nv::chart::SetOrbTableFromBytes, nv::chart::kAspectKinds, nv::chart::kDefaultAspectSet;

namespace {

using namespace nv;

const GeoPlace kMoscow{55.75, 37.6};

struct Year {
  ChartSlot radix;
  techniques::EventRequest request;
  OrbTable orbs;
  ChartOptions options;
};

const Year& TheYear() {
  static const Year y = [] {
    Year v;
    v.options.nodePlanet = Saturn;  // so that object 30 has a place too
    std::array<std::uint8_t, kObjectCount> all{};
    all.fill(kOn);
    v.radix = ChartAt(JulianCenturies(1975, 3, 21, 6.5), kMoscow, all, v.options);
    v.request.kind = techniques::KindTransit;
    v.request.from = JulianCenturies(2026, 1, 1, 0);
    v.request.to = JulianCenturies(2027, 1, 1, 0);
    v.request.place = kMoscow;
    for (int o = Sun; o <= Pluto; ++o) v.request.moving[static_cast<std::size_t>(o)] = kOn;
    v.request.aspectSet = kDefaultAspectSet;
    std::ifstream in(std::string(NV_SOURCE_DIR) + "/data/Orb.dat", std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    SetOrbTableFromBytes(v.orbs, bytes);
    return v;
  }();
  return y;
}

void BM_YearOfTransitsToTheRadix(benchmark::State& state) {
  const Year& y = TheYear();
  std::size_t events = 0;
  for (auto _ : state) {
    const techniques::EventList list = techniques::ListPeriodEvents(y.radix, y.request, y.orbs, y.options);
    events = list.events.size();
    benchmark::DoNotOptimize(list.events.data());
  }
  state.counters["events"] = static_cast<double>(events);
}
BENCHMARK(BM_YearOfTransitsToTheRadix)->Unit(benchmark::kMillisecond);

// The samples of the ten bodies over the year: what the list costs before any crossing.
void BM_SamplingTheTenBodies(benchmark::State& state) {
  const Year& y = TheYear();
  for (auto _ : state) {
    for (int o = Sun; o <= Pluto; ++o) {
      const double step = (o == Moon ? 0.25 : o <= Mars ? 1.0 : 2.0) * OneDay;
      const techniques::SampledTrack t = techniques::SampleTrack(
          y.request.from, y.request.to, step, [&](double T) { return ObjectLongitudeAt(T, kMoscow, o, y.options); });
      benchmark::DoNotOptimize(t.values.data());
    }
  }
}
BENCHMARK(BM_SamplingTheTenBodies)->Unit(benchmark::kMillisecond);

// The hourly stepping of the tests' independent count (the exact hits only, no refinement).
void BM_HourlySteppingOfTheSameYear(benchmark::State& state) {
  const Year& y = TheYear();
  for (auto _ : state) {
    long hits = 0;
    for (int m = Sun; m <= Pluto; ++m) {
      std::vector<double> lambda;
      for (double T = y.request.from; T <= y.request.to; T += OneDay / 24)
        lambda.push_back(ObjectLongitudeAt(T, kMoscow, m, y.options));
      for (int r = 0; r < kObjectCount; ++r)
        for (int s = 1; s <= kAspectKinds; ++s) {
          if (!InAspectSet(kDefaultAspectSet, s)) continue;
          const double c = y.radix.Position[static_cast<std::size_t>(r)] + AspectKindOf(s).Angle;
          for (std::size_t k = 1; k < lambda.size(); ++k)
            hits += (SignedArc(c, lambda[k - 1]) < 0) != (SignedArc(c, lambda[k]) < 0);
        }
    }
    benchmark::DoNotOptimize(hits);
  }
}
BENCHMARK(BM_HourlySteppingOfTheSameYear)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
