// Key names, scan codes of the letter keys and the codes of typed characters.
#include "platform/keys.h"

#include <array>
#include <cctype>
#include <cstdio>
#include <utility>

#include "platform/cp866.h"

namespace nv::key {

namespace {
// Scan codes of the main keys of the US layout, lower-case character first.
struct AsciiKey {
  char lower, upper;
  std::uint8_t scan;
};
constexpr AsciiKey kAscii[] = {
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
constexpr std::pair<char32_t, char> kCyrillic[] = {
    {U'й', 'q'}, {U'ц', 'w'}, {U'у', 'e'}, {U'к', 'r'}, {U'е', 't'}, {U'н', 'y'}, {U'г', 'u'},
    {U'ш', 'i'}, {U'щ', 'o'}, {U'з', 'p'}, {U'х', '['}, {U'ъ', ']'}, {U'ф', 'a'}, {U'ы', 's'},
    {U'в', 'd'}, {U'а', 'f'}, {U'п', 'g'}, {U'р', 'h'}, {U'о', 'j'}, {U'л', 'k'}, {U'д', 'l'},
    {U'ж', ';'}, {U'э', '\''}, {U'я', 'z'}, {U'ч', 'x'}, {U'с', 'c'}, {U'м', 'v'}, {U'и', 'b'},
    {U'т', 'n'}, {U'ь', 'm'}, {U'б', ','}, {U'ю', '.'}, {U'ё', '`'},
};

struct NamedKey {
  std::string_view name;
  Code code;
};
constexpr NamedKey kNamed[] = {
    {"Esc", Esc},         {"Enter", Enter},       {"Ctrl-Enter", CtrlEnter}, {"Tab", Tab},
    {"Shift-Tab", ShiftTab}, {"Backspace", Backspace}, {"Space", Space},     {"Up", Up},
    {"Down", Down},       {"Left", Left},         {"Right", Right},         {"Home", Home},
    {"End", End},         {"PgUp", PgUp},         {"PgDn", PgDn},           {"Ins", Ins},
    {"Insert", Ins},      {"Del", Del},           {"Delete", Del},          {"Ctrl-Left", CtrlLeft},
    {"Ctrl-Right", CtrlRight}, {"Ctrl-Home", CtrlHome}, {"Ctrl-End", CtrlEnd},
    {"Ctrl-PgUp", CtrlPgUp}, {"Ctrl-PgDn", CtrlPgDn}, {"KP+", KpPlus}, {"KP-", KpMinus},
    {"KP*", KpStar},
};

bool EqualNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}
}  // namespace

std::uint8_t ScanOfAscii(char c) {
  for (const auto& k : kAscii)
    if (k.lower == c || k.upper == c) return k.scan;
  return 0;
}

std::optional<Code> AltOf(char c) {
  c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (c >= '1' && c <= '9') return static_cast<Code>((0x78 + (c - '1')) << 8);
  if (c == '0') return static_cast<Code>(0x81 << 8);
  if (c >= 'a' && c <= 'z') return static_cast<Code>(ScanOfAscii(c) << 8);
  return std::nullopt;
}

std::optional<Code> CtrlOf(char c) {
  c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (c < 'a' || c > 'z') return std::nullopt;
  return static_cast<Code>((ScanOfAscii(c) << 8) | (c - 'a' + 1));
}

std::optional<Code> OfChar(char32_t c) {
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
  for (const auto& [letter, latin] : kCyrillic) {
    if (letter != lower) continue;
    if (c == U'р') return static_cast<Code>(*b);  // scan code 0
    return static_cast<Code>((ScanOfAscii(latin) << 8) | *b);
  }
  return static_cast<Code>(*b);  // other characters of the code page come with scan code 0
}

std::optional<Code> FromName(std::string_view name) {
  for (const auto& k : kNamed)
    if (EqualNoCase(k.name, name)) return k.code;
  auto prefixed = [&](std::string_view prefix) {
    return name.size() > prefix.size() && EqualNoCase(name.substr(0, prefix.size()), prefix);
  };
  auto fNumber = [](std::string_view s) -> int {
    if (s.size() < 2 || (s[0] != 'F' && s[0] != 'f')) return 0;
    int n = 0;
    for (char ch : s.substr(1)) {
      if (ch < '0' || ch > '9') return 0;
      n = n * 10 + (ch - '0');
      if (n > 12) return 0;  // no such key, and no more digits to overflow the count
    }
    return (n >= 1 && n <= 12) ? n : 0;
  };
  if (int n = fNumber(name)) return F(n);
  struct Mod {
    std::string_view prefix;
    Code (*f)(int);
  };
  const Mod mods[] = {{"Shift-", ShiftF}, {"Ctrl-", CtrlF}, {"Alt-", AltF}};
  for (const auto& m : mods) {
    if (!prefixed(m.prefix)) continue;
    std::string_view rest = name.substr(m.prefix.size());
    if (int n = fNumber(rest)) return m.f(n);
    if (rest.size() == 1 && m.prefix == "Alt-") return AltOf(rest[0]);
    if (rest.size() == 1 && m.prefix == "Ctrl-") return CtrlOf(rest[0]);
  }
  return std::nullopt;
}

std::string Name(Code code) {
  for (const auto& k : kNamed)
    if (k.code == code) return std::string(k.name);
  for (int n = 1; n <= 12; ++n) {
    if (code == F(n)) return "F" + std::to_string(n);
    if (code == ShiftF(n)) return "Shift-F" + std::to_string(n);
    if (code == CtrlF(n)) return "Ctrl-F" + std::to_string(n);
    if (code == AltF(n)) return "Alt-F" + std::to_string(n);
  }
  char buf[8];
  std::snprintf(buf, sizeof buf, "0x%04X", code);
  return buf;
}

}  // namespace nv::key
