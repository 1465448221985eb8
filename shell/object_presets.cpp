// The object sets, written as the digit rows of ObjectOn bytes for objects 0..30.
#include "shell/object_presets.h"

#include "platform/files/cp866.h"

namespace nv::shell {

namespace {

// One digit per object; '9' is the value 9 (shown, not aspected), '1' on, '0' off.
constexpr ObjectRow Row(std::string_view digits) {
  // Starts as all zeros, so a digit string shorter than the row would leave the remaining objects
  // off, while digits past the last object are ignored.
  ObjectRow row{};
  for (std::size_t i = 0; i < row.size() && i < digits.size(); ++i)
    row[i] = static_cast<std::uint8_t>(digits[i] - '0');
  return row;
}

// The position in this table is the preset number less one, and the header's constants rely on it:
// number 9 must stay "Все Планеты". In the rows with the nodes, objects 14 and 15 hold 9; the
// house rows without them have 0 there.
const std::array<ObjectPreset, kObjectPresetCount> kObjectPresets = {{
    {"Все Планеты+Дома+Парсы+Узлы"_cp, Row("1111111111199999999999990000110")},
    {"Все Планеты+Дома+Узлы"_cp,       Row("1111111111199999999999990000000")},
    {"Все Планеты+Дома"_cp,            Row("1111111111199900999999990000000")},
    {"Септенер+Дома+Парсы+Узлы"_cp,    Row("1111111000199999999999990000110")},
    {"Септенер+Дома+Узлы"_cp,          Row("1111111000199999999999990000000")},
    {"Септенер+Дома"_cp,               Row("1111111000199900999999990000000")},
    {"Все Планеты+Узлы"_cp,            Row("1111111111000099000000000000000")},
    {"Септенер+Узлы"_cp,               Row("1111111000000099000000000000000")},
    {"Все Планеты"_cp,                 Row("1111111111000000000000000000000")},
    {"Септенер"_cp,                    Row("1111111000000000000000000000000")},
    {"Только Высшие"_cp,               Row("0000000111000000000000000000000")},
    {"Очистка"_cp,                     Row("0000000000000000000000000000000")},
}};

// Kinds 1..8: transit, progression, two directions, profection, primary direction by the
// Midheaven, converse transit, regression.
constexpr std::array<ObjectRow, kUnfoldKindCount> kInitialUnfold = {
    Row("1111111111000000000000000000000"),
    Row("1111111000000000000000000000000"),
    Row("1111111111100100000000000000000"),
    Row("1111111111100100000000000000000"),
    Row("1111111111100100000000000000000"),
    Row("0000000000100100999900000000000"),
    Row("1111111111000000000000000000000"),
    Row("1111111000000000000000000000000"),
};

}  // namespace

const std::array<ObjectPreset, kObjectPresetCount>& ObjectPresets() { return kObjectPresets; }

// n is not range-checked; the caller must pass 1..12.
const ObjectRow& ObjectPresetRow(int n) { return kObjectPresets[static_cast<std::size_t>(n - 1)].objectOn; }

UnfoldRows InitialUnfoldRows() { return kInitialUnfold; }




}  // namespace nv::shell
