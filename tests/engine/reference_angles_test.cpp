// The Ascendant and Midheaven against an independent ephemeris (swetest, fixture lines "H JD
// geographic-longitude latitude ascendant midheaven", the moment taken as universal time).
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "engine/angles.h"
#include "engine/calendar.h"
#include "engine/houses.h"

using nv::engine::CalendarFromCenturies, nv::engine::ComputeHouseCusps, nv::engine::Fold,
      nv::engine::GeoPlace, nv::engine::HouseCusps, nv::engine::HouseOptions,
      nv::engine::HousesKoch, nv::engine::HousesPlacidus, nv::engine::HousesRegiomontanus,
      nv::engine::HousesTopocentric;

namespace nv {
namespace {

// Each H line is computed once per house system and only cusps 1 and 10 are compared, since those
// are the Ascendant and Midheaven. The worst errors are printed at the end even when the bounds
// hold.
TEST(ReferenceAngles, AscendantAndMidheavenAgreeWithinTheTheorysOwnError) {
  std::ifstream in(std::string(NV_SOURCE_DIR) + "/tests/fixtures/swetest_reference.txt");
  ASSERT_TRUE(in) << "fixture missing";
  const double kBound = 0.02;  // degrees, for |latitude| ≤ 60
  double worstAsc = 0, worstMc = 0;
  int count = 0;
  for (int system : {HousesTopocentric, HousesPlacidus, HousesRegiomontanus, HousesKoch}) {
    // Reading to the end leaves the fail bit set, and seekg does nothing on a failed stream, so
    // without this only the first system would be tested.
    in.clear();
    in.seekg(0);
    for (std::string line; std::getline(in, line);) {
      std::istringstream s(line);
      std::string kind;
      double jd = 0, lon = 0, lat = 0, asc = 0, mc = 0;
      if (!(s >> kind) || kind != "H" || !(s >> jd >> lon >> lat >> asc >> mc)) continue;
      // Julian centuries from JD 2415020.0: JD 2451545.0 gives 36525 / 36525 = 1.
      const double T = (jd - 2415020.0) / 36525.0;
      const HouseCusps c = ComputeHouseCusps(T, CalendarFromCenturies(T).hours, GeoPlace{lat, lon}, 0,
                                             HouseOptions{system, false});
      ASSERT_TRUE(c.complete());
      // Folding keeps the difference on the circle: 359.99 against 0.01 counts as 0.02, not
      // 359.98.
      const double da = Fold(c.cusp[1] - asc), dm = Fold(c.cusp[10] - mc);
      EXPECT_LE(da, kBound) << "Ascendant, system " << system << ", JD " << jd << " at " << lat;
      EXPECT_LE(dm, kBound) << "Midheaven, system " << system << ", JD " << jd << " at " << lat;
      worstAsc = std::max(worstAsc, da);
      worstMc = std::max(worstMc, dm);
      ++count;
    }
  }
  // Unreadable lines are skipped silently, so this demands at least 90 usable H lines per system.
  EXPECT_GE(count, 4 * 90);
  std::printf("  Ascendant worst %.5f°, Midheaven worst %.5f° over %d charts\n", worstAsc, worstMc, count);
}

}  // namespace
}  // namespace nv
