// The 46 fixed stars of the program and the conjunction of a position with one of them.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace nv::chart {

inline constexpr int kFixedStarCount = 46;       // stars 1..46
inline constexpr double kStarTableEpochT = 0.86;  // the moment of the table's longitudes, in T
inline constexpr double kPrecessionPerCentury = 1.38888;  // degrees of longitude per century

struct FixedStar {
  std::string_view Name;       // CP866, at most 10 characters
  double TableLongitude;       // degrees at kStarTableEpochT, as printed to three decimals
  std::uint8_t OrbHundredths;  // orb in hundredths of a degree
  std::int8_t Character;       // 1, −1 or −2
};

// Star k (1..46); entry 0 is an empty placeholder.
const std::array<FixedStar, kFixedStarCount + 1>& FixedStars();
// The stored longitude of star k at the table's moment: the nearest Real6 to the whole minute
// of arc that the printed value stands for (69.600 is 69°36′).
double StarLongitude(int k);

struct StarHit {
  int Star = 0;          // 1..46, or 0 when no star is in conjunction
  double Distance = 0;   // degrees 0..180 between the position and the star
};

// The first star (in table order) in conjunction with lon, within the star's orb, at moment T
// (Julian centuries, the chart's; the stars move on by precession from the table's moment).
StarHit StarConjunction(double T, double lon);

}  // namespace nv::chart
