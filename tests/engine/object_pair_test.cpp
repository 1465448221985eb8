// Two objects computed in one chart give exactly what each gives alone, the place-dependent
// ones (angles, cusps, lots) and those outside their tables included.
#include <gtest/gtest.h>

#include "engine/calendar.h"
#include "engine/chart_slot.h"
#include "engine/object_at.h"

using nv::engine::Ascendant, nv::engine::ChartOptions, nv::engine::Chiron, nv::engine::Fortune,
      nv::engine::GeoPlace, nv::engine::House5, nv::engine::JulianCenturies,
      nv::engine::LongitudePair, nv::engine::Mars, nv::engine::Moon, nv::engine::ObjectLongitudeAt,
      nv::engine::ObjectLongitudesAt, nv::engine::Pluto, nv::engine::SaturnPoint, nv::engine::Sun,
      nv::engine::Venus, nv::engine::Zenith;

namespace nv {
namespace {

TEST(ObjectPair, SameAsEachAlone) {
  const ChartOptions options{};
  const GeoPlace place{55.75, 37.6};
  const int pairs[][2] = {{Sun, Mars}, {Moon, Ascendant}, {Zenith, Fortune}, {Chiron, Pluto}, {Venus, Venus}, {House5, SaturnPoint}};
  for (double T : {JulianCenturies(1973, 3, 12, 21.7), JulianCenturies(2026, 12, 24, 9), JulianCenturies(1500, 1, 1, 0)}) {
    for (const auto& p : pairs) {
      const LongitudePair both = ObjectLongitudesAt(T, place, p[0], p[1], options);
      EXPECT_EQ(both.first, ObjectLongitudeAt(T, place, p[0], options)) << T << " " << p[0];
      EXPECT_EQ(both.second, ObjectLongitudeAt(T, place, p[1], options)) << T << " " << p[1];
    }
  }
}

}  // namespace
}  // namespace nv
