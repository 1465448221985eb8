// The zone a screen shows a chart's moments in: the place picked at its coordinates, else the
// nearest atlas town's, with the offset of each moment, never the user's correction in between.
#include "shell/chart_place_zone.h"

#include <gtest/gtest.h>

#include "engine/calendar.h"
#include "engine/packed.h"
#include "shell/atlas_pick.h"
#include "shell_fixture.h"

using nv::engine::JulianCenturies, nv::engine::PackedToDecimal;

namespace nv::shell {
namespace {

using ChartPlaceZone = test::ShellTest;

TEST_F(ChartPlaceZone, ThePlacesOwnOffsetAtEachMoment) {
  constexpr double kUserHours = 3;
  AtlasPlace own;  // a user's place with a fixed offset, picked at these coordinates
  own.FixedHours = 4;  // the town near it keeps +5:30
  own.Longitude = PackedToDecimal(80.10);
  RememberPlace(program_.picks, own, 12.30, 80.10);
  struct Case {
    double packedLat, packedLon;
    int year, month;
    double hours;
  } cases[] = {
      {12.30, 80.10, 2026, 1, 4},  // the pick, not the town near it
      {12.30, 80.10, 2026, 7, 4},
      {40.43, -74.00, 2026, 1, -5},  // New York: standard time and summer time
      {40.43, -74.00, 2026, 7, -4},
      {55.45, 37.35, 1985, 7, 4},    // Moscow kept summer time then
      {55.45, 37.35, 2026, 7, 3},
  };
  for (const Case& c : cases) {
    const LocalZone zone = ZoneOfChartPlace(program_.picks, PackedToDecimal(c.packedLat), PackedToDecimal(c.packedLon), kUserHours);
    ASSERT_TRUE(zone.place) << c.packedLat;
    EXPECT_DOUBLE_EQ(zone.HoursAt(JulianCenturies(c.year, c.month, 15, 12)), c.hours) << c.packedLat << " " << c.month;
  }
  // A zone the system's database does not know, and no zone at all: the user's correction.
  const LocalZone unknown{PlaceZone{"Nowhere/Atlantis", std::nullopt, 0}, kUserHours};
  EXPECT_DOUBLE_EQ(unknown.HoursAt(0), kUserHours);
  EXPECT_DOUBLE_EQ((LocalZone{std::nullopt, -2}).HoursAt(0), -2);
}

}  // namespace
}  // namespace nv::shell
