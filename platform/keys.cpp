// Key names of the key script and of messages.
#include "platform/keys.h"

#include <cctype>
#include <cstdio>

namespace nv::key {

namespace {
struct NamedKey {
  std::string_view name;
  Code code;
};
// Name takes the first entry with a matching code, so the spelling to be shown stands first: Ins
// is named "Ins", while FromName also reads "Insert".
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
  // The casts matter for bytes above 0x7F: where char is signed they would reach tolower as
  // negative values, which it does not accept.
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}
}  // namespace

std::optional<Code> FromName(std::string_view name) {
  for (const auto& k : kNamed)
    if (EqualNoCase(k.name, name)) return k.code;
  auto prefixed = [&](std::string_view prefix) {
    // Strictly longer, so a bare "Alt-" does not match and the rest after a prefix has at least
    // one character.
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
    // A lone "F" is too short for fNumber, which returns 0, so "Alt-F" goes on to the letter F
    // while "Alt-F4" gives the function key.
    if (int n = fNumber(rest)) return m.f(n);
    // For "Alt-X" the scan code 0x2D gives 0x2D00; a character AltOf has no code for yields
    // nothing.
    if (rest.size() == 1 && m.prefix == "Alt-") return AltOf(rest[0]);
    if (rest.size() == 1 && m.prefix == "Ctrl-") return CtrlOf(rest[0]);
  }
  return std::nullopt;
}

std::string Name(Code code) {
  for (const auto& k : kNamed)
    if (k.code == code) return std::string(k.name);
  // The four function key ranges share no code, so the order of these tests does not change the
  // name found.
  for (int n = 1; n <= 12; ++n) {
    if (code == F(n)) return "F" + std::to_string(n);
    if (code == ShiftF(n)) return "Shift-F" + std::to_string(n);
    if (code == CtrlF(n)) return "Ctrl-F" + std::to_string(n);
    if (code == AltF(n)) return "Alt-F" + std::to_string(n);
  }
  // "0x" with four digits and the closing NUL takes 7 of the 8 bytes.
  char buf[8];
  std::snprintf(buf, sizeof buf, "0x%04X", code);
  return buf;
}

}  // namespace nv::key
