// Fuzz target: Pl.dat and chiron.dat of any length and content (the same bytes as both), read
// at moments spread over and past the tables. A value is given only inside the zodiac.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/ephemeris_tables.h"
#include "settings/settings.h"
#include "shell/program.h"
#include "tools/fuzz/fuzz_support.h"

using nv::engine::ChironFromTable, nv::engine::PlutoFromTable, nv::engine::ResetEphemerisTables,
      nv::engine::TableLookup, nv::engine::TableValue, nv::engine::TheEphemerisTables,
      nv::engine::kChironLastYear;

namespace nv::fuzz::ephemeris_tables {

// Moments from 1800 to 2200 and a few far ones; T = 0 is 1900 January 0.5.
constexpr double kMoments[] = {-1.0, -0.0001, 0.0, 0.0123, 0.05, 0.2718, 0.5, 0.75, 0.9874, 0.99,
                               1.0, 1.2, 2.0, -30.0, 30.0};

}  // namespace nv::fuzz::ephemeris_tables

NV_FUZZ_TARGET(ephemeris_tables) {
  using namespace nv;
  std::string_view bytes = fuzz::AsText(data, size);
  ResetEphemerisTables();
  int missing = 0, cuts = 0;
  TheEphemerisTables().tableCutNotice = [&cuts](std::string_view) { ++cuts; };

  // Extra moments taken from the input itself, so the fuzzer can steer into any month.
  std::vector<double> moments(std::begin(fuzz::ephemeris_tables::kMoments), std::end(fuzz::ephemeris_tables::kMoments));
  for (std::size_t i = 0; i + 2 <= std::min<std::size_t>(size, 8); i += 2)
    moments.push_back(((data[i] | (data[i + 1] << 8)) - 2000) / 2000.0);

  {
    fuzz::InScratchDirectory here;
    fuzz::InScratchDirectory::Write("Pl.dat", bytes);
    fuzz::InScratchDirectory::Write("chiron.dat", bytes);
    for (double T : moments) {
      const TableValue pluto = PlutoFromTable(T, "");
      if (pluto.found()) NV_FUZZ_CHECK(std::isfinite(pluto.longitude) && pluto.longitude > -360.0 && pluto.longitude < 720.0);
      missing += pluto.status == TableLookup::FileMissing;
      const TableValue chiron = ChironFromTable("chiron.dat", T, "");
      if (chiron.found()) NV_FUZZ_CHECK(chiron.longitude >= 0.0 && chiron.longitude < 360.0);
    }
    fuzz::InScratchDirectory::Remove("Pl.dat");
    fuzz::InScratchDirectory::Remove("chiron.dat");
  }
  NV_FUZZ_CHECK(missing == 0);
  // The memory copy holds the file's words up to the last year read; more is told once.
  const auto& words = TheEphemerisTables().chironWords;
  if (size >= 2) {
    const int first = data[0] | (data[1] << 8);
    const std::size_t wanted = 1 + 12 * static_cast<std::size_t>(std::max(0, kChironLastYear - first + 1));
    NV_FUZZ_CHECK(words.size() == std::min(size / 2, wanted));
    NV_FUZZ_CHECK(words[0] == first);
    NV_FUZZ_CHECK(cuts == (size / 2 > wanted ? 1 : 0));
  }
  ResetEphemerisTables();
  return 0;
}
