// The cost of the safe writes: a save of Nuvestra.cfg (227 bytes) and of Orb.dat (6727 bytes)
// through the fresh temporary file, its sync, the rename and the directory's sync, against the
// plain rewrite in place with one sync it replaced; and an Alt-F7 append of a record.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/files/file_save.h"

namespace {

std::filesystem::path Scratch(const char* name) {
  const auto dir = std::filesystem::temp_directory_path() / "nv_bench_file_save";
  std::filesystem::create_directories(dir);
  return dir / name;
}

void BM_SaveFile(benchmark::State& state) {
  const std::string bytes(static_cast<std::size_t>(state.range(0)), 'x');
  const auto path = Scratch("saved.bin");
  for (auto _ : state) benchmark::DoNotOptimize(nv::plat::SaveFile(path, bytes).ok);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_SaveFile)->Arg(227)->Arg(6727)->Unit(benchmark::kMicrosecond);

// The peer: truncate the file in place, write, sync (what a save did without a temporary file).
void BM_RewriteInPlace(benchmark::State& state) {
  const std::string bytes(static_cast<std::size_t>(state.range(0)), 'x');
  const auto path = Scratch("rewritten.bin");
  for (auto _ : state) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    benchmark::DoNotOptimize(::write(fd, bytes.data(), bytes.size()));
    ::fsync(fd);
    ::close(fd);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_RewriteInPlace)->Arg(227)->Arg(6727)->Unit(benchmark::kMicrosecond);

void BM_AppendRecord(benchmark::State& state) {
  const std::string record = "Petrov_Ivan 12.3.1973.21:4324(55.45,37.35)\r\n";
  const auto path = Scratch("DATES.DDD");
  std::filesystem::remove(path);
  for (auto _ : state) benchmark::DoNotOptimize(nv::plat::AppendToFile(path, record).ok);
}
BENCHMARK(BM_AppendRecord)->Unit(benchmark::kMicrosecond);

}  // namespace
