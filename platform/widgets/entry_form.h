// Entry forms of the text-mode kit: prompts and fields (text, integer, byte, real, yes/no and
// choice) edited in place over the caller's variables. Numbers follow a picture ("#99.9999":
// '#' a digit, a blank or the minus sign, '9' a digit, '.' the decimal point), and what the
// picture or the range cannot hold is refused with a beep while typing. Up/Down, Tab/Shift-Tab,
// Enter, PgUp/PgDn move between fields; Esc and the caller's exit keys leave the form and say
// which key left it from which field, so the caller can act and call EditForm again.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/palette.h"

namespace nv::plat {

enum class FieldKind { Text, Integer, Byte, Real, YesNo, Choice };

struct EntryField {
  FieldKind kind = FieldKind::Text;
  std::string prompt;           // CP866, written at (row, promptCol)
  int row = 1, promptCol = 1;
  int col = 1;                  // first column of the value
  int width = 1;                // columns the value takes on the screen
  int maxLength = 1;            // text: characters the value may hold (the view scrolls)
  std::string picture;          // numbers: the picture
  double low = 0, high = 0;     // numbers: the range
  // The caller's variable: exactly one of these is set (none for a choice field).
  std::string* text = nullptr;
  std::int32_t* integer = nullptr;
  std::uint8_t* byte = nullptr;
  double* real = nullptr;
  bool* flag = nullptr;
  std::string choiceText;       // choice: the text shown; only the caller changes it
};

struct EntryColours {
  std::uint8_t prompt = palette::kFormPrompt;
  std::uint8_t field = palette::kFormField;
  std::uint8_t selected = palette::kWhiteOnGreen;
};

struct EntryForm {
  EntryColours colours;
  std::vector<EntryField> fields;
  std::vector<std::uint16_t> exitKeys;  // keys that leave the form besides Esc
};

// Where a field stands and what it takes: the prompt at (row, promptCol), the value from
// column col. Only what the kind of field reads need be given.
struct FieldOptions {
  std::string_view prompt = {};   // CP866; empty: none
  int row = 1, promptCol = 1;
  int col = 1;                    // the first column of the value
  int width = 0;                  // text and choice: the columns the value takes
  int maxLength = 0;              // text: the characters it may hold (the view scrolls); 0: its width
  std::string_view picture = {};  // numbers: the picture, which gives the width
  double low = 0, high = 0;       // numbers: the range
};

// The builders append a field over the caller's variable and return its number (from 0).
int AddTextField(EntryForm& form, const FieldOptions& field, std::string& value);
int AddIntegerField(EntryForm& form, const FieldOptions& field, std::int32_t& value);
int AddByteField(EntryForm& form, const FieldOptions& field, std::uint8_t& value);
int AddRealField(EntryForm& form, const FieldOptions& field, double& value);
int AddYesNoField(EntryForm& form, const FieldOptions& field, bool& value);
int AddChoiceField(EntryForm& form, const FieldOptions& field, std::string_view text);

// The texts a yes/no field shows (CP866).
std::string_view YesText();
std::string_view NoText();

struct FormExit {
  std::uint16_t key = 0;  // Esc or one of the exit keys
  int field = 0;          // the field the user stood on
};

// Draws every prompt and value; `selected` (when a field number) in the selected colour.
void DrawForm(const EntryForm& form, int selected = -1);
// Lets the user edit from field `start` on until Esc or an exit key; each field's value is
// written into its variable when the user leaves the field (a field left untouched keeps its
// variable exactly as it was). A value outside its range cannot be left.
FormExit EditForm(EntryForm& form, int start = 0);

}  // namespace nv::plat
