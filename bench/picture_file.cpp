// Writing the chart screen's picture as a file: drawing it off the screen with its shapes kept,
// and rendering those as PNG (640 and 1280 wide), SVG and PDF; the file sizes as counters.
#include <benchmark/benchmark.h>

#include <cmath>

#include "chart/aspects.h"
#include "shell/chart_screen/chart_picture_file.h"
#include "shell/chart_screen/chart_screen.h"
#include "graphics/glyph_files.h"
#include "graphics/wheel_geometry.h"
#include "platform/graph/graph_capture.h"
#include "platform/graph/picture_file.h"
#include "settings/settings.h"
#include "shell/program.h"

using nv::engine::ChartSlot, nv::engine::kObjectCount;

using nv::gfx::LoadGlyphs, nv::gfx::TryInitGraphics;

using nv::chart::ChartScreenSettingsOf, nv::shell::RecordChartPicture;

namespace {

using namespace nv;

// The program the benchmarks work on.
shell::Program& Bench() {
  static shell::Program program;
  return program;
}

// A chart of every object with every aspect kind searched (many lines), as the screen draws it.
const plat::VectorPicture& Picture() {
  static const plat::VectorPicture picture = [] {
    TryInitGraphics(Bench().settings.VgaScreen);
    LoadGlyphs(Bench().settings.TableDir);
    Bench().settings.AspectSet = 0x3FFFFE;
    ChartSlot& s = Bench().slots[1];
    s.Tag = 1;
    s.Name = "Bench";
    s.Latitude = 55.75;
    s.Longitude = 37.6;
    s.ObjectOn.fill(1);
    for (int i = 0; i < kObjectCount; ++i) s.Position[static_cast<std::size_t>(i)] = std::fmod(37.7 * i + 5.0, 360.0);
    plat::gr::PictureCapture capture(Bench().settings.VgaScreen);
    return RecordChartPicture(capture, Bench(), 1, true, ChartScreenSettingsOf(Bench().settings, Bench().orbs));
  }();
  return picture;
}

void BM_RecordChartPicture(benchmark::State& state) {
  Picture();
  for (auto _ : state) {
    plat::gr::PictureCapture capture(Bench().settings.VgaScreen);
    plat::VectorPicture p = RecordChartPicture(capture, Bench(), 1, true, ChartScreenSettingsOf(Bench().settings, Bench().orbs));
    benchmark::DoNotOptimize(p.shapes.data());
  }
  state.counters["shapes"] = static_cast<double>(Picture().shapes.size());
}
BENCHMARK(BM_RecordChartPicture)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

void BM_RenderPicture(benchmark::State& state) {
  const auto format = static_cast<plat::PictureFormat>(state.range(0));
  const int width = static_cast<int>(state.range(1));
  std::size_t bytes = 0;
  for (auto _ : state) {
    const plat::PictureBytes made = plat::RenderPicture(Picture(), format, width);
    if (!made.ok) state.SkipWithError(made.error.c_str());
    bytes = made.bytes.size();
  }
  state.counters["kbytes"] = static_cast<double>(bytes) / 1024.0;
}
BENCHMARK(BM_RenderPicture)
    ->ArgNames({"format", "width"})
    ->Args({static_cast<int>(plat::PictureFormat::Png), 640})
    ->Args({static_cast<int>(plat::PictureFormat::Png), 1280})
    ->Args({static_cast<int>(plat::PictureFormat::Svg), 640})
    ->Args({static_cast<int>(plat::PictureFormat::Pdf), 640})
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

}  // namespace
