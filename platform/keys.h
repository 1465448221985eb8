// Key codes: the 16-bit BIOS codes (scan code × 256 + character) that every command reads,
// their names in key scripts, and the codes of typed characters.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace nv::key {

using Code = std::uint16_t;

inline constexpr Code Esc = 0x011B, Enter = 0x1C0D, CtrlEnter = 0x1C0A, Tab = 0x0F09,
                      ShiftTab = 0x0F00, Backspace = 0x0E08, Space = 0x3920;
inline constexpr Code Up = 0x4800, Down = 0x5000, Left = 0x4B00, Right = 0x4D00, Home = 0x4700,
                      End = 0x4F00, PgUp = 0x4900, PgDn = 0x5100, Ins = 0x5200, Del = 0x5300;
inline constexpr Code CtrlLeft = 0x7300, CtrlRight = 0x7400, CtrlHome = 0x7700, CtrlEnd = 0x7500,
                      CtrlPgUp = 0x8400, CtrlPgDn = 0x7600;
inline constexpr Code KpPlus = 0x4E2B, KpMinus = 0x4A2D, KpStar = 0x372A;

// F1..F12 plain and with Shift, Ctrl and Alt (n = 1..12).
constexpr Code F(int n) { return static_cast<Code>(n <= 10 ? (0x3A + n) << 8 : (0x85 + n - 11) << 8); }
constexpr Code ShiftF(int n) { return static_cast<Code>(n <= 10 ? (0x53 + n) << 8 : (0x87 + n - 11) << 8); }
constexpr Code CtrlF(int n) { return static_cast<Code>(n <= 10 ? (0x5D + n) << 8 : (0x89 + n - 11) << 8); }
constexpr Code AltF(int n) { return static_cast<Code>(n <= 10 ? (0x67 + n) << 8 : (0x8B + n - 11) << 8); }

inline constexpr Code F1 = F(1), F2 = F(2), F3 = F(3), F4 = F(4), F5 = F(5), F6 = F(6), F7 = F(7),
                      F8 = F(8), F9 = F(9), F10 = F(10);
inline constexpr Code AltX = 0x2D00, AltLetterF = 0x2100;

// Scan code of the key that carries a Latin letter or an ASCII symbol (US layout); 0 if none.
std::uint8_t ScanOfAscii(char c);
// Alt + a Latin letter or digit: scan code × 256, character 0.
std::optional<Code> AltOf(char c);
// Ctrl + a Latin letter: scan code × 256 + 1..26.
std::optional<Code> CtrlOf(char c);

// The code a typed character gives: ASCII with its key's scan code, a CP866 Cyrillic letter
// with the scan code of its key in the Russian layout (lower-case р arrives with scan code 0,
// as the Russian keyboard driver delivered it). Nothing for characters no key types.
std::optional<Code> OfChar(char32_t c);

// Names of the key script ("F3", "Shift-F3", "Alt-X", "Ctrl-Enter", "KP+", ...), case ignored.
std::optional<Code> FromName(std::string_view name);
// A readable name of a code (for messages and logs), "0xHHHH" when it has none.
std::string Name(Code code);

}  // namespace nv::key
