// The keys of the window front end: physical keys (USB HID usage numbers, which are also SDL's
// scancodes) with their modifiers become BIOS key codes; typed characters come separately as
// text, and a key press never gives its code twice (once as a key, once as text).
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/keys.h"

namespace nv::plat {

// USB HID usage numbers of the keys that have codes of their own.
namespace hid {
inline constexpr int A = 4, Z = 29, Digit1 = 30, Digit0 = 39, Enter = 40, Escape = 41, Backspace = 42,
                     Tab = 43, Space = 44, Minus = 45, Equals = 46, F1 = 58, F12 = 69, Insert = 73, Home = 74,
                     PageUp = 75, Delete = 76, End = 77, PageDown = 78, Right = 79, Left = 80, Down = 81, Up = 82,
                     KpDivide = 84, KpMultiply = 85, KpMinus = 86, KpPlus = 87, KpEnter = 88, Kp1 = 89, Kp9 = 97,
                     Kp0 = 98, KpPeriod = 99;
}  // namespace hid

struct KeyMods {
  bool shift = false, ctrl = false, alt = false, numLock = false;
};

// Turns the window's key presses and text input into BIOS codes.
class WindowKeyInput {
 public:
  // A key press. Keys that type a character without Ctrl or Alt give nothing here: their
  // character comes as text. The code given here suppresses the text of the same press.
  std::optional<key::Code> KeyDown(int scancode, KeyMods mods);
  // Text typed (UTF-8): each character with the code of its key (Cyrillic letters with the
  // scan code of their key in the Russian layout); nothing when the press gave its code.
  std::vector<key::Code> Text(std::string_view utf8);

 private:
  bool pressGaveCode_ = false;
};

}  // namespace nv::plat
