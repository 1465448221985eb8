// The F7 pick list on a database of 100 000 lines: opening (index and first screen), moving
// the bar one line, against two peers measured in the same run: reading the file once, and
// drawing one screen by reading the file from its start for every item shown. The opening is
// measured on the same Cyrillic records in a CP866 and in a UTF-8 file.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/console.h"
#include "platform/keys.h"
#include "platform/text_screen.h"
#include "platform/widgets/pick_list.h"
#include "shell/program.h"
#include "shell/database/database_commands.h"
#include "shell/database/database_file.h"

namespace {

constexpr int kLines = 100000;
constexpr int kMiddle = kLines / 2;

std::filesystem::path WriteDatabase(const char* name, const std::string& person) {
  auto p = std::filesystem::temp_directory_path() / name;
  std::ofstream out(p, std::ios::binary);
  for (int i = 1; i <= kLines; ++i)
    out << person << i << ' ' << (i % 28 + 1) << '.' << (i % 12 + 1) << '.' << (1900 + i % 120)
        << ".12:3000(55.4500,37.3500)\r\n";
  return p;
}

const std::filesystem::path& BigDatabase() {
  static const std::filesystem::path path = WriteDatabase("nv_bench_dates.ddd", "Person_");
  return path;
}

// "Петров_Иван_" in each encoding.
const std::filesystem::path& Cp866Database() {
  static const std::filesystem::path path = WriteDatabase(
      "nv_bench_dates_cp866.ddd", "\x8F\xA5\xE2\xE0\xAE\xA2_\x88\xA2\xA0\xAD_");
  return path;
}
const std::filesystem::path& Utf8Database() {
  static const std::filesystem::path path = WriteDatabase(
      "nv_bench_dates_utf8.ddd",
      "\xD0\x9F\xD0\xB5\xD1\x82\xD1\x80\xD0\xBE\xD0\xB2_\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD_");
  return path;
}

nv::plat::PickList ListOf(const nv::shell::DatabaseLines& lines) {
  nv::plat::PickList list;
  list.x1 = 2, list.y1 = 2, list.x2 = 78, list.y2 = 24;
  list.count = lines.Count();
  list.itemText = [&](int n) { return lines.Line(n, 100); };
  return list;
}

// The whole F7 pick list: index the file, draw the first screen, close on Esc.
void OpenPickList(benchmark::State& state, const std::filesystem::path& path) {
  for (auto _ : state) {
    nv::shell::DatabaseLines lines;
    lines.Open(path);
    nv::plat::PushKeys({nv::key::Esc});
    benchmark::DoNotOptimize(nv::shell::PickDatabaseRecord(nv::shell::CurrentProgram(), lines));
  }
}
void BM_OpenPickList(benchmark::State& state) { OpenPickList(state, BigDatabase()); }
BENCHMARK(BM_OpenPickList)->Unit(benchmark::kMillisecond);
void BM_OpenPickListCp866(benchmark::State& state) { OpenPickList(state, Cp866Database()); }
BENCHMARK(BM_OpenPickListCp866)->Unit(benchmark::kMillisecond);
void BM_OpenPickListUtf8(benchmark::State& state) { OpenPickList(state, Utf8Database()); }
BENCHMARK(BM_OpenPickListUtf8)->Unit(benchmark::kMillisecond);

// One step of the bar in the middle of the file: the window drawn again.
void BM_MoveBarInTheMiddle(benchmark::State& state) {
  nv::shell::DatabaseLines lines;
  lines.Open(BigDatabase());
  auto list = ListOf(lines);
  nv::plat::PickPosition pos{kMiddle, 0};
  for (auto _ : state) {
    pos.item = pos.item == kMiddle ? kMiddle + 1 : kMiddle;
    nv::plat::DrawPickList(list, pos);
  }
}
BENCHMARK(BM_MoveBarInTheMiddle)->Unit(benchmark::kMicrosecond);

// Peer: reading the whole file once with fread.
void BM_PeerReadFileOnce(benchmark::State& state) {
  auto path = BigDatabase();
  std::string buf(1 << 16, '\0');
  for (auto _ : state) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    std::size_t total = 0, n;
    while ((n = std::fread(buf.data(), 1, buf.size(), f)) > 0) total += n;
    std::fclose(f);
    benchmark::DoNotOptimize(total);
  }
}
BENCHMARK(BM_PeerReadFileOnce)->Unit(benchmark::kMillisecond);

// Peer: one screen in the middle drawn the way that reads from the start for every item.
void BM_PeerRereadFromStartPerItem(benchmark::State& state) {
  auto path = BigDatabase();
  nv::plat::PickList list;
  list.x1 = 2, list.y1 = 2, list.x2 = 78, list.y2 = 24;
  list.count = kLines;
  list.itemText = [&](int n) {
    std::ifstream in(path, std::ios::binary);
    std::string line;
    for (int i = 0; i < n && std::getline(in, line); ++i) {
    }
    return line.substr(0, 100);
  };
  nv::plat::PickPosition pos{kMiddle, 0};
  for (auto _ : state) nv::plat::DrawPickList(list, pos);
}
BENCHMARK(BM_PeerRereadFromStartPerItem)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
