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
#include "shell/program.h"

using nv::engine::ChartSlot, nv::engine::kObjectCount;

using nv::gfx::DrawChartObjects, nv::gfx::DrawMatrixAspectLines, nv::gfx::DrawSignGlyphs,
      nv::gfx::DrawZodiacRing, nv::gfx::LoadGlyphs, nv::gfx::TheWheelParams,
      nv::gfx::TryInitGraphics, nv::gfx::WheelParams;

using nv::chart::BuildAspectMatrix, nv::shell::ComputeRotation;

namespace {

using namespace nv;
namespace gr = plat::gr;

// The program the benchmarks work on.
shell::Program& Bench() {
  // Built on the first call and shared by both benchmarks, apart from the program that
  // CurrentProgram() returns.
  static shell::Program program;
  return program;
}

void SetUpChart() {
  // The library may call a benchmark function several times while it settles the number of passes;
  // the flag keeps graphics, glyphs and chart from being set up again.
  static bool done = false;
  if (done) return;
  done = true;
  TryInitGraphics(Bench().settings.VgaScreen);
  LoadGlyphs(Bench().settings.TableDir);
  // Bits 1 to 21 are set and bit 0 is clear, since aspect kinds are numbered from 1.
  Bench().settings.AspectSet = 0x3FFFFE;  // all 21 kinds: many lines
  ChartSlot& s = Bench().slots[1];
  s.Tag = 1;
  s.ObjectOn.fill(1);
  // Objects 37.7 degrees apart, wrapped at 360: object 10 comes to 382 and lands at 22.
  for (int i = 0; i < kObjectCount; ++i) s.Position[static_cast<std::size_t>(i)] = std::fmod(37.7 * i + 5.0, 360.0);
}

void BM_FullChartWheel(benchmark::State& state) {
  SetUpChart();
  const WheelParams& p = TheWheelParams();
  int lines = 0;
  for (auto _ : state) {
    // The objects and aspect lines are ored into the picture, so without clearing, each pass would
    // draw over the last one.
    gr::ClearDevice();
    const double rotation = ComputeRotation(Bench().slots[1], Bench().settings.OrientOnAsc);
    DrawZodiacRing(rotation, p);
    DrawSignGlyphs(rotation, p, true);
    gr::SetWriteMode(gr::OrPut);
    DrawChartObjects(&Bench().slots[1], nullptr, rotation, p, 3.0);
    // The matrix must be built before the lines are drawn from it. Doing so inside the loop makes
    // the aspect search part of the measured cost.
    BuildAspectMatrix(Bench().slots[1], Bench().orbs, Bench().aspectMatrix, Bench().settings.AspectSet);
    DrawMatrixAspectLines(Bench().slots[1], rotation, Bench().aspectMatrix, gr::OrPut, Bench().settings.AspectColourScheme == 1);
    benchmark::DoNotOptimize(plat::Graphics().pixels.data());
  }
  // Counted once after the timing, from the matrix of the last pass. Starting r at q + 1 takes
  // each pair once, 465 pairs for 31 objects, and only entries above 1 count.
  for (int q = 0; q < kObjectCount; ++q)
    for (int r = q + 1; r < kObjectCount; ++r) lines += Bench().aspectMatrix[q][r] > 1;
  state.counters["aspect_lines"] = lines;
}
BENCHMARK(BM_FullChartWheel)->Unit(benchmark::kMillisecond);

// Clearing and the ring are also in the full wheel's pass, so the difference between the two times
// is roughly the cost of glyphs, objects and aspects.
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
