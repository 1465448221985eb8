// Evaluating the formula of an Arabic part against the radix.
#include "chart/arabic_parts_formula.h"

#include "chart/aspects_geometry.h"
#include "chart/rulers.h"
#include "chart/text_words.h"
#include "engine/houses.h"
#include "platform/files/cp866.h"

using nv::engine::ChartSlot, nv::engine::IsDayChart,
      nv::engine::NotComputed, nv::engine::kObjectCount, nv::engine::kOff;

namespace nv::chart {

namespace {
// The position in this table is the object number that FormulaObject returns and ObjectValue uses
// to index the radix, so the order must match the object numbering of ChartSlot.
constexpr std::array<std::string_view, kObjectCount> kFormulaNames = {
    "Sol",  "Sel",  "Mer", "Ven", "Mar", "Jup", "Sat", "Ur",   "Nep",  "Pl",   "P1",
    "P7",   "P4",   "P10", "Nod1", "Nod2", "P2", "P3", "P5",  "P6",   "P8",   "P9",
    "P11",  "P12",  "Obj1", "Obj2", "Obj3", "Obj4", "Obj5", "Obj6", "Obj7"};

bool SameNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (cp866::ToUpper(static_cast<std::uint8_t>(a[i])) != cp866::ToUpper(static_cast<std::uint8_t>(b[i]))) return false;
  return true;
}

// The position of an object of the radix, or the error of an object that is not there.
PartValue ObjectValue(const ChartSlot& radix, int object) {
  double lon = radix.Position[static_cast<std::size_t>(object)];
  // The negated range test also turns away NaN, for which both comparisons are false. The code
  // carries the object: with Sat (index 6) switched off the error is 106.
  if (radix.ObjectOn[static_cast<std::size_t>(object)] == kOff || lon == NotComputed || !(lon >= 0.0 && lon < 360.0))
    return {kPartObjectOff + object, 0};
  return {kPartOk, lon};
}

// A name, or D(name): the ruler of the sign the named object stands in.
PartValue TermValue(std::string_view term, const ChartSlot& radix) {
  std::size_t open = term.find('(');
  if (open == std::string_view::npos) {
    int object = FormulaObject(term);
    if (object < 0) return {kPartUnknownName, 0};
    return ObjectValue(radix, object);
  }
  std::size_t close = term.find(')', open + 1);
  bool trailing = close != std::string_view::npos && close + 1 < term.size();
  // Letter case is ignored, so d(Sol) works too, while text after the closing parenthesis, as in
  // D(Sol)x, gives kPartBadFunction.
  if (!SameNoCase(term.substr(0, open), "D") || trailing) return {kPartBadFunction, 0};
  std::string_view inner = term.substr(open + 1, close == std::string_view::npos ? std::string_view::npos : close - open - 1);
  int object = FormulaObject(inner);
  if (object < 0) return {kPartUnknownName, 0};
  PartValue at = ObjectValue(radix, object);
  if (at.Error != kPartOk) return at;
  // The ruler must itself be present in the radix; if it is off, the error names the ruler and not
  // the object inside the parentheses.
  return ObjectValue(radix, SignRuler(at.Longitude));
}

// Terms between "+" and "-"; each takes the sign in front of the first place its text occurs.
PartValue SumValue(std::string_view sum, const ChartSlot& radix) {
  double total = 0;
  for (const Word& term : SplitWords(sum, "+-")) {
    std::size_t first = sum.find(term.Text);
    double sign = 1.0;
    // A term at the very start has no sign and is added; in "-Sol" the term starts at 1, so the
    // leading minus counts.
    if (first > 0) {
      char before = sum[first - 1];
      if (before == '-') sign = -1.0;
      else if (before != '+') return {kPartBadSign, 0};
    }
    PartValue v = TermValue(term.Text, radix);
    if (v.Error != kPartOk) return v;
    total += sign * v.Longitude;
  }
  // The total is left unreduced and may be negative or above 360; EvaluatePartIn reduces once,
  // after both sums are combined.
  return {kPartOk, total};
}
}  // namespace

const std::array<std::string_view, kObjectCount>& FormulaNames() { return kFormulaNames; }

int FormulaObject(std::string_view name) {
  for (int i = 0; i < kObjectCount; ++i)
    if (SameNoCase(name, kFormulaNames[static_cast<std::size_t>(i)])) return i;
  return -1;
}

PartValue EvaluatePartIn(std::string_view formula, const ChartSlot& radix, bool dayChart) {
  // P1+[Sel-Sol] splits into "P1+" and "Sel-Sol"; the plus left at the end of the first word adds
  // no term there and is read again below as the sign of the bracket.
  auto words = SplitWords(formula, "[]");
  if (words.empty()) return {kPartUnknownName, 0};
  if (words.size() > 2) return {kPartBadBrackets, 0};
  double sign = 0;  // of the bracketed sum; none without brackets
  if (words.size() == 2) {
    std::size_t open = formula.find('[');
    // A bracket at the very start, as in [Sel-Sol]+P1, has no sign before it and is refused.
    if (open == std::string_view::npos || open == 0) return {kPartBadBrackets, 0};
    char before = formula[open - 1];
    if (before != '+' && before != '-') return {kPartBadBrackets, 0};
    sign = before == '+' ? 1.0 : -1.0;
    // With P1 at 10, Sel at 100 and Sol at 40, the day result is 10 + 60 = 70; by night it is 10 -
    // 60 = -50, which ReduceDegrees turns into 310.
    if (!dayChart) sign = -sign;  // by night the bracketed sum is taken the other way
  }
  PartValue first = SumValue(words[0].Text, radix);
  if (first.Error != kPartOk) return first;
  double value = first.Longitude;
  if (words.size() == 2) {
    PartValue second = SumValue(words[1].Text, radix);
    if (second.Error != kPartOk) return second;
    value += sign * second.Longitude;
  }
  return {kPartOk, ReduceDegrees(value)};
}

PartValue EvaluatePart(std::string_view formula, const ChartSlot& radix, double nextHouseDegrees) {
  return EvaluatePartIn(formula, radix, IsDayChart(radix, nextHouseDegrees));
}

}  // namespace nv::chart
