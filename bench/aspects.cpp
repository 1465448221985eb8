// The aspect searches of the chart screen on a full chart (31 objects on): the single-chart
// matrix with all 21 kinds and with the default five, the spheric matrix, and the two-chart list.
#include <benchmark/benchmark.h>

#include "chart/aspects.h"
#include "engine/chart_slot.h"
#include "settings/settings.h"
#include "shell/program.h"

namespace {

// Fills slots 1 and 2 alike, because the list benchmark takes both while the matrix ones read slot
// 1. Each benchmark calls it before its loop, so the filling is not timed.
void PutFullCharts() {
  nv::shell::CurrentProgram() = nv::shell::Program{};  // fresh slots, settings and aspect state
  for (int s = 1; s <= 2; ++s)
    for (int o = 0; o < nv::engine::kObjectCount; ++o) {
      nv::shell::CurrentProgram().slots[s].ObjectOn[o] = nv::engine::kOn;
      // From object 10 on the sum passes a full circle (373 + 11 = 384 in slot 1), hence the
      // reduction. The 11.0 * s term sets each object of slot 2 11 degrees ahead of its twin in
      // slot 1.
      nv::shell::CurrentProgram().slots[s].Position[o] = nv::chart::ReduceDegrees(37.3 * o + 11.0 * s);
      // Latitudes are set for the bodies alone, rising by 0.3 from -1.5 at object 0 through zero
      // at object 5.
      if (o < nv::engine::kBodyCount) nv::shell::CurrentProgram().slots[s].EclLatitude[o] = 0.3 * (o - 5);
    }
}

void BM_BuildAspectMatrixAllKinds(benchmark::State& state) {
  PutFullCharts();
  // One matrix serves all passes, so its zeroing stays outside the timing.
  nv::chart::AspectMatrix m{};
  for (auto _ : state) {
    nv::chart::BuildAspectMatrix(nv::shell::CurrentProgram().slots[1], nv::shell::CurrentProgram().orbs, m, nv::chart::kAllAspectKinds);
    benchmark::DoNotOptimize(m);
  }
}
BENCHMARK(BM_BuildAspectMatrixAllKinds);

void BM_BuildAspectMatrixDefaultKinds(benchmark::State& state) {
  PutFullCharts();
  nv::chart::AspectMatrix m{};
  for (auto _ : state) {
    // The chart and orbs are the same as in the all-kinds run; only the aspect set differs, so the
    // two times compare directly.
    nv::chart::BuildAspectMatrix(nv::shell::CurrentProgram().slots[1], nv::shell::CurrentProgram().orbs, m, nv::chart::kDefaultAspectSet);
    benchmark::DoNotOptimize(m);
  }
}
BENCHMARK(BM_BuildAspectMatrixDefaultKinds);

void BM_BuildSphericAspectMatrixAllKinds(benchmark::State& state) {
  PutFullCharts();
  nv::chart::AspectMatrix m{};
  for (auto _ : state) {
    nv::chart::BuildSphericAspectMatrix(nv::shell::CurrentProgram().slots[1], nv::shell::CurrentProgram().orbs, m, nv::chart::kAllAspectKinds);
    benchmark::DoNotOptimize(m);
  }
}
BENCHMARK(BM_BuildSphericAspectMatrixAllKinds);

void BM_BuildAspectListAllKinds(benchmark::State& state) {
  PutFullCharts();
  // The program's own list is handed to every pass and released once after the loop, so that final
  // release is not timed.
  for (auto _ : state) benchmark::DoNotOptimize(nv::chart::BuildAspectList(nv::shell::CurrentProgram().aspectList, nv::shell::CurrentProgram().slots, nv::shell::CurrentProgram().orbs, 1, 2, true, true, true, nv::chart::kAllAspectKinds));
  nv::chart::ReleaseAspectList(nv::shell::CurrentProgram().aspectList);
}
BENCHMARK(BM_BuildAspectListAllKinds);

}  // namespace
