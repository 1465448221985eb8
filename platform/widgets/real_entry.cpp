// ReadReal: edit one field of digits until a number in range is accepted or Esc.
#include "platform/widgets/real_entry.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/console.h"
#include "platform/keys.h"
#include "platform/text_screen.h"

namespace nv::plat {

// Edits a number as plain text and converts it only on Enter. ReadReal redraws the field before
// each key and applies the key to text and pos; ParseRealField then judges the whole text, and the
// range test decides between leaving and a beep. The argument value is overwritten only on
// acceptance, so Esc returns it unrounded.
std::optional<double> ParseRealField(std::string_view text) {
  std::string s;
  for (char c : text) s += c == ',' ? '.' : c;
  const std::size_t first = s.find_first_not_of(' ');
  if (first == std::string::npos) return std::nullopt;
  s = s.substr(first, s.find_last_not_of(' ') - first + 1);
  bool digit = false, point = false;
  // The scan admits one leading sign, digits and one point, because strtod alone would stop
  // quietly at the "x" of "12x" and would also take "1e5".
  for (std::size_t i = 0; i < s.size(); ++i) {
    const char c = s[i];
    if (c >= '0' && c <= '9') {
      digit = true;
    } else if (c == '.' && !point) {
      point = true;
    } else if ((c == '-' || c == '+') && i == 0) {
    } else {
      return std::nullopt;
    }
  }
  // Refuses a lone "-" or "."; "5." and ".5" pass.
  if (!digit) return std::nullopt;
  return std::strtod(s.c_str(), nullptr);
}

namespace {
std::string Format(double v, int decimals) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
  return buf;
}
}  // namespace

double ReadReal(const RealEntry& e, double value) {
  const int fieldCol = e.col + static_cast<int>(e.prompt.size());
  const std::size_t width = static_cast<std::size_t>(e.width);
  std::string text = Format(value, e.decimals);
  if (text.size() > width) text.resize(width);
  std::size_t pos = text.size();
  bool untouched = true;  // the first typed character replaces the default
  const bool cursorWasVisible = CursorVisible();
  ShowCursor();
  FastWrite(e.prompt, e.row, e.col, e.promptAttr);
  for (;;) {
    FillRect(fieldCol, e.row, fieldCol + e.width - 1, e.row, ' ', e.fieldAttr);
    FastWrite(text, e.row, fieldCol, e.fieldAttr);
    // In a full field pos equals width, so the cursor is held on the last cell: width 10 and pos
    // 10 give offset 9.
    SetCursorPos(e.row, fieldCol + static_cast<int>(std::min(pos, width - 1)));
    const std::uint16_t k = ReadKey();
    const char ch = static_cast<char>(key::CharOf(k));
    if (k == key::Esc) break;
    if (k == key::Enter) {
      auto v = ParseRealField(text);
      if (v && *v >= e.min && *v <= e.max) {
        // This is the number as written in the field: a default of 1.236 shown with two decimals
        // is accepted as 1.24.
        value = *v;
        break;
      }
      Tone(kRefuseToneHz, kRefuseToneMs);
      continue;
    }
    if (k == key::Backspace) {
      // On an untouched field Backspace clears the whole default, and the erase below then finds
      // pos at 0.
      if (untouched) {
        text.clear();
        pos = 0;
      }
      if (pos > 0) text.erase(--pos, 1);
    } else if (k == key::Del) {
      if (pos < text.size()) text.erase(pos, 1);
    } else if (k == key::Left) {
      if (pos > 0) --pos;
    } else if (k == key::Right) {
      if (pos < text.size()) ++pos;
    } else if (k == key::Home) {
      pos = 0;
    } else if (k == key::End) {
      pos = text.size();
    } else if (ch >= ' ' && ch <= '~') {
      if (untouched) {
        text.clear();
        pos = 0;
      }
      if (text.size() < width) text.insert(pos++, 1, ch);
    } else {
      continue;  // other keys leave the field as it is
    }
    // Refused entries and ignored keys skip this by continue, so the default can still be replaced
    // by typing after them. Cursor keys do reach it, which lets the user edit the default.
    untouched = false;
  }
  if (!cursorWasVisible) HideCursor();
  return value;
}

}  // namespace nv::plat
