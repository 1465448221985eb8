// Drawing a whole chart wheel (ring, sign glyphs with element fills, 31 objects, the aspect
// lines of the matrix) on the EGA framebuffer, against the ring alone as a peer.
#include <benchmark/benchmark.h>

#include <cmath>

#include "chart/aspects.h"
#include "shell/chart_screen/chart_screen.h"
#include "graphics/glyph_files.h"
#include "graphics/wheel_drawing.h"
#include "graphics/wheel_geometry.h"
#include "platform/graph/framebuffer.h"
#include "platform/graph/graph.h"
#include "settings/settings.h"
#include "shell/program_bridge.h"

using nv::engine::ChartSlot, nv::engine::ChartSlots, nv::engine::kObjectCount;

using nv::gfx::DrawChartObjects, nv::gfx::DrawMatrixAspectLines, nv::gfx::DrawSignGlyphs,
      nv::gfx::DrawZodiacRing, nv::gfx::LoadGlyphs, nv::gfx::TheWheelParams,
      nv::gfx::TryInitGraphics, nv::gfx::WheelParams;

using nv::chart::BuildAspectMatrix, nv::chart::ComputeRotation, nv::chart::ResetAspectState,
      nv::chart::TheAspectMatrix, nv::chart::TheOrbTable;

namespace {

using namespace nv;
namespace gr = plat::gr;

void SetUpChart() {
  static bool done = false;
  if (done) return;
  done = true;
  TryInitGraphics(TheSettings().VgaScreen);
  LoadGlyphs(TheSettings().TableDir);
  ResetAspectState();
  TheSettings().AspectSet = 0x3FFFFE;  // all 21 kinds: many lines
  ChartSlot& s = ChartSlots()[1];
  s.Tag = 1;
  s.ObjectOn.fill(1);
  for (int i = 0; i < kObjectCount; ++i) s.Position[static_cast<std::size_t>(i)] = std::fmod(37.7 * i + 5.0, 360.0);
}

void BM_FullChartWheel(benchmark::State& state) {
  SetUpChart();
  const WheelParams& p = TheWheelParams();
  int lines = 0;
  for (auto _ : state) {
    gr::ClearDevice();
    const double rotation = ComputeRotation(ChartSlots()[1], TheSettings().OrientOnAsc);
    DrawZodiacRing(rotation, p);
    DrawSignGlyphs(rotation, p, true);
    gr::SetWriteMode(gr::OrPut);
    DrawChartObjects(&ChartSlots()[1], nullptr, rotation, p, 3.0);
    BuildAspectMatrix(ChartSlots()[1], TheOrbTable(), TheAspectMatrix(), TheSettings().AspectSet);
    DrawMatrixAspectLines(ChartSlots()[1], rotation, TheAspectMatrix(), gr::OrPut, TheSettings().AspectColourScheme == 1);
    benchmark::DoNotOptimize(plat::Graphics().pixels.data());
  }
  for (int q = 0; q < kObjectCount; ++q)
    for (int r = q + 1; r < kObjectCount; ++r) lines += TheAspectMatrix()[q][r] > 1;
  state.counters["aspect_lines"] = lines;
}
BENCHMARK(BM_FullChartWheel)->Unit(benchmark::kMillisecond);

void BM_ZodiacRingOnly(benchmark::State& state) {
  SetUpChart();
  for (auto _ : state) {
    gr::ClearDevice();
    DrawZodiacRing(180, TheWheelParams());
    benchmark::DoNotOptimize(plat::Graphics().pixels.data());
  }
}
BENCHMARK(BM_ZodiacRingOnly)->Unit(benchmark::kMillisecond);

}  // namespace
