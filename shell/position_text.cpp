// Position texts and the names of the signs and houses.
#include "shell/position_text.h"

#include <cmath>

#include "engine/angles.h"
#include "engine/houses.h"
#include "engine/sexagesimal.h"
#include "platform/files/cp866.h"
#include "settings/settings.h"
#include "shell/program.h"

using nv::engine::ChartSlot, nv::engine::DegMinSec, nv::engine::Fold,
      nv::engine::HouseOfPosition, nv::engine::ObjectNameTable, nv::engine::ObjectShortNames,
      nv::engine::RoundToParts, nv::engine::RoundToPartsWithinSign, nv::engine::RoundToSeconds,
      nv::engine::RoundToSecondsWithinSign, nv::engine::WholeAndParts;

namespace nv::shell {

namespace {

// A binary fraction such as 0.1 × 60 comes out as 5.999…; the guard, far below a second,
// lets the whole minutes be the ones the value stands for.
constexpr double kMinuteGuard = 1e-9;

// Only lengthens: text already at or over the width is returned whole, so a long name pushes the
// following column right instead of being cut. The width counts bytes, which in CP866 are
// characters.
std::string Pad(std::string s, std::size_t width) {
  if (s.size() < width) s.append(width - s.size(), ' ');
  return s;
}

// Expects a value already floored; the cast drops any fraction, and going through an integer
// avoids the six decimals std::to_string gives a double.
std::string Number(double whole) { return std::to_string(static_cast<long long>(whole)); }

// The sign index 0..11 of a longitude and the longitude within that sign.
int SignIndex(double x) {
  // The floor must come before the conversion to an integer: -10 gives -1 and then 11, the last
  // sign, where plain truncation would give 0. Above the circle 365 gives 12, then 0. The
  // remainder of a negative number is negative in C++, hence the added 12 below.
  long long s = static_cast<long long>(std::floor(x / 30.0)) % 12;
  return static_cast<int>(s < 0 ? s + 12 : s);
}
// Uses the same floor as SignIndex, so the two always agree on the sign: -10 gives 20 and 365
// gives 5.
double WithinSign(double x) { return x - 30.0 * std::floor(x / 30.0); }

// "12gr.34min." and "12g34m56s" of rounded parts: the 60th minute or second has carried.
std::string MinutesText(const WholeAndParts& r) {
  // Neither number is padded, so the text varies in width: 90 degrees is "90gr.0min.".
  return std::to_string(r.whole) + "gr." + std::to_string(r.parts) + "min.";
}
std::string SecondsText(const DegMinSec& r) {
  return std::to_string(r.degrees) + "g" + std::to_string(r.minutes) + "m" + std::to_string(r.seconds) + "s";
}

}  // namespace

const std::array<std::string, 12>& SignNames() {
  // Built at the first call and kept until the program ends, so callers may hold the reference.
  // The order must follow the zodiac, because SignIndex is used directly as the index.
  static const std::array<std::string, 12> names = {
      std::string("Овен"_cp), std::string("Телец"_cp), std::string("Близнецы"_cp), std::string("Рак"_cp),     std::string("Лев"_cp),     std::string("Дева"_cp),
      std::string("Весы"_cp), std::string("Скорпион"_cp), std::string("Стрелец"_cp), std::string("Козерог"_cp), std::string("Водолей"_cp), std::string("Рыбы"_cp)};
  return names;
}

const std::array<std::string, 12>& ShortSignNames() {
  // Each entry is blank-filled to five characters, which lets ShortSignDegText line up its degrees
  // without calling Pad.
  static const std::array<std::string, 12> names = {
      std::string("Овен "_cp), std::string("Телец"_cp), std::string("Близн"_cp), std::string("Рак  "_cp), std::string("Лев  "_cp), std::string("Дева "_cp),
      std::string("Весы "_cp), std::string("Скорп"_cp), std::string("Стрел"_cp), std::string("Козер"_cp), std::string("Водол"_cp), std::string("Рыбы "_cp)};
  return names;
}

const std::array<std::string, 12>& HouseNames() {
  static const std::array<std::string, 12> names = {
      std::string("I-Доме"_cp),   std::string("II-Доме"_cp),  std::string("III-Доме"_cp), std::string("IV-Доме"_cp), std::string("V-Доме"_cp),  std::string("VI-Доме"_cp),
      std::string("VII-Доме"_cp), std::string("VIII-Доме"_cp), std::string("IX-Доме"_cp), std::string("X-Доме"_cp),  std::string("XI-Доме"_cp), std::string("XII-Доме"_cp)};
  return names;
}

int SignOfLongitude(double x) { return SignIndex(x) + 1; }

std::string DegMinText(double x) {
  // The whole degree below x (−0.5 is −1 and 30 minutes), its minutes rounded with the carry.
  const double below = std::floor(x);
  // The fraction is never negative here, and a carry comes back as a whole degree: for 12.995 the
  // 59.7 minutes round to 60, r is 1 and 0, and adding the floor 12 gives "13gr.0min.".
  WholeAndParts r = RoundToParts(x - below, 60);
  r.whole += static_cast<std::int64_t>(below);
  return MinutesText(r);
}

std::string DegMinSecText(double x) { return SecondsText(RoundToSeconds(x)); }

std::string DegMinShortText(double x) {
  double whole = std::floor(x);
  // Minutes are cut, not rounded, unlike in DegMinText: 5.999 shows as 5.59. No carry into the
  // degrees is made here.
  double minutes = std::floor((x - whole) * 60.0 + kMinuteGuard);
  std::string d = Number(whole), m = Number(minutes);
  // Degrees are filled with a blank and minutes with a zero, so values from 0 to 99 take five
  // characters.
  if (d.size() < 2) d = " " + d;
  if (m.size() < 2) m = "0" + m;
  return d + "." + m;
}

std::string SignDegText(double x) {
  // The sign is chosen from the unrounded x, so the degrees need the within-sign rounding: a plain
  // carry at 29.995 would print 30 degrees beside the earlier sign.
  return Pad(SignNames()[SignIndex(x)], 8) + " " + MinutesText(RoundToPartsWithinSign(WithinSign(x), 60));
}

std::string ShortSignDegText(double x) {
  return ShortSignNames()[SignIndex(x)] + " " + DegMinShortText(WithinSign(x));
}

std::string SignDegSecText(double x) {
  return SignNames()[SignIndex(x)] + " " + SecondsText(RoundToSecondsWithinSign(WithinSign(x)));
}

std::string ObjectSignText(const ObjectNameTable& names, const ChartSlot& slot, int object) {
  double x = slot.Position[static_cast<std::size_t>(object)];
  // Object and sign are padded together, not separately, so only the degrees form a column; the
  // sign starts right after the name.
  return Pad(names[static_cast<std::size_t>(object)] + " " + SignNames()[SignIndex(x)], 20) +
         " " + MinutesText(RoundToPartsWithinSign(WithinSign(x), 60));
}

std::string ObjectHouseText(const ObjectNameTable& names, const ChartSlot& slot, int object, int house) {
  double x = slot.Position[static_cast<std::size_t>(object)];
  // The range test guards the index: a house outside 1..12 prints as "?" instead of reading past
  // the table.
  std::string houseName = house >= 1 && house <= 12 ? HouseNames()[static_cast<std::size_t>(house - 1)] : "?";
  return names[static_cast<std::size_t>(object)] + std::string("  в "_cp) + houseName + " (" +
         SignDegText(x) + ")";
}

std::string ObjectHouseText(const Program& program, int slot, int object) {
  const ChartSlot& s = program.slots[slot];
  // The house depends on the NextHouseDegrees setting as well as on the slot, so the same chart
  // can give another text after that setting changes.
  return ObjectHouseText(program.objectNames, s, object,
                         HouseOfPosition(s, s.Position[static_cast<std::size_t>(object)], program.settings.NextHouseDegrees));
}

std::string ObjectArcText(const ObjectNameTable& names, const ChartSlot& slot, int a, int b) {
  // Fold makes the order of a and b matter only for the names: positions 350 and 10 differ by 340
  // and print as 20gr.0min. either way round.
  double pa = slot.Position[static_cast<std::size_t>(a)], pb = slot.Position[static_cast<std::size_t>(b)];
  return names[static_cast<std::size_t>(a)] + " - " + names[static_cast<std::size_t>(b)] +
         " " + DegMinText(Fold(pa - pb));
}

std::string ObjectBarText(int k) {
  std::string name;
  // Blanks are dropped wherever they stand, inside the name too, before the padding restores a
  // common width.
  for (char c : ObjectShortNames()[static_cast<std::size_t>(k)])
    if (c != ' ') name += c;
  return Pad(name, 6);
}

// Houses 1..12 all come out five characters wide: " 1-Д " and " 12-Д".
std::string HouseBarText(int k) { return " " + Pad(std::to_string(k) + std::string("-Д"_cp), 4); }

}  // namespace nv::shell
