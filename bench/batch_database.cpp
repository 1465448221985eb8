// A database of records charted to JSON Lines in one process (`--chart --database FILE --json`):
// wall and CPU time of the whole run and the records a second, the charts computed on all
// processors as the batch computes them, and on one processor (the process kept to it, so that
// the batch starts one thread): the CPU time a record costs. bench/database_million.sh times a
// million records as whole processes.
#include <benchmark/benchmark.h>

#include <sched.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "batch/batch_command.h"
#include "shell/program_state.h"

namespace {

// n records spread over 1700..2200 and the inhabited latitudes, in a file of this process.
std::string RecordsFile(long n) {
  const std::string path =
      (std::filesystem::temp_directory_path() / ("nv_bench_records_" + std::to_string(::getpid()) + ".txt")).string();
  std::ofstream f(path);
  for (long k = 0; k < n; ++k)
    f << 'N' << k << ' ' << 1 + k % 28 << '.' << 1 + k % 12 << '.' << 1700 + k % 500 << '.' << k % 24 << ":" << 10 + k % 50
      << "00(" << k % 61 << ".30," << k % 179 << ".15)\n";
  return path;
}

void ChartsToJsonLines(benchmark::State& state) {
  const long n = state.range(0);
  const std::string file = RecordsFile(n);
  for (auto _ : state) {
    nv::shell::ResetProgramState();
    std::ostringstream out, err;
    benchmark::DoNotOptimize(nv::shell::RunBatch({"--chart", "--database", file, "--json"}, out, err));
  }
  state.SetItemsProcessed(state.iterations() * n);
  std::filesystem::remove(file);
}

void BM_DatabaseChartsToJsonLines(benchmark::State& state) { ChartsToJsonLines(state); }
BENCHMARK(BM_DatabaseChartsToJsonLines)->Arg(20000)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

void BM_DatabaseChartsToJsonLinesOneProcessor(benchmark::State& state) {
  cpu_set_t kept;
  if (sched_getaffinity(0, sizeof kept, &kept) != 0) {
    state.SkipWithError("the processors of the process cannot be read");
    return;
  }
  int first = 0;
  while (!CPU_ISSET(first, &kept)) ++first;
  cpu_set_t one;
  CPU_ZERO(&one);
  CPU_SET(first, &one);
  sched_setaffinity(0, sizeof one, &one);
  ChartsToJsonLines(state);
  sched_setaffinity(0, sizeof kept, &kept);
}
BENCHMARK(BM_DatabaseChartsToJsonLinesOneProcessor)->Arg(20000)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

}  // namespace
