// The editing of one entry field: pictures, ranges and the editing keys, without the screen.
#include "platform/widgets/entry_field.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/files/cp866.h"
#include "platform/keys.h"

namespace nv::plat {

namespace {

bool IsNumeric(FieldKind kind) {
  return kind == FieldKind::Integer || kind == FieldKind::Byte || kind == FieldKind::Real;
}

// The character a key types, or 0 when it types none (function keys, controls, the grey keys
// of an enhanced keyboard which carry 0xE0 with their scan code).
std::uint8_t TypedChar(std::uint16_t key) {
  const std::uint8_t ch = key::CharOf(key), scan = key::ScanOf(key);
  if (ch < 0x20 || ch == 0x7F) return 0;
  if (ch == 0xE0 && scan != 0) return 0;
  return ch;
}

// How a picture splits: places before the point (of which '#' places may hold the sign), and
// places after it.
struct PictureShape {
  int wholePlaces = 0;
  int decimalPlaces = 0;
  bool hasPoint = false;
  bool signAllowed = false;
};

PictureShape ShapeOf(std::string_view picture) {
  PictureShape s;
  for (char c : picture) {
    if (c == '.') {
      s.hasPoint = true;
    } else if (s.hasPoint) {
      ++s.decimalPlaces;
    } else {
      ++s.wholePlaces;
      if (c == '#') s.signAllowed = true;
    }
  }
  return s;
}

std::string_view Trimmed(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

// Whether the buffer is a number or the beginning of one ("-", ".") that fits the picture.
bool FitsPicture(std::string_view picture, std::string_view buffer) {
  PictureShape shape = ShapeOf(picture);
  std::string_view s = Trimmed(buffer);
  int whole = 0, decimals = 0;
  bool sign = false, point = false;
  for (std::size_t i = 0; i < s.size(); ++i) {
    char c = s[i];
    if (c == '-' && i == 0) {
      sign = true;
    } else if (c == '.' && !point) {
      point = true;
    } else if (c >= '0' && c <= '9') {
      (point ? decimals : whole) += 1;
    } else {
      return false;
    }
  }
  if (sign && !shape.signAllowed) return false;
  if (point && !shape.hasPoint) return false;
  return whole + (sign ? 1 : 0) <= shape.wholePlaces && decimals <= shape.decimalPlaces;
}

// Whether one more digit could still be typed before the point.
bool HasRoomForAWholeDigit(std::string_view picture, std::string_view buffer) {
  std::string_view s = Trimmed(buffer);
  std::size_t point = s.find('.');
  std::size_t whole = point == std::string_view::npos ? s.size() : point;
  return static_cast<int>(whole) < ShapeOf(picture).wholePlaces;
}

int DecimalsOf(std::string_view picture) { return ShapeOf(picture).decimalPlaces; }

int LengthLimit(const EntryField& field) {
  return field.kind == FieldKind::Text ? field.maxLength : static_cast<int>(field.picture.size());
}

void KeepCursorInView(const EntryField& field, FieldEdit& edit) {
  // After the last character of a value that cannot grow there is nothing to type: the cursor
  // needs no cell of its own there (it is drawn on the last one), so a full field stays whole.
  const bool full = static_cast<int>(edit.buffer.size()) >= LengthLimit(field);
  const int cell = full && edit.cursor > 0 && edit.cursor == static_cast<int>(edit.buffer.size()) ? edit.cursor - 1
                                                                                                  : edit.cursor;
  if (cell < edit.scroll) edit.scroll = cell;
  if (cell >= edit.scroll + field.width) edit.scroll = cell - field.width + 1;
  if (edit.scroll < 0) edit.scroll = 0;
}

// Puts a candidate buffer in place when the field may hold it.
KeyOutcome TryBuffer(const EntryField& field, FieldEdit& edit, std::string candidate, int cursor) {
  // A value that came in longer than the field holds may still be shortened.
  if (static_cast<int>(candidate.size()) > LengthLimit(field) && candidate.size() > edit.buffer.size())
    return KeyOutcome::Refused;
  if (IsNumeric(field.kind) && !MayType(field, candidate)) return KeyOutcome::Refused;
  edit.buffer = std::move(candidate);
  edit.cursor = cursor;
  edit.fresh = false;
  edit.changed = true;
  return KeyOutcome::Taken;
}

KeyOutcome ApplyYesNoKey(FieldEdit& edit, std::uint16_t key) {
  std::uint8_t ch = cp866::ToUpper(TypedChar(key));
  bool yes = edit.buffer == YesText();
  if (key == key::Space) {
    yes = !yes;
  } else if (ch == 'Y' || ch == '1' || ch == static_cast<std::uint8_t>("Д"_cp[0])) {
    yes = true;
  } else if (ch == 'N' || ch == '0' || ch == static_cast<std::uint8_t>("Н"_cp[0])) {
    yes = false;
  } else {
    return ch ? KeyOutcome::Refused : KeyOutcome::NotMine;
  }
  edit.buffer = std::string(yes ? YesText() : NoText());
  edit.cursor = 0;  // a word, not a text to move in: it is always shown from its first letter
  edit.scroll = 0;
  edit.changed = true;
  edit.fresh = false;
  return KeyOutcome::Taken;
}

}  // namespace

std::string_view YesText() { return "ДА"_cp; }
std::string_view NoText() { return "НЕТ"_cp; }

std::string ValueText(const EntryField& field) {
  char text[64];
  switch (field.kind) {
    case FieldKind::Text:
      return field.text ? *field.text : std::string();
    case FieldKind::Integer:
      return std::to_string(field.integer ? *field.integer : 0);
    case FieldKind::Byte:
      return std::to_string(field.byte ? *field.byte : 0);
    case FieldKind::Real:
      std::snprintf(text, sizeof text, "%.*f", DecimalsOf(field.picture), field.real ? *field.real : 0.0);
      return text;
    case FieldKind::YesNo:
      return std::string(field.flag && *field.flag ? YesText() : NoText());
    case FieldKind::Choice:
      return field.choiceText;
  }
  return {};
}

FieldEdit StartEdit(const EntryField& field) {
  FieldEdit edit;
  edit.buffer = ValueText(field);
  // The cursor goes to the end of the value, except in a yes/no field: "НЕТ" just fills its
  // three cells, and a cursor after it would scroll the "Н" out of view.
  edit.cursor = field.kind == FieldKind::YesNo ? 0 : static_cast<int>(edit.buffer.size());
  KeepCursorInView(field, edit);
  return edit;
}

std::optional<double> PictureNumber(std::string_view picture, std::string_view buffer) {
  if (!FitsPicture(picture, buffer)) return std::nullopt;
  std::string s(Trimmed(buffer));
  if (s.empty()) return 0.0;
  if (s == "-" || s == "." || s == "-.") return std::nullopt;
  return std::strtod(s.c_str(), nullptr);
}

bool MayType(const EntryField& field, std::string_view buffer) {
  if (!FitsPicture(field.picture, buffer)) return false;
  auto value = PictureNumber(field.picture, buffer);
  if (!value) return true;  // "-" or "." on the way to a number
  // Typing more digits only moves a value away from zero, so a value above the range, or
  // one below it on the negative side, can never come right; a small positive value below
  // the range can (typing "0" on the way to "05" in a field of 1..12).
  if (*value > field.high && *value > 0) return false;
  if (*value < field.low && *value < 0) return false;
  if (*value < field.low) return HasRoomForAWholeDigit(field.picture, buffer);
  return true;
}

bool MayLeave(const EntryField& field, std::string_view buffer) {
  if (!IsNumeric(field.kind)) return true;
  auto value = PictureNumber(field.picture, buffer);
  return value && *value >= field.low && *value <= field.high;
}

void StoreEdit(const EntryField& field, const FieldEdit& edit) {
  if (!edit.changed) return;
  switch (field.kind) {
    case FieldKind::Text:
      if (field.text) *field.text = edit.buffer;
      break;
    case FieldKind::Integer:
      if (auto v = PictureNumber(field.picture, edit.buffer); v && field.integer)
        *field.integer = static_cast<std::int32_t>(std::trunc(*v));
      break;
    case FieldKind::Byte:
      if (auto v = PictureNumber(field.picture, edit.buffer); v && field.byte)
        *field.byte = static_cast<std::uint8_t>(std::trunc(*v));
      break;
    case FieldKind::Real:
      if (auto v = PictureNumber(field.picture, edit.buffer); v && field.real) *field.real = *v;
      break;
    case FieldKind::YesNo:
      if (field.flag) *field.flag = edit.buffer == YesText();
      break;
    case FieldKind::Choice:
      break;
  }
}

KeyOutcome ApplyKey(const EntryField& field, FieldEdit& edit, std::uint16_t key) {
  if (field.kind == FieldKind::YesNo) return ApplyYesNoKey(edit, key);
  std::uint8_t ch = TypedChar(key);
  if (field.kind == FieldKind::Choice) return ch ? KeyOutcome::Refused : KeyOutcome::NotMine;

  KeyOutcome outcome = KeyOutcome::Taken;
  const int size = static_cast<int>(edit.buffer.size());
  if (ch == ' ' && IsNumeric(field.kind)) return KeyOutcome::Refused;  // no blanks inside a number
  if (ch) {
    if (edit.fresh) {
      outcome = TryBuffer(field, edit, std::string(1, static_cast<char>(ch)), 1);
    } else {
      std::string candidate = edit.buffer;
      candidate.insert(static_cast<std::size_t>(edit.cursor), 1, static_cast<char>(ch));
      outcome = TryBuffer(field, edit, std::move(candidate), edit.cursor + 1);
    }
  } else if (key == key::Backspace) {
    if (edit.cursor == 0) return KeyOutcome::Refused;
    std::string candidate = edit.buffer;
    candidate.erase(static_cast<std::size_t>(edit.cursor - 1), 1);
    outcome = TryBuffer(field, edit, std::move(candidate), edit.cursor - 1);
  } else if (key == key::Del) {
    if (edit.cursor >= size) return KeyOutcome::Refused;
    std::string candidate = edit.buffer;
    candidate.erase(static_cast<std::size_t>(edit.cursor), 1);
    outcome = TryBuffer(field, edit, std::move(candidate), edit.cursor);
  } else if (key == key::Left) {
    edit.cursor = edit.cursor > 0 ? edit.cursor - 1 : 0;
    edit.fresh = false;
  } else if (key == key::Right) {
    edit.cursor = edit.cursor < size ? edit.cursor + 1 : size;
    edit.fresh = false;
  } else if (key == key::Home) {
    edit.cursor = 0;
    edit.fresh = false;
  } else if (key == key::End) {
    edit.cursor = size;
    edit.fresh = false;
  } else {
    return KeyOutcome::NotMine;
  }
  KeepCursorInView(field, edit);
  return outcome;
}

int ShownOffset(const EntryField& field, const FieldEdit& edit) {
  if (!IsNumeric(field.kind)) return 0;
  return std::max(0, field.width - static_cast<int>(edit.buffer.size()));
}

std::string ShownText(const EntryField& field, const FieldEdit* edit) {
  std::string text = edit ? edit->buffer : ValueText(field);
  const auto width = static_cast<std::size_t>(field.width);
  if (IsNumeric(field.kind)) {  // numbers stand at the right of their field
    if (text.size() < width) text.insert(0, width - text.size(), ' ');
    return text.substr(0, width);
  }
  std::size_t from = edit ? static_cast<std::size_t>(edit->scroll) : 0;
  text = from < text.size() ? text.substr(from) : std::string();
  text.resize(width, ' ');
  return text;
}

}  // namespace nv::plat
