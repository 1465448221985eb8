// The directions table of the radix: for pairs of objects, the arc of the zodiac from one
// object to a conjunction, sextile, square, trine or opposition point of the other, read as an
// age at one degree per year, sorted by the size of the arc.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/chart_slot.h"

namespace nv::techniques {

enum DirectionKind : int {
  kDirConjunction = 1, kDirSextile = 2, kDirSquare = 3, kDirTrine = 4, kDirOpposition = 5
};
// Bit k set: points of kind k are made (conjunction points are made whatever the set holds).
inline constexpr std::uint32_t kAllDirectionKinds = 0x3Eu;  // kinds 1..5

inline constexpr std::size_t kMaxDirectionPoints = 200;
inline constexpr std::size_t kMaxDirections = 400;
inline constexpr double kMaxDirectionArc = 100.0;  // degrees, included

// A point of the zodiac that radix objects are directed to.
struct DirectionPoint {
  double Longitude = 0;  // 0 <= x < 360
  int Object = 0;        // the radix object whose position (or aspect point) this is
  int Kind = kDirConjunction;
};

struct Direction {
  std::size_t Point = 0;  // index into DirectionTable::Points
  int Significator = 0;   // the radix object that is directed
  double Arc = 0;         // signed, |Arc| <= 100; negative when the point lies behind
};

struct DirectionTable {
  std::vector<DirectionPoint> Points;
  std::vector<Direction> List;  // sorted by |Arc|, equal arcs in the order found
};

// The table of a radix from its positions and ObjectOn (objects that are off or hold
// NotComputed neither give points nor are directed); nothing when memory is short.
std::optional<DirectionTable> BuildDirections(const std::array<double, engine::kObjectCount>& position,
                                              const std::array<std::uint8_t, engine::kObjectCount>& objectOn,
                                              std::uint32_t kinds = kAllDirectionKinds);

// "Сатурн   дир. Квадрат " padded to 27 + "Солнце   рад. ": the object that moves first.
std::string DirectionText(const DirectionTable& table, const Direction& d);

// The year and month of a moment, as the entry form writes it (" 1973г.Март.").
using YearMonthTextFn = std::string (*)(double T);
// "ВОЗРАСТ-05.12  ВРЕМЯ- 1979г.Март.": the age in years and months (the months rounded, so
// that they can read 12) and the moment radixT + age years of 365.256 days.
std::string DirectionAgeText(double age, double radixT, YearMonthTextFn yearMonthText);

// Gives back the memory of the points and the directions.
void FreeDirections(DirectionTable& table);

}  // namespace nv::techniques
