// The zone of coordinates that no town of the atlas has: the nearest town's, with its distance,
// and a warning where the towns around keep other zones.
#include "shell/coordinate_zone.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/packed.h"

using nv::engine::PackedToDecimal;

namespace nv::shell {
namespace {

const Atlas& World() {
  static const Atlas::Loaded loaded =
      Atlas::Load(std::filesystem::path(NV_SOURCE_DIR) / "data" / "atlas.tsv", std::nullopt,
                  std::filesystem::path(NV_SOURCE_DIR) / "data" / "former_names.tsv");
  return loaded.atlas;
}

TEST(CoordinateZone, TheNearestTownsZoneWithItsDistance) {
  struct Case {
    double lat, lon;  // packed degrees, as typed
    const char* town;
    double km;
    const char* zone;
    bool mixed;  // towns of another zone within 100 km
  };
  const Case cases[] = {
      {54.30, 83.18, "Линёво", 6.7, "Asia/Novosibirsk", true},  // Altai krai keeps Asia/Barnaul
      {62.00, 129.30, "Якутск", 12.7, "Asia/Yakutsk", false},
      {52.12, 104.06, "Шелехов", 1.4, "Asia/Irkutsk", false},
      {68.30, 33.00, "Оленегорск", 41.0, "Europe/Moscow", false},
      {43.03, 132.00, "Владивосток", 12.0, "Asia/Vladivostok", false},
      {54.24, 20.06, "Бранево", 18.3, "Europe/Warsaw", true},  // across the border from Kaliningrad oblast
      {55.00, 73.30, "Омск", 8.4, "Asia/Omsk", false},
      {64.42, 177.18, "Магадан", 1477.1, "Asia/Magadan", false},  // Anadyr is too small for the atlas
      {53.00, 158.48, "Петропавловск-Камчатский", 13.5, "Asia/Kamchatka", false},
      {69.18, 88.00, "Норильск", 9.9, "Asia/Krasnoyarsk", false},
      {43.30, 39.48, "Хоста", 5.7, "Europe/Moscow", true},  // Abkhazia keeps Asia/Tbilisi
      {64.06, -21.42, "Рейкьявик", 10.3, "Atlantic/Reykjavik", false},
      {21.24, -157.54, "Pearl City", 7.8, "Pacific/Honolulu", false},
      {29.36, 91.00, "Лхаса", 11.2, "Asia/Shanghai", false},
      {-23.42, 133.48, "Алис-Спрингс", 8.5, "Australia/Darwin", false},
      {-54.48, -68.18, "Ушуая", 1.6, "America/Argentina/Ushuaia", false},
      {51.24, -0.18, "Сербитон", 1.0, "Europe/London", false},
      {40.30, -3.48, "Лас-Росас-де-Мадрид", 6.3, "Europe/Madrid", false},
      {35.36, 139.30, "Тама", 5.6, "Asia/Tokyo", false},
      {-33.54, 18.30, "Rondebosch", 7.4, "Africa/Johannesburg", false},
      {56.10, 92.50, "Красноярск", 16.6, "Asia/Krasnoyarsk", false},
  };
  for (const Case& c : cases) {
    const CoordinateZone z = ZoneOfCoordinates(World(), PackedToDecimal(c.lat), PackedToDecimal(c.lon));
    ASSERT_TRUE(z.found) << c.town;
    EXPECT_EQ(z.nearest.place->ShownName(), c.town) << c.lat << "," << c.lon;
    EXPECT_NEAR(z.nearest.Km, c.km, 0.06) << c.town;
    EXPECT_EQ(z.nearest.place->Zone, c.zone) << c.town;
    EXPECT_TRUE(z.nearest.place->FormerOf.empty() && !z.nearest.place->Own) << c.town;
    ASSERT_FALSE(z.zones.empty());
    EXPECT_EQ(z.zones.front().place, z.nearest.place) << c.town;  // the zone offered comes first
    EXPECT_EQ(z.Mixed(), c.mixed) << c.town;
    for (std::size_t k = 1; k < z.zones.size(); ++k) {
      EXPECT_NE(z.zones[k].place->Zone, c.zone) << c.town;
      EXPECT_LE(z.zones[k].Km, kZoneCheckKm) << c.town;
      EXPECT_GE(z.zones[k].Km, z.zones[k - 1].Km) << c.town;
    }
  }
}

TEST(CoordinateZone, NoAtlasNoZone) {
  const Atlas::Loaded none = Atlas::Load(std::nullopt, std::nullopt);
  EXPECT_FALSE(ZoneOfCoordinates(none.atlas, 55, 37).found);
}

}  // namespace
}  // namespace nv::shell
