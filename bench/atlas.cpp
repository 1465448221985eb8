// The atlas: loading the world's towns, the towns nearest to coordinates, and the pick list's answer to each typed letter of a
// name, letter by letter ("Н", "Но", ... "Новосибирск"), over the whole atlas.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "shell/atlas.h"

namespace {

const std::filesystem::path kShipped = std::filesystem::path(NV_SOURCE_DIR) / "data" / "atlas.tsv";
const std::filesystem::path kFormer = std::filesystem::path(NV_SOURCE_DIR) / "data" / "former_names.tsv";

// The atlas as the program opens it: the towns and their former names.
void BM_AtlasLoad(benchmark::State& state) {
  for (auto _ : state) {
    auto loaded = nv::shell::Atlas::Load(kShipped, std::nullopt, kFormer);
    benchmark::DoNotOptimize(loaded.atlas.size());
  }
}
BENCHMARK(BM_AtlasLoad)->Unit(benchmark::kMillisecond);

// The zone of typed coordinates: every town's distance.
void BM_AtlasNearestTowns(benchmark::State& state) {
  static const auto loaded = nv::shell::Atlas::Load(kShipped, std::nullopt, kFormer);
  for (auto _ : state) benchmark::DoNotOptimize(loaded.atlas.Near(60.8333, 28.5, 100).size());
}
BENCHMARK(BM_AtlasNearestTowns)->Unit(benchmark::kMicrosecond);

// One typed letter: the list narrowed to the first 200 places.
void BM_AtlasTypedLetter(benchmark::State& state, std::string typed) {
  static const auto loaded = nv::shell::Atlas::Load(kShipped, std::nullopt, kFormer);
  for (auto _ : state) benchmark::DoNotOptimize(loaded.atlas.Match(typed, 200).size());
}
BENCHMARK_CAPTURE(BM_AtlasTypedLetter, one_letter, std::string("Н"))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_AtlasTypedLetter, five_letters, std::string("Новос"))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_AtlasTypedLetter, latin, std::string("novos"))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_AtlasTypedLetter, transliterated, std::string("Nizhniy Nov"))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_AtlasTypedLetter, no_match, std::string("Qqqxz"))->Unit(benchmark::kMicrosecond);

}  // namespace
