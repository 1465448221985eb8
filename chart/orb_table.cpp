// The orb table, its file Orb.dat and the orb of a pair of objects.
#include "chart/orb_table.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <vector>

#include "chart/aspects_catalogue.h"
#include "platform/files/cp866.h"
#include "platform/files/data_files.h"

using nv::engine::kObjectCount;

namespace nv::chart {

// Every route into the table first sets all cells to 3.0° and only then lays file bytes over them,
// so a missing or short Orb.dat still leaves a complete table. LoadOrbTable either stops at the
// defaults or hands on to ReadOrbTable, which passes what it read to SetOrbTableFromBytes. PairOrb
// later turns a cell into degrees.
OrbTable DefaultOrbTable() {
  OrbTable t;
  FillOrbTable(t, kDefaultOrbTenths);
  return t;
}

void FillOrbTable(OrbTable& table, std::uint8_t value) { table.bytes.fill(value); }

void SetOrbTableFromBytes(OrbTable& table, std::span<const std::uint8_t> bytes) {
  FillOrbTable(table, kDefaultOrbTenths);
  std::size_t n = std::min(bytes.size(), table.bytes.size());
  std::copy_n(bytes.begin(), n, table.bytes.begin());
}

bool LoadOrbTable(OrbTable& table, bool readFile, std::string_view tableDir) {
  if (!readFile) {
    FillOrbTable(table, kDefaultOrbTenths);
    return true;
  }
  return ReadOrbTable(table, tableDir);
}

bool ReadOrbTable(OrbTable& table, std::string_view tableDir) {
  // Filled before the early returns, so the table is usable even when the result is false.
  FillOrbTable(table, kDefaultOrbTenths);
  auto path = plat::FindDataFile(kOrbFileName, tableDir);
  if (!path) return false;
  std::ifstream in(*path, std::ios::binary);
  if (!in) return false;
  // Read at most one table's worth; whatever a short file lacks keeps its default.
  std::vector<std::uint8_t> bytes(kOrbFileSize);
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // Without this cut, the buffer's unread zeros would overwrite the defaults after a short read.
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  SetOrbTableFromBytes(table, bytes);
  return true;
}

std::string OrbFileMessage() {
  return std::string("Ошибка в файле "_cp) + std::string(kOrbFileName) +
         std::string(" орбисы устанавливаются в 3 гр"_cp);
}

double PairOrb(const OrbTable& orbs, int kind, int objA, int objB) {
  // The table's index is unchecked, so bad arguments must stop here; they yield a zero orb.
  if (kind < 1 || kind > kAspectKinds || objA < 0 || objA >= kObjectCount || objB < 0 || objB >= kObjectCount)
    return 0.0;
  const AspectKind& k = AspectKindOf(kind);
  // A cell of 30 with factor 1 gives 3.0°; swapping the objects reads another cell.
  return orbs(objA, objB, k.OrbColumn) * k.OrbFactor / 10.0;
}

}  // namespace nv::chart
