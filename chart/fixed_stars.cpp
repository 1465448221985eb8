// The table of fixed stars and the conjunction test against them.
#include "chart/fixed_stars.h"

#include <cmath>

#include "chart/aspects_geometry.h"
#include "engine/chart_slot.h"
#include "engine/real6.h"
#include "platform/files/cp866.h"

using nv::engine::RoundToReal6;

namespace nv::chart {

namespace {
// Name, longitude at T = 0.86, orb in hundredths of a degree, character.
constexpr std::array<FixedStar, kFixedStarCount + 1> kStars = {{
    {"", 0, 0, 0},
    {"Альдебар"_cp, 69.600, 50, -1},     // 1
    {"Антарес"_cp, 249.583, 50, -1},     // 2
    {"Капелла"_cp, 81.650, 50, -1},      // 3
    {"Бетельг"_cp, 118.566, 50, -1},     // 4
    {"Кастор"_cp, 110.066, 50, -1},      // 5
    {"Канопус"_cp, 104.783, 50, -1},     // 6
    {"Процион"_cp, 115.616, 50, -1},     // 7
    {"Альфард"_cp, 147.100, 50, -1},     // 8
    {"Алголь"_cp, 55.983, 50, -1},       // 9
    {"Хамаль"_cp, 37.466, 33, -1},       // 10
    {"Шератан"_cp, 33.283, 33, -1},      // 11
    {"Полярн"_cp, 68.383, 33, -1},       // 12
    {"Денебол"_cp, 21.533, 33, -1},      // 13
    {"Виндемеатр"_cp, 193.266, 33, -1},  // 14
    {"Шеат"_cp, 359.183, 33, -1},        // 15
    {"Рас-Альхаг"_cp, 262.266, 33, -1},  // 16
    {"Садальсунд"_cp, 323.200, 33, -1},  // 17
    {"Беллатрикс"_cp, 80.750, 33, -1},   // 18
    {"Регул"_cp, 149.650, 50, 1},        // 19
    {"Фомальгаут"_cp, 333.816, 50, 1},   // 20
    {"Вега"_cp, 285.133, 50, 1},         // 21
    {"Поллукс"_cp, 113.050, 50, 1},      // 22
    {"Ригель"_cp, 76.650, 50, 1},        // 23
    {"Спика"_cp, 203.980, 50, 1},        // 24
    {"Денеб"_cp, 335.166, 50, 1},        // 25
    {"Ахернар"_cp, 345.100, 50, 1},      // 26
    {"Альтаир"_cp, 301.583, 50, 1},      // 27
    {"Акрукс"_cp, 221.700, 50, 1},       // 28
    {"Зубен-Альг"_cp, 224.900, 33, 1},   // 29
    {"Альбирео"_cp, 301.066, 33, 1},     // 30
    {"Альферац"_cp, 14.100, 33, 1},      // 31
    {"Акубенс"_cp, 133.433, 33, 1},      // 32
    {"Сириус"_cp, 103.916, 68, 1},       // 33
    {"Арктур"_cp, 204.050, 5, 1},        // 34
    {"Андромеда"_cp, 27.650, 33, -2},    // 35
    {"Плеяды"_cp, 59.800, 33, -2},       // 36
    {"Гиады"_cp, 35.616, 33, -2},        // 37
    {"Ясли"_cp, 127.050, 33, -2},        // 38
    {"Копула"_cp, 174.900, 33, -2},      // 39
    {"Энсис"_cp, 82.850, 33, -2},        // 40
    {"Акулекс"_cp, 268.516, 33, -2},     // 41
    {"Спикулум"_cp, 270.383, 33, -2},    // 42
    {"Фациес"_cp, 273.133, 33, -2},      // 43
    {"Копулос"_cp, 54.050, 33, -2},      // 44
    {"Мл. Путь"_cp, 269.466, 33, -2},    // 45
    {"Мл. Путь"_cp, 87.400, 33, -2},     // 46
}};
}  // namespace

// The placeholder at 0 makes a star's number its index, so a loop over the stars starts at 1.
const std::array<FixedStar, kFixedStarCount + 1>& FixedStars() { return kStars; }

double StarLongitude(int k) {
  // k indexes the table unchecked and must lie in 0..46.
  double printed = kStars[static_cast<std::size_t>(k)].TableLongitude;
  // A printed 249.583 times 60 is 14974.98, which rounds to 14975 minutes, or 249°35′. A cut third
  // decimal shifts the value by less than 0.06 of a minute, so the rounding still finds the right
  // minute.
  return RoundToReal6(std::round(printed * 60.0) / 60.0);  // the whole minute it stands for
}

StarHit StarConjunction(double T, double lon) {
  // One shift serves all the stars. At T = 1.0 it is 0.14 × 1.38888, about 0.194°; before the
  // table's moment it is negative and moves the stars back.
  double precession = (T - kStarTableEpochT) * kPrecessionPerCentury;
  // The search stops at the first star that passes, even if a later one is nearer. At the table's
  // moment a position of 301.1 gives star 27, 0.483° away and inside its orb of 0.5°, though star
  // 30 is only 0.033° away. Reordering the table can therefore change results.
  for (int k = 1; k <= kFixedStarCount; ++k) {
    // The sum is not brought back below 360 here: star 15, at 359.183, passes 360 once the shift
    // exceeds about 0.817°.
    double star = StarLongitude(k) + precession;
    double orb = kStars[static_cast<std::size_t>(k)].OrbHundredths / 100.0;
    if (TestAspect(0, orb, lon, star)) return {k, ArcBetween(lon, star)};
  }
  // Star is 0 here and so is Distance, so callers must test Star first, or a miss would look like
  // an exact conjunction.
  return {};
}

}  // namespace nv::chart
