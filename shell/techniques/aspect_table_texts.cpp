// The small texts of the aspect and midpoint screens.
#include "shell/techniques/aspect_table_texts.h"

#include <array>
#include <cstdio>

#include "engine/chart_slot.h"
#include "engine/packed.h"
#include "platform/files/cp866.h"

using nv::engine::DecimalToPacked, nv::engine::ObjectShortNames, nv::engine::RoundPackedToMinutes;

namespace nv::shell {

// Turns numbers and table entries into the short strings that the screens line up in columns; the
// functions change no shared state, and a width here is a count of bytes, one to a CP866
// character.
std::string PadRight(std::string text, std::size_t width) {
  if (text.size() < width) text.append(width - text.size(), ' ');
  return text;
}

std::string DegreesMinutesText(double degrees) {
  // Rounded to the minute, so that 29°59'50" reads 30.00 and never 29.60.
  char buf[32];
  std::snprintf(buf, sizeof buf, "%6.2f", RoundPackedToMinutes(DecimalToPacked(degrees)));
  return buf;
}

std::string TrimmedShortName(int object) {
  std::string name = ObjectShortNames()[static_cast<std::size_t>(object)];
  // For a name of blanks only, find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole
  // string is erased. The next line then works on an empty string and leaves it empty.
  name.erase(name.find_last_not_of(' ') + 1);
  name.erase(0, name.find_first_not_of(' '));
  return name;
}

std::string_view SlotShortLabel(int slot) {
  using nv::operator""_cp;
  static const std::array<std::string_view, 6> kLabels = {"рад."_cp, "транз."_cp, "прогр"_cp, "дирек"_cp, "", ""};
  return slot >= 1 && slot <= 6 ? kLabels[static_cast<std::size_t>(slot - 1)] : std::string_view{};
}

}  // namespace nv::shell
