// The Hoff table: the Moon, the Sun, Mercury to Pluto, a fixed zodiac row and the lunar node
// nearer the Moon, each numbered twice (where it stands, and what it is compared with); every
// cell tells by how many steps the distance of two bodies in the first numbering differs from
// their distance in the second.
#pragma once

#include <array>
#include <cstdint>

#include "engine/chart_slot.h"

namespace nv::chart {

inline constexpr int kHoffRows = 12;
inline constexpr int kHoffZodiacRow = 10;  // no body: the numbers 0 and 2
inline constexpr int kHoffNodeRow = 11;    // the node nearer the Moon

enum HoffScheme : int { kHoffZodiacal = 1, kHoffEarthly = 2, kHoffTransit = 3 };

// The object shown in rows 0..9 (the node row chooses between the two nodes).
inline constexpr std::array<int, 10> kHoffRowObjects = {engine::Moon, engine::Sun, engine::Mercury, engine::Venus, engine::Mars, engine::Jupiter, engine::Saturn, engine::Uranus, engine::Neptune, engine::Pluto};

// What one chart gives the table, row by row (row 10 is unused): the longitude, whether the
// body moves direct, and the house of the longitude (read by the earthly scheme only).
struct HoffPass {
  std::array<double, kHoffRows> Position{};
  std::array<bool, kHoffRows> Direct{};
  std::array<int, kHoffRows> House{};
};

struct HoffRow {
  double PosA = 0, PosB = 0;  // longitudes of the first and (transit scheme) the second chart
  bool DirectA = true, DirectB = true;
  int NumberA = 0, NumberB = 0;                  // 0..12
  std::array<std::uint8_t, kHoffRows> Cells{};   // 0..6
  std::array<std::uint8_t, kHoffRows> AspectMarks{};
  int RowSum = 0;        // column "Сум" (the zodiac row shows two thirds of its raw sum)
  int ZeroSixCount = 0;  // column "Мах"
  bool CtMark = false;   // column "ЦТ"
  int AspectTally = 0;   // column "Экс"
};

struct HoffWork {
  std::array<HoffRow, kHoffRows> Rows{};
  int Total = 0;  // the twelve raw row sums
  int Scheme = kHoffZodiacal;
};

// min(|a − b|, 12 − |a − b|): the distance of two numbers 1..12 round the circle, 0..6.
int SignDistance(int a, int b);
// The node nearer the Moon by the shorter arc: object 14 when its arc is the smaller, else
// object 15 (equal arcs give 15).
int HoffNodeObject(double moon, double northNode, double southNode);

// What a chart gives: the longitudes of objects 0..9, 14 and 15 and the daily motions of
// objects 0..9 (degrees per day). The Moon, the Sun, the node and the zodiac row count as
// direct; a planet moves direct only with a motion above 0 (a standing one counts retrograde).
// The houses are left 0 for the caller that needs them.
HoffPass HoffPassFromChart(const std::array<double, engine::kObjectCount>& position,
                            const std::array<double, 10>& dailyMotion);

// Whether a row gets the mark "ЦТ": it needs three cells of 0 or 6, and then the pair of the
// total (less 100, taken as a byte) and the row's sum must fall in one of the table's ranges.
bool HoffCtMark(int total, int rowSum, int zeroSixCount);

// The whole table of a scheme: `a` is the chart that is numbered (the radix, or the transit in
// scheme 3), `b` the radix that scheme 3 compares it with (unused in schemes 1 and 2).
HoffWork ComputeHoff(const HoffPass& a, const HoffPass& b, int scheme);

}  // namespace nv::chart
