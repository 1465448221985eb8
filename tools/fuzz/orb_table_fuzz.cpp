// Fuzz target: Orb.dat of any length and content, as nuvestra takes it at start-up and as
// orbedit reads it from the disk.
#include <algorithm>

#include "chart/orb_table.h"
#include "orbedit/orb_file.h"
#include "orbedit/orb_table.h"
#include "tools/fuzz/fuzz_support.h"

using nv::chart::OrbTable, nv::chart::SetOrbTableFromBytes, nv::chart::kDefaultOrbTenths,
      nv::chart::kOrbFileSize;

NV_FUZZ_TARGET(orb_table) {
  using namespace nv;
  // nuvestra: the bytes over a table of 3.0°.
  OrbTable table;
  SetOrbTableFromBytes(table, std::span<const std::uint8_t>(data, size));
  for (std::size_t i = 0; i < kOrbFileSize; ++i)
    NV_FUZZ_CHECK(table.bytes[i] == (i < size ? data[i] : kDefaultOrbTenths));

  // orbedit: the same bytes as a file.
  std::string_view bytes = fuzz::AsText(data, size);
  fuzz::InScratchDirectory::Write("Orb.dat", bytes);
  orbedit::OrbTable edited;
  orbedit::OrbFileState state =
      orbedit::ReadOrbFile((fuzz::InScratchDirectory::Directory() / "Orb.dat").string(), edited);
  NV_FUZZ_CHECK(state.length == size);
  NV_FUZZ_CHECK(state.result == (size == orbedit::kOrbFileSize ? orbedit::OrbReadResult::Read
                                                                : orbedit::OrbReadResult::WrongLength));
  for (std::size_t i = 0; i < std::min(size, orbedit::kOrbFileSize); ++i) NV_FUZZ_CHECK(edited.bytes[i] == data[i]);
  // Every stored orb shows in the grid's five characters and is taken back as it was.
  for (std::size_t i = 0; i < std::min<std::size_t>(size, 64); ++i) {
    std::uint8_t b = data[i];
    NV_FUZZ_CHECK(orbedit::OrbText(b).size() == 5);
    NV_FUZZ_CHECK(orbedit::DegMinToOrb(orbedit::OrbToDegMin(b)) == b);
  }
  return 0;
}
