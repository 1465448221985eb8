// The window's keys: physical keys and modifiers to BIOS codes, typed text with the scan codes
// of its keys, and no key press delivered twice.
#include <gtest/gtest.h>

#include "platform/keys.h"
#include "platform/window/window_keys.h"

namespace nv::plat {
namespace {

using key::Code;

constexpr KeyMods kNone{}, kShift{.shift = true}, kCtrl{.ctrl = true}, kAlt{.alt = true},
    kNum{.numLock = true};

// An empty code means that the press gives nothing by itself; if it types a character, that
// arrives through Text.
struct PressCase {
  const char* what;
  int scancode;
  KeyMods mods;
  std::optional<Code> code;
};

// HID codes run in sequence within a group, so other keys are reached by offset: F1 + 2 is F3, Kp1
// + 7 is keypad 8, and A + ('x' - 'a') is A + 23, the X key.
const PressCase kPresses[] = {
    {"F1", hid::F1, kNone, key::F1},
    {"Shift-F3", hid::F1 + 2, kShift, key::ShiftF(3)},
    {"Alt-F3", hid::F1 + 2, kAlt, key::AltF(3)},
    {"Ctrl-F7", hid::F1 + 6, kCtrl, key::CtrlF(7)},
    {"F12", hid::F12, kNone, key::F(12)},
    {"Up", hid::Up, kNone, key::Up},
    {"Ctrl-PgDn", hid::PageDown, kCtrl, key::CtrlPgDn},
    {"Del", hid::Delete, kNone, key::Del},
    {"Enter", hid::Enter, kNone, key::Enter},
    {"Ctrl-Enter", hid::Enter, kCtrl, key::CtrlEnter},
    {"keypad Enter", hid::KpEnter, kNone, key::Enter},
    {"Esc", hid::Escape, kNone, key::Esc},
    {"Backspace", hid::Backspace, kNone, key::Backspace},
    {"Tab, Shift-Tab", hid::Tab, kShift, key::ShiftTab},
    {"keypad plus is not the main plus", hid::KpPlus, kNone, key::KpPlus},
    {"keypad minus", hid::KpMinus, kNum, key::KpMinus},
    {"keypad 8 with NumLock", hid::Kp1 + 7, kNum, key::KpDigit[8]},
    {"keypad 8 without NumLock is Up", hid::Kp1 + 7, kNone, key::Up},
    {"keypad 5 without NumLock", hid::Kp1 + 4, kNone, std::nullopt},
    {"Alt-X", hid::A + ('x' - 'a'), kAlt, key::AltX},
    {"Alt-F", hid::A + ('f' - 'a'), kAlt, key::AltLetterF},
    {"Alt-1", hid::Digit1, kAlt, *key::AltOf('1')},
    {"Ctrl-A", hid::A, kCtrl, *key::CtrlOf('a')},
    {"a alone is text", hid::A, kNone, std::nullopt},
    {"Shift-A is text", hid::A, kShift, std::nullopt},
    {"Space is text", hid::Space, kNone, std::nullopt},
};

TEST(WindowKeys, PressesGiveTheirBiosCodes) {
  for (const auto& c : kPresses) {
    // A new object for each row, because a press that gave a code is remembered and affects what
    // comes next.
    WindowKeyInput in;
    EXPECT_EQ(in.KeyDown(c.scancode, c.mods), c.code) << c.what;
  }
}

TEST(WindowKeys, TextGivesTheCodesOfItsKeys) {
  WindowKeyInput in;
  EXPECT_FALSE(in.KeyDown(hid::A, kNone));
  EXPECT_EQ(in.Text("a"), std::vector<Code>{key::Typed(U'a')});
  // One text event can carry several characters. Each gives its own code, in order, and no key
  // press has to come before it.
  EXPECT_EQ(in.Text("hHрР"), (std::vector<Code>{key::Typed(U'h'), key::Typed(U'H'), key::Typed(U'р'), key::Typed(U'Р')}));
  // Plus and minus that arrive as text are the main keys' codes, which differ from the keypad's.
  EXPECT_EQ(in.Text("дД+-"), (std::vector<Code>{key::Typed(U'д'), key::Typed(U'Д'), key::MainPlus, key::MainMinus}));
  EXPECT_EQ(in.Text(" "), std::vector<Code>{key::Space});
}

// One object is used throughout, since the rule lies in the order of calls: text is dropped when
// it follows a press that gave a code. The Equals press gives none, so the same "+" that was
// dropped after the keypad plus now comes through as MainPlus.
TEST(WindowKeys, APressThatGaveACodeDoesNotComeAgainAsText) {
  WindowKeyInput in;
  // The keypad plus also types '+': one KP+ only.
  EXPECT_EQ(in.KeyDown(hid::KpPlus, kNum), key::KpPlus);
  EXPECT_TRUE(in.Text("+").empty());
  // Alt-X typed as "x" by the system as well: one Alt-X only.
  EXPECT_EQ(in.KeyDown(hid::A + ('x' - 'a'), kAlt), key::AltX);
  EXPECT_TRUE(in.Text("x").empty());
  // The next plain press types again.
  EXPECT_FALSE(in.KeyDown(hid::Equals, kShift));
  EXPECT_EQ(in.Text("+"), std::vector<Code>{key::MainPlus});
}

}  // namespace
}  // namespace nv::plat
