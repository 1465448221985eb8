// One step of the second chart's scan: the derived chart for the next moment and the two
// frames (the last one erased, the new one drawn), for a transit and for a progression; the
// derivation alone and the frames alone as peers.
#include <benchmark/benchmark.h>

#include "chart/aspects.h"
#include "shell/chart_screen/chart_screen.h"
#include "engine/calendar.h"
#include "engine/chart_objects.h"
#include "engine/theory_fits.h"
#include "graphics/glyph_files.h"
#include "graphics/wheel_geometry.h"
#include "platform/console.h"
#include "platform/graph/framebuffer.h"
#include "platform/keys.h"
#include "settings/settings.h"
#include "shell/object_presets.h"
#include "shell/program.h"
#include "techniques/unfolding.h"

using nv::engine::ChartSlot, nv::engine::ClearPositions,
      nv::engine::ComputeChartObjects, nv::engine::JulianCenturies, nv::engine::OneDay;

using nv::gfx::LoadGlyphs, nv::gfx::TryInitGraphics;

using nv::chart::ChartScreenSettingsOf, nv::shell::ScanScreen, nv::shell::ScanScreenFirst;

namespace {

using namespace nv;

// The program the benchmarks work on.
shell::Program& Bench() {
  // Built on the first call and shared by the benchmarks below, so the slots as one leaves them
  // are what the next starts from.
  static shell::Program program;
  return program;
}

// The work is done on the first call alone; later calls return at once, and slot 2 keeps the
// moment and positions the previous benchmark left. Slot 1 becomes the computed radix, slot 2 the
// chart derived from it.
void SetUpScan() {
  static bool done = false;
  if (done) return;
  done = true;
  TryInitGraphics(Bench().settings.VgaScreen);
  LoadGlyphs(Bench().settings.TableDir);
  ChartSlot& r = Bench().slots[1];
  r.Tag = 1;
  SetCalendar(r, {1975, 3, 21, 6.5});
  r.Latitude = 55.75, r.Longitude = 37.6;
  r.ObjectOn = shell::ObjectPresetRow(shell::kPresetAllPlanetsHousesPartsNodes);
  ClearPositions(Bench().slots[1]);
  ComputeChartObjects(r, ChartOptionsOf(Bench().settings));
  ChartSlot& s = Bench().slots[2];
  // The whole copy gives slot 2 the radix's place, which Derive reads back from it; the tag and
  // the moment are then its own.
  s = r;
  s.Tag = 2;
  s.EpochT = JulianCenturies(2026, 3, 1, 12);
  ScanScreenFirst(Bench(), ChartScreenSettingsOf(Bench().settings, Bench().orbs));
}

// The scan's options: the bodies from fits as dense as its step of a day.
const engine::ChartOptions& ScanOptions() {
  // All three are static because options keeps a pointer to fits, and fits is built on cache: they
  // are made in this order and outlive the call. The settings are read once, when options is first
  // built.
  static engine::TheoryFitCache cache(1);
  static engine::TheoryFits fits(cache);
  static const engine::ChartOptions options = [] {
    engine::ChartOptions o = ChartOptionsOf(Bench().settings);
    o.fits = &fits;
    return o;
  }();
  return options;
}

// Computes the row of this kind for the moment already in slot 2 and copies it back there, so a
// caller that wants a new moment must move EpochT first.
void Derive(int kind, techniques::UnfoldingBuffer& buffer) {
  ChartSlot& s = Bench().slots[2];
  techniques::ComputeUnfolding(Bench().slots[1], kind, s.EpochT, {s.Latitude, s.Longitude}, shell::UnfoldRow(Bench().unfold, kind),
                              ScanOptions(), buffer);
  s.Position = buffer[kind];
  s.ObjectOn = shell::UnfoldRow(Bench().unfold, kind);
}

// Derive, erase the previous frame, draw the new one (its key is waiting already).
void ScanStep(benchmark::State& state, int kind) {
  SetUpScan();
  techniques::UnfoldingBuffer buffer;
  // An untimed first frame, so that the first timed step has one to erase.
  Derive(kind, buffer);
  plat::PushKeys({key::Up});
  ScanScreen(Bench(), 2, kind, ChartScreenSettingsOf(Bench().settings, Bench().orbs));
  for (auto _ : state) {
    // Slot 3 must take the shown chart before slot 2 moves on: the erase then works from the old
    // positions, and Derive is free to overwrite slot 2.
    Bench().slots[3] = Bench().slots[2];
    Bench().slots[2].EpochT += OneDay;
    ScanScreen(Bench(), 3, kind, ChartScreenSettingsOf(Bench().settings, Bench().orbs));
    Derive(kind, buffer);
    // One key is queued for each new frame, and none for the erase above.
    plat::PushKeys({key::Up});
    ScanScreen(Bench(), 2, kind, ChartScreenSettingsOf(Bench().settings, Bench().orbs));
    benchmark::DoNotOptimize(plat::Graphics().pixels.data());
  }
}
void BM_ScanStepTransit(benchmark::State& state) { ScanStep(state, techniques::KindTransit); }
void BM_ScanStepProgression(benchmark::State& state) { ScanStep(state, techniques::KindProgression); }
BENCHMARK(BM_ScanStepTransit)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ScanStepProgression)->Unit(benchmark::kMicrosecond);

// The same daily step as ScanStep, without the slot copy and the drawing.
void BM_DeriveTransitOnly(benchmark::State& state) {
  SetUpScan();
  techniques::UnfoldingBuffer buffer;
  for (auto _ : state) {
    Bench().slots[2].EpochT += OneDay;
    Derive(techniques::KindTransit, buffer);
    benchmark::DoNotOptimize(buffer.rows.data());
  }
}
BENCHMARK(BM_DeriveTransitOnly)->Unit(benchmark::kMicrosecond);

// The moment stands still and nothing is derived inside the loop, so slots 3 and 2 hold the same
// chart and the figure covers the copy, the erase and the redraw.
void BM_FramesOnly(benchmark::State& state) {
  SetUpScan();
  techniques::UnfoldingBuffer buffer;
  Derive(techniques::KindTransit, buffer);
  plat::PushKeys({key::Up});
  ScanScreen(Bench(), 2, 1, ChartScreenSettingsOf(Bench().settings, Bench().orbs));
  for (auto _ : state) {
    Bench().slots[3] = Bench().slots[2];
    ScanScreen(Bench(), 3, 1, ChartScreenSettingsOf(Bench().settings, Bench().orbs));
    plat::PushKeys({key::Up});
    ScanScreen(Bench(), 2, 1, ChartScreenSettingsOf(Bench().settings, Bench().orbs));
    benchmark::DoNotOptimize(plat::Graphics().pixels.data());
  }
}
BENCHMARK(BM_FramesOnly)->Unit(benchmark::kMicrosecond);

}  // namespace
