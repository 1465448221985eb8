// The text-mode kit's one-line real-number entry: a prompt and an edit field at a row and
// column. The field starts with the default written with the given decimals; the first typed
// character replaces it, Backspace, Delete, Left, Right, Home and End edit it. Enter accepts a
// number within the range (a comma is taken for the decimal point); anything else is refused
// with a beep and the entry goes on. Esc ends it with the default.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/palette.h"

namespace nv::plat {

struct RealEntry {
  int row = 1, col = 1;            // where the prompt starts
  std::string_view prompt;         // CP866
  int width = 10;                  // characters of the field
  int decimals = 2;
  std::uint8_t promptAttr = palette::kBlackOnGreen, fieldAttr = palette::kYellowOnRed;
  double min = 0, max = 0;         // the accepted range, both ends included
};

inline constexpr int kRefuseToneHz = 880, kRefuseToneMs = 120;

// The number a field text holds, when it is one ("1.30", " 12,5 ", "-0.5"; not "1.2.3", "").
std::optional<double> ParseRealField(std::string_view text);

// Runs the entry with value as the default; returns the value accepted (the default after Esc).
double ReadReal(const RealEntry& entry, double value);

}  // namespace nv::plat
