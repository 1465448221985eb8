// The formulas of the Arabic parts file: sums and differences of chart objects of the radix,
// with an optional bracketed sum whose sign turns over in a night chart.
//
//   formula = sum [ ("+" | "-") "[" sum "]" ]
//   sum     = term { ("+" | "-") term }
//   term    = name | "D(" name ")"        D(X): the ruler of the sign that X stands in
//
// Names are those of FormulaNames(), compared without regard to letter case. Example:
// P1+[Sel-Sol] is the Ascendant plus (Moon − Sun) by day and minus (Moon − Sun) by night.
#pragma once

#include <array>
#include <string_view>

#include "engine/chart_slot.h"

namespace nv::chart {

// Error codes of a formula (0 = none).
inline constexpr int kPartOk = 0;
inline constexpr int kPartUnknownName = 8;      // a name not in FormulaNames (or no name at all)
inline constexpr int kPartBadFunction = 9;      // something other than D before the parentheses
inline constexpr int kPartBadSign = 20;         // a term not preceded by "+" or "-"
inline constexpr int kPartBadBrackets = 30;     // three or more bracketed words, or no sign before "["
inline constexpr int kPartObjectOff = 100;      // + object index: the object is not in the radix

// The names formulas use for objects 0..30.
const std::array<std::string_view, engine::kObjectCount>& FormulaNames();
// The object of a name, without regard to letter case; −1 when it is none.
int FormulaObject(std::string_view name);

struct PartValue {
  int Error = kPartOk;
  double Longitude = 0;  // 0 <= x < 360 when Error is 0
};

// A formula against the given radix; dayChart chooses the sign of the bracketed sum. An object
// that is off in the radix, or not computed, is error 100 + its index (for D(X) also the ruler).
PartValue EvaluatePartIn(std::string_view formula, const engine::ChartSlot& radix, bool dayChart);
// A formula against the radix as it stands (day or night from the Sun's house, a body within
// nextHouseDegrees before a cusp counting to the next house).
PartValue EvaluatePart(std::string_view formula, const engine::ChartSlot& radix, double nextHouseDegrees);

}  // namespace nv::chart
