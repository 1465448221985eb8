// The editing of one entry field without the screen: the text being typed, the cursor, and
// the rules of pictures and ranges that decide which keys are taken and which are refused.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/widgets/entry_form.h"

namespace nv::plat {

// One field while the user stands on it.
struct FieldEdit {
  std::string buffer;   // the value as typed (CP866)
  int cursor = 0;       // index in buffer, 0..size
  int scroll = 0;       // first character shown (long text fields)
  bool fresh = true;    // nothing typed yet: the first character replaces the whole value
  bool changed = false; // the buffer no longer is the variable's own text
};

enum class KeyOutcome {
  Taken,    // the key edited the field
  Refused,  // the key would break the picture or the range: beep
  NotMine   // not an editing key: moving, leaving, or nothing
};

// The text of the field's variable as the field shows it.
std::string ValueText(const EntryField& field);
// Starts editing with the variable's text, the cursor at its end.
FieldEdit StartEdit(const EntryField& field);
// Applies one key to the field.
KeyOutcome ApplyKey(const EntryField& field, FieldEdit& edit, std::uint16_t key);

// The number a numeric buffer holds: blanks around it are ignored, an empty buffer is 0;
// nothing when it is no number or does not fit the picture.
std::optional<double> PictureNumber(std::string_view picture, std::string_view buffer);
// Whether the buffer may stand while typing: it fits the picture, and no further typing could
// bring it back into the range (too large, or negative below the range).
bool MayType(const EntryField& field, std::string_view buffer);
// Whether the user may leave the field with this buffer: a number inside the range.
bool MayLeave(const EntryField& field, std::string_view buffer);
// Writes the buffer into the field's variable when it was changed.
void StoreEdit(const EntryField& field, const FieldEdit& edit);
// The column of the buffer's first character within the field (numbers are right-aligned).
int ShownOffset(const EntryField& field, const FieldEdit& edit);
// The `width` characters the field shows: text scrolled to the cursor while editing, numbers
// at the right of the field.
std::string ShownText(const EntryField& field, const FieldEdit* edit);

}  // namespace nv::plat
