// Key codes: the 16-bit BIOS codes (scan code × 256 + character) that every command reads,
// their names in key scripts, and the codes of typed characters.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/files/cp866.h"

namespace nv::key {

using Code = std::uint16_t;

inline constexpr Code Esc = 0x011B, Enter = 0x1C0D, CtrlEnter = 0x1C0A, Tab = 0x0F09,
                      ShiftTab = 0x0F00, Backspace = 0x0E08, Space = 0x3920;
inline constexpr Code Up = 0x4800, Down = 0x5000, Left = 0x4B00, Right = 0x4D00, Home = 0x4700,
                      End = 0x4F00, PgUp = 0x4900, PgDn = 0x5100, Ins = 0x5200, Del = 0x5300;
// The grey keys with Ctrl and with Alt.
inline constexpr Code CtrlUp = 0x8D00, CtrlDown = 0x9100, CtrlLeft = 0x7300, CtrlRight = 0x7400,
                      CtrlHome = 0x7700, CtrlEnd = 0x7500, CtrlPgUp = 0x8400, CtrlPgDn = 0x7600,
                      CtrlIns = 0x9200, CtrlDel = 0x9300;
inline constexpr Code AltUp = 0x9800, AltDown = 0xA000, AltLeft = 0x9B00, AltRight = 0x9D00,
                      AltHome = 0x9700, AltEnd = 0x9F00, AltPgUp = 0x9900, AltPgDn = 0xA100,
                      AltIns = 0xA200, AltDel = 0xA300;
// Enter, Tab, Backspace and Esc with Ctrl or Alt; Alt with the main keyboard's - and =.
inline constexpr Code AltEnter = 0x1C00, CtrlTab = 0x9400, AltTab = 0xA500, CtrlBackspace = 0x0E7F,
                      AltBackspace = 0x0E00, AltEsc = 0x0100, AltMinus = 0x8200, AltEquals = 0x8300;
// Ctrl with the keys of the control characters 0 and 0x1C..0x1F (@ \ ] ^ _).
inline constexpr Code CtrlAt = 0x0300, CtrlBackslash = 0x2B1C, CtrlRightBracket = 0x1B1D,
                      CtrlCaret = 0x071E, CtrlUnderscore = 0x0C1F;
// The keypad: + - * / always; with NumLock its digits 0..9, its point and its = (some keypads).
inline constexpr Code KpPlus = 0x4E2B, KpMinus = 0x4A2D, KpStar = 0x372A, KpSlash = 0x352F;
inline constexpr Code KpDigit[10] = {0x5230, 0x4F31, 0x5032, 0x5133, 0x4B34,
                                     0x4C35, 0x4D36, 0x4737, 0x4838, 0x4939};
inline constexpr Code KpPoint = 0x532E, KpEquals = 0x0D3D;
// The main keyboard's + (Shift with =) and -, where a keyboard has no keypad.
inline constexpr Code MainPlus = 0x0D2B, MainMinus = 0x0C2D;

// F1..F12 plain and with Shift, Ctrl and Alt (n = 1..12).
constexpr Code F(int n) { return static_cast<Code>(n <= 10 ? (0x3A + n) << 8 : (0x85 + n - 11) << 8); }
constexpr Code ShiftF(int n) { return static_cast<Code>(n <= 10 ? (0x53 + n) << 8 : (0x87 + n - 11) << 8); }
constexpr Code CtrlF(int n) { return static_cast<Code>(n <= 10 ? (0x5D + n) << 8 : (0x89 + n - 11) << 8); }
constexpr Code AltF(int n) { return static_cast<Code>(n <= 10 ? (0x67 + n) << 8 : (0x8B + n - 11) << 8); }

inline constexpr Code F1 = F(1), F2 = F(2), F3 = F(3), F4 = F(4), F5 = F(5), F6 = F(6), F7 = F(7),
                      F8 = F(8), F9 = F(9), F10 = F(10), F11 = F(11), F12 = F(12);

namespace detail {
// Scan codes of the main keys of the US layout, lower-case character first.
struct AsciiKey {
  char lower, upper;
  std::uint8_t scan;
};
inline constexpr AsciiKey kAscii[] = {
    {'1', '!', 0x02}, {'2', '@', 0x03}, {'3', '#', 0x04}, {'4', '$', 0x05}, {'5', '%', 0x06},
    {'6', '^', 0x07}, {'7', '&', 0x08}, {'8', '*', 0x09}, {'9', '(', 0x0A}, {'0', ')', 0x0B},
    {'-', '_', 0x0C}, {'=', '+', 0x0D}, {'q', 'Q', 0x10}, {'w', 'W', 0x11}, {'e', 'E', 0x12},
    {'r', 'R', 0x13}, {'t', 'T', 0x14}, {'y', 'Y', 0x15}, {'u', 'U', 0x16}, {'i', 'I', 0x17},
    {'o', 'O', 0x18}, {'p', 'P', 0x19}, {'[', '{', 0x1A}, {']', '}', 0x1B}, {'a', 'A', 0x1E},
    {'s', 'S', 0x1F}, {'d', 'D', 0x20}, {'f', 'F', 0x21}, {'g', 'G', 0x22}, {'h', 'H', 0x23},
    {'j', 'J', 0x24}, {'k', 'K', 0x25}, {'l', 'L', 0x26}, {';', ':', 0x27}, {'\'', '"', 0x28},
    {'`', '~', 0x29}, {'\\', '|', 0x2B}, {'z', 'Z', 0x2C}, {'x', 'X', 0x2D}, {'c', 'C', 0x2E},
    {'v', 'V', 0x2F}, {'b', 'B', 0x30}, {'n', 'N', 0x31}, {'m', 'M', 0x32}, {',', '<', 0x33},
    {'.', '>', 0x34}, {'/', '?', 0x35}, {' ', ' ', 0x39},
};

// The Russian layout (ЙЦУКЕН): each lower-case Cyrillic letter and the Latin key it sits on.
struct CyrillicKey {
  char32_t letter;
  char latin;
};
inline constexpr CyrillicKey kCyrillic[] = {
    {U'й', 'q'}, {U'ц', 'w'}, {U'у', 'e'}, {U'к', 'r'}, {U'е', 't'}, {U'н', 'y'}, {U'г', 'u'},
    {U'ш', 'i'}, {U'щ', 'o'}, {U'з', 'p'}, {U'х', '['}, {U'ъ', ']'}, {U'ф', 'a'}, {U'ы', 's'},
    {U'в', 'd'}, {U'а', 'f'}, {U'п', 'g'}, {U'р', 'h'}, {U'о', 'j'}, {U'л', 'k'}, {U'д', 'l'},
    {U'ж', ';'}, {U'э', '\''}, {U'я', 'z'}, {U'ч', 'x'}, {U'с', 'c'}, {U'м', 'v'}, {U'и', 'b'},
    {U'т', 'n'}, {U'ь', 'm'}, {U'б', ','}, {U'ю', '.'}, {U'ё', '`'},
};

constexpr char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
}  // namespace detail

// Scan code of the key that carries a Latin letter or an ASCII symbol (US layout); 0 if none.
constexpr std::uint8_t ScanOfAscii(char c) {
  for (const auto& k : detail::kAscii)
    if (k.lower == c || k.upper == c) return k.scan;
  return 0;
}

// Alt + a Latin letter or digit: scan code × 256, character 0.
constexpr std::optional<Code> AltOf(char c) {
  c = detail::LowerAscii(c);
  if (c >= '1' && c <= '9') return static_cast<Code>((0x78 + (c - '1')) << 8);
  if (c == '0') return static_cast<Code>(0x81 << 8);
  if (c >= 'a' && c <= 'z') return static_cast<Code>(ScanOfAscii(c) << 8);
  return std::nullopt;
}

// Ctrl + a Latin letter: scan code × 256 + 1..26.
constexpr std::optional<Code> CtrlOf(char c) {
  c = detail::LowerAscii(c);
  if (c < 'a' || c > 'z') return std::nullopt;
  return static_cast<Code>((ScanOfAscii(c) << 8) | (c - 'a' + 1));
}

// The code a typed character gives: ASCII with its key's scan code, a CP866 Cyrillic letter
// with the scan code of its key in the Russian layout (lower-case р arrives with scan code 0,
// as the Russian keyboard driver delivered it). Nothing for characters no key types.
constexpr std::optional<Code> OfChar(char32_t c) {
  if (c == '\r' || c == '\n') return Enter;
  if (c == '\t') return Tab;
  if (c == 0x1B) return Esc;
  if (c == 0x08 || c == 0x7F) return Backspace;
  if (c < 0x80) {
    auto scan = ScanOfAscii(static_cast<char>(c));
    if (scan == 0) return std::nullopt;
    return static_cast<Code>((scan << 8) | c);
  }
  auto b = cp866::FromUnicode(c);
  if (!b) return std::nullopt;
  char32_t lower = c;
  if (c >= U'А' && c <= U'Я') lower = c + 0x20;
  if (c == U'Ё') lower = U'ё';
  for (const auto& k : detail::kCyrillic) {
    if (k.letter != lower) continue;
    if (c == U'р') return static_cast<Code>(*b);  // scan code 0
    return static_cast<Code>((ScanOfAscii(k.latin) << 8) | *b);
  }
  return static_cast<Code>(*b);  // other characters of the code page come with scan code 0
}

// A character that some key types, as a constant (Typed(U'h')); a character no key types does
// not compile.
consteval Code Typed(char32_t c) {
  const std::optional<Code> k = OfChar(c);
  if (!k) throw "no key types this character";
  return *k;
}

// The two halves of a code: the character (0 for keys that type none) and the scan code.
constexpr std::uint8_t CharOf(Code k) { return static_cast<std::uint8_t>(k & 0xFF); }
constexpr std::uint8_t ScanOf(Code k) { return static_cast<std::uint8_t>(k >> 8); }

// Alt letters the commands read.
inline constexpr Code AltX = *AltOf('x'), AltLetterF = *AltOf('f');

// Names of the key script ("F3", "Shift-F3", "Alt-X", "Ctrl-Enter", "KP+", ...), case ignored.
std::optional<Code> FromName(std::string_view name);
// A readable name of a code (for messages and logs), "0xHHHH" when it has none.
std::string Name(Code code);

}  // namespace nv::key
