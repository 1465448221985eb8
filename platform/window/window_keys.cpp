// Physical keys of the window to BIOS key codes.
#include "platform/window/window_keys.h"

#include "platform/files/cp866.h"
#include "platform/tty/tty_keys.h"

namespace nv::plat {

namespace {

using key::Code;

// Letters of the US layout in HID order (A = 4 ... Z = 29), digits 1..9, 0 (30..39).
constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz";
constexpr char kDigits[] = "1234567890";

// The keypad: its code with NumLock (a digit) and without (a grey key), for 1..9, 0 and '.'.
struct KeypadKey {
  int scancode;
  Code withNumLock;
  std::optional<GreyKey> without;
};
constexpr KeypadKey kKeypad[] = {
    {hid::Kp1, key::KpDigit[1], GreyKey::End},      {hid::Kp1 + 1, key::KpDigit[2], GreyKey::Down},
    {hid::Kp1 + 2, key::KpDigit[3], GreyKey::PgDn}, {hid::Kp1 + 3, key::KpDigit[4], GreyKey::Left},
    {hid::Kp1 + 4, key::KpDigit[5], std::nullopt},  {hid::Kp1 + 5, key::KpDigit[6], GreyKey::Right},
    {hid::Kp1 + 6, key::KpDigit[7], GreyKey::Home}, {hid::Kp1 + 7, key::KpDigit[8], GreyKey::Up},
    {hid::Kp9, key::KpDigit[9], GreyKey::PgUp},     {hid::Kp0, key::KpDigit[0], GreyKey::Ins},
    {hid::KpPeriod, key::KpPoint, GreyKey::Del},
};

struct GreyScancode {
  int scancode;
  GreyKey key;
};
constexpr GreyScancode kGrey[] = {
    {hid::Up, GreyKey::Up},     {hid::Down, GreyKey::Down},     {hid::Left, GreyKey::Left},
    {hid::Right, GreyKey::Right}, {hid::Home, GreyKey::Home},   {hid::End, GreyKey::End},
    {hid::PageUp, GreyKey::PgUp}, {hid::PageDown, GreyKey::PgDn}, {hid::Insert, GreyKey::Ins},
    {hid::Delete, GreyKey::Del},
};

int ModBits(KeyMods m) { return (m.shift ? kModShift : 0) | (m.ctrl ? kModCtrl : 0) | (m.alt ? kModAlt : 0); }

std::optional<Code> CodeOfPress(int sc, KeyMods m) {
  int mods = ModBits(m);
  if (sc >= hid::F1 && sc <= hid::F12) return FunctionKeyCode(sc - hid::F1 + 1, mods);
  for (const auto& g : kGrey)
    if (g.scancode == sc) return GreyKeyCode(g.key, mods);
  switch (sc) {
    case hid::Enter:
    case hid::KpEnter: return m.ctrl ? key::CtrlEnter : m.alt ? key::AltEnter : key::Enter;
    case hid::Escape: return key::Esc;
    case hid::Backspace: return m.ctrl ? key::CtrlBackspace : m.alt ? key::AltBackspace : key::Backspace;
    case hid::Tab: return m.shift ? key::ShiftTab : m.ctrl ? key::CtrlTab : m.alt ? key::AltTab : key::Tab;
    case hid::KpPlus: return key::KpPlus;
    case hid::KpMinus: return key::KpMinus;
    case hid::KpMultiply: return key::KpStar;
    case hid::KpDivide: return key::KpSlash;
    default: break;
  }
  for (const auto& k : kKeypad)
    if (k.scancode == sc) {
      if (m.numLock && !m.shift) return k.withNumLock;
      if (k.without) return GreyKeyCode(*k.without, mods);
      return std::nullopt;
    }
  // Keys that type characters: with Alt or Ctrl they are codes of their own (by the key, so
  // Alt-X is Alt-X in the Russian layout too); otherwise their character comes as text.
  char letter = 0;
  if (sc >= hid::A && sc <= hid::Z) letter = kLetters[sc - hid::A];
  if (sc >= hid::Digit1 && sc <= hid::Digit0) letter = kDigits[sc - hid::Digit1];
  if (m.alt) {
    if (letter) return key::AltOf(letter);
    if (sc == hid::Minus) return key::AltMinus;
    if (sc == hid::Equals) return key::AltEquals;
    return std::nullopt;
  }
  if (m.ctrl && letter >= 'a' && letter <= 'z') return key::CtrlOf(letter);
  return std::nullopt;
}

// Whether a press of the key can also type a character: not the function keys, the grey keys,
// the keypad without NumLock, Enter, Esc, Backspace and Tab.
bool PressMayType(int sc, KeyMods m) {
  if (sc >= hid::F1 && sc <= hid::F12) return false;
  for (const auto& g : kGrey)
    if (g.scancode == sc) return false;
  for (const auto& k : kKeypad)
    if (k.scancode == sc) return m.numLock && !m.shift;
  return sc != hid::Enter && sc != hid::KpEnter && sc != hid::Escape && sc != hid::Backspace && sc != hid::Tab;
}

}  // namespace

std::optional<key::Code> WindowKeyInput::KeyDown(int scancode, KeyMods mods) {
  auto code = CodeOfPress(scancode, mods);
  // The keypad keys type their character as text as well; so do letters with Ctrl or Alt on
  // some systems. The press's own code stands for all of it. A key that types nothing leaves
  // the next text alone: it may come without a press of its own (an input method).
  pressGaveCode_ = code.has_value() && PressMayType(scancode, mods);
  return code;
}

std::vector<key::Code> WindowKeyInput::Text(std::string_view utf8) {
  std::vector<key::Code> out;
  if (pressGaveCode_) {
    pressGaveCode_ = false;
    return out;
  }
  for (std::size_t i = 0; i < utf8.size();) {
    char32_t c = cp866::DecodeUtf8(utf8, i);
    if (auto k = key::OfChar(c)) out.push_back(*k);
  }
  return out;
}

}  // namespace nv::plat
