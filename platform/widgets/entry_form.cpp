// Entry forms: building the fields, drawing them, and the key loop that moves between fields
// and leaves the form.
#include "platform/widgets/entry_form.h"

#include <algorithm>
#include <optional>

#include "platform/console.h"
#include "platform/keys.h"
#include "platform/text_screen.h"
#include "platform/widgets/entry_field.h"

namespace nv::plat {

namespace {

// Builds a form as a list of fields that point into the caller's variables, then draws and edits
// them. Each key goes first to the field's editing rules, and only a key they don't claim can
// leave the form or move to another field. The typed text lives in one FieldEdit for the current
// field; it is checked and stored on leaving, and a new one is started for the next field.
constexpr int kRefusalHz = 880;  // the beep of a refused key
constexpr int kRefusalMs = 60;
constexpr int kYesNoWidth = 3;  // the longer of the yes and no texts

// The returned index is the number that DrawForm, EditForm and FormExit use, so it holds only
// while the order of the fields stays the same.
int Append(EntryForm& form, EntryField field) {
  form.fields.push_back(std::move(field));
  return static_cast<int>(form.fields.size()) - 1;
}

EntryField Base(FieldKind kind, const FieldOptions& o, int width) {
  EntryField f;
  f.kind = kind;
  f.prompt = std::string(o.prompt);
  f.row = o.row;
  f.promptCol = o.promptCol;
  f.col = o.col;
  f.width = width;
  f.maxLength = width;
  return f;
}

// The picture sets the width on the screen: "#99.9999" takes 8 columns, and the width in the
// options is not read.
EntryField Numeric(FieldKind kind, const FieldOptions& o) {
  EntryField f = Base(kind, o, static_cast<int>(o.picture.size()));
  f.picture = std::string(o.picture);
  f.low = o.low;
  f.high = o.high;
  return f;
}

void DrawValue(const EntryForm& form, int i, const FieldEdit* edit, bool selected) {
  const EntryField& f = form.fields[static_cast<std::size_t>(i)];
  FastWrite(ShownText(f, edit), f.row, f.col, selected ? form.colours.selected : form.colours.field);
}

void Beep() { Tone(kRefusalHz, kRefusalMs); }

// Asked only after ApplyKey has passed on the key, so Home listed as an exit key still just moves
// the cursor in a text field.
bool IsExitKey(const EntryForm& form, std::uint16_t key) {
  return key == key::Esc || std::find(form.exitKeys.begin(), form.exitKeys.end(), key) != form.exitKeys.end();
}

// Where a moving key takes the user from field `current` of `count` (the ends wrap round);
// nothing for keys that do not move.
std::optional<int> MoveTarget(std::uint16_t key, int current, int count) {
  // Needs count above 0. With 4 fields, Down from 3 gives 4 % 4 = 0, and Up from 0 gives 3 % 4 =
  // 3.
  if (key == key::Down || key == key::Tab || key == key::Enter) return (current + 1) % count;
  if (key == key::Up || key == key::ShiftTab) return (current + count - 1) % count;
  if (key == key::PgUp || key == key::CtrlHome) return 0;
  if (key == key::PgDn || key == key::CtrlEnd) return count - 1;
  return std::nullopt;
}

}  // namespace

// The form keeps the address of value, so the variable must outlive the form's use.
int AddTextField(EntryForm& form, const FieldOptions& field, std::string& value) {
  EntryField f = Base(FieldKind::Text, field, field.width);
  f.maxLength = field.maxLength > 0 ? field.maxLength : field.width;
  f.text = &value;
  return Append(form, std::move(f));
}

int AddIntegerField(EntryForm& form, const FieldOptions& field, std::int32_t& value) {
  EntryField f = Numeric(FieldKind::Integer, field);
  f.integer = &value;
  return Append(form, std::move(f));
}

int AddByteField(EntryForm& form, const FieldOptions& field, std::uint8_t& value) {
  EntryField f = Numeric(FieldKind::Byte, field);
  f.byte = &value;
  return Append(form, std::move(f));
}

int AddRealField(EntryForm& form, const FieldOptions& field, double& value) {
  EntryField f = Numeric(FieldKind::Real, field);
  f.real = &value;
  return Append(form, std::move(f));
}

int AddYesNoField(EntryForm& form, const FieldOptions& field, bool& value) {
  EntryField f = Base(FieldKind::YesNo, field, kYesNoWidth);
  f.flag = &value;
  return Append(form, std::move(f));
}

// Has no variable behind it: the text is copied into the form, and StoreEdit writes nothing for
// this kind.
int AddChoiceField(EntryForm& form, const FieldOptions& field, std::string_view text) {
  EntryField f = Base(FieldKind::Choice, field, field.width);
  f.choiceText = std::string(text);
  return Append(form, std::move(f));
}

void DrawForm(const EntryForm& form, int selected) {
  for (std::size_t i = 0; i < form.fields.size(); ++i) {
    const EntryField& f = form.fields[i];
    if (!f.prompt.empty()) FastWrite(f.prompt, f.row, f.promptCol, form.colours.prompt);
    DrawValue(form, static_cast<int>(i), nullptr, static_cast<int>(i) == selected);
  }
}

FormExit EditForm(EntryForm& form, int start) {
  const int count = static_cast<int>(form.fields.size());
  // An empty form reports Esc without reading a key; the clamp and the wrapping below rely on at
  // least one field.
  if (count == 0) return {key::Esc, 0};
  int current = std::clamp(start, 0, count - 1);
  const bool cursorWasVisible = CursorVisible();
  DrawForm(form, current);
  ShowCursor();
  FieldEdit edit = StartEdit(form.fields[static_cast<std::size_t>(current)]);
  for (;;) {
    const EntryField& field = form.fields[static_cast<std::size_t>(current)];
    DrawValue(form, current, &edit, true);
    // The cursor may stand one past the last character, so it is held to the last cell: "12" in a
    // field of width 3 gives 1 + 2 - 0 = 3, cut to 2.
    SetCursorPos(field.row,
                 field.col + std::min(ShownOffset(field, edit) + edit.cursor - edit.scroll, field.width - 1));
    const std::uint16_t key = ReadKey();

    KeyOutcome outcome = ApplyKey(field, edit, key);
    if (outcome == KeyOutcome::Refused) Beep();
    if (outcome != KeyOutcome::NotMine) continue;

    const bool leaving = IsExitKey(form, key);
    std::optional<int> target = leaving ? std::nullopt : MoveTarget(key, current, count);
    if (!leaving && !target) continue;
    // This holds back Esc too. In a range of 5..12 with picture "99", "1" may be typed on the way
    // to "12" but not left.
    if (!MayLeave(field, edit.buffer)) {  // the field keeps the user until its value fits
      Beep();
      continue;
    }
    // Store before redrawing, because a null edit makes DrawValue read the variable: "1.5" typed
    // under "99.99" reappears as "1.50". Esc stores as well, so it does not undo.
    StoreEdit(field, edit);
    DrawValue(form, current, nullptr, false);
    if (leaving) {
      if (!cursorWasVisible) HideCursor();
      return {key, current};
    }
    current = *target;
    // A new edit is fresh, so the first character typed replaces the whole value, even when a
    // one-field form wraps back to the same field.
    edit = StartEdit(form.fields[static_cast<std::size_t>(current)]);
  }
}

}  // namespace nv::plat
