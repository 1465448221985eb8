// The report file and the Hoff table: the whole report of a radix (text, and written through
// the save helper), the Hoff table from its two passes and from the slots, beside one full
// chart computation as the peer of the same run.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "chart/hoff_table.h"
#include "engine/chart_objects.h"
#include "engine/chart_slot.h"
#include "platform/files/file_save.h"
#include "settings/settings.h"
#include "shell/program.h"
#include "shell/program_state.h"
#include "shell/report/report_text.h"
#include "shell/techniques/hoff_command.h"

namespace {

// The program the benchmarks work on.
nv::shell::Program& Bench() {
  static nv::shell::Program program;
  return program;
}

// Petrov, 12 March 1973, 21:43:24 UT, Moscow, every object on.
void PrepareRadix() {
  Bench() = nv::shell::Program{};
  nv::engine::ChartSlot& s = Bench().slots[1];
  s.Name = "Petrov";
  SetCalendar(s, {1973, 3, 12, 21.0 + 43.0 / 60.0 + 24.0 / 3600.0});
  s.Latitude = 55.75;
  s.Longitude = 37.0 + 35.0 / 60.0;
  s.ObjectOn.fill(nv::engine::kOn);
  nv::shell::RecomputeSlot(Bench(), 1);
}

nv::shell::ReportOptions WithDirections() {
  nv::shell::ReportOptions o;
  o.directions = true;
  return o;
}

// The peer: one chart of all 31 objects.
void BM_PeerComputeChart(benchmark::State& state) {
  PrepareRadix();
  for (auto _ : state) {
    nv::engine::ClearPositions(Bench().slots[1]);
    nv::engine::ComputeChartObjects(Bench().slots[1], nv::ChartOptionsOf(Bench().settings));
    benchmark::DoNotOptimize(Bench().slots[1].Position.data());
  }
}
BENCHMARK(BM_PeerComputeChart)->Unit(benchmark::kMicrosecond);

// Every section of the report as text, the directions included.
void BM_ReportText(benchmark::State& state) {
  PrepareRadix();
  const nv::shell::ReportOptions o = WithDirections();
  for (auto _ : state) {
    std::string bytes = nv::shell::ReportBytes(nv::shell::ReportLines(Bench(), o), nv::shell::ReportEncoding::Cp866CrLf);
    benchmark::DoNotOptimize(bytes.data());
  }
}
BENCHMARK(BM_ReportText)->Unit(benchmark::kMicrosecond);

// The same, written whole into a file (temporary file, sync, rename) as Shift-F3 does.
void BM_ReportWritten(benchmark::State& state) {
  PrepareRadix();
  const nv::shell::ReportOptions o = WithDirections();
  const auto path = std::filesystem::temp_directory_path() / ("bench_report_" + std::to_string(::getpid()) + ".inf");
  for (auto _ : state) {
    const auto result = nv::plat::SaveFile(path, nv::shell::ReportBytes(nv::shell::ReportLines(Bench(), o),
                                                                          nv::shell::ReportEncoding::Cp866CrLf));
    if (!result.ok) state.SkipWithError(result.reason.c_str());
  }
  std::filesystem::remove(path);
}
BENCHMARK(BM_ReportWritten)->Unit(benchmark::kMicrosecond);

// The table alone from its two passes (numbers, cells, critical degrees, marks).
void BM_ComputeHoff(benchmark::State& state) {
  PrepareRadix();
  const nv::chart::HoffPass radix = nv::shell::HoffPassOfChart(Bench().slots[1], nv::ChartOptionsOf(Bench().settings), true);
  const int scheme = static_cast<int>(state.range(0));
  for (auto _ : state) {
    nv::chart::HoffWork w = nv::chart::ComputeHoff(radix, radix, scheme);
    benchmark::DoNotOptimize(w.Total);
  }
}
BENCHMARK(BM_ComputeHoff)->Arg(1)->Arg(2)->Arg(3)->ArgName("scheme");

// The table from the slots: the daily motions of the planets are computed a day later.
void BM_HoffOfSlots(benchmark::State& state) {
  PrepareRadix();
  for (auto _ : state) {
    nv::chart::HoffWork w = nv::shell::HoffOfSlots(Bench(), nv::chart::kHoffZodiacal);
    benchmark::DoNotOptimize(w.Total);
  }
}
BENCHMARK(BM_HoffOfSlots)->Unit(benchmark::kMicrosecond);

}  // namespace
