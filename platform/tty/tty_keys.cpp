// Terminal key sequences to BIOS key codes.
#include "platform/tty/tty_keys.h"

#include <cctype>
#include <optional>

#include "platform/files/cp866.h"

namespace nv::plat {

namespace {

using key::Code;

constexpr int kShift = kModShift, kAlt = kModAlt, kCtrl = kModCtrl, kMeta = kModMeta;

// The codes of each grey key, in the order of GreyKey.
struct NavCodes {
  Code plain, ctrl, alt;
};
constexpr NavCodes kNav[] = {
    {key::Up, key::CtrlUp, key::AltUp},       {key::Down, key::CtrlDown, key::AltDown},
    {key::Left, key::CtrlLeft, key::AltLeft}, {key::Right, key::CtrlRight, key::AltRight},
    {key::Home, key::CtrlHome, key::AltHome}, {key::End, key::CtrlEnd, key::AltEnd},
    {key::PgUp, key::CtrlPgUp, key::AltPgUp}, {key::PgDn, key::CtrlPgDn, key::AltPgDn},
    {key::Ins, key::CtrlIns, key::AltIns},    {key::Del, key::CtrlDel, key::AltDel},
};

}  // namespace

Code GreyKeyCode(GreyKey k, int mods) {
  const NavCodes& c = kNav[static_cast<int>(k)];
  if (mods & (kAlt | kMeta)) return c.alt;
  if (mods & kCtrl) return c.ctrl;
  return c.plain;
}

Code FunctionKeyCode(int n, int mods) {
  if (mods & (kAlt | kMeta)) return key::AltF(n);
  if (mods & kCtrl) return key::CtrlF(n);
  if (mods & kShift) return key::ShiftF(n);
  return key::F(n);
}

namespace {

// The keypad in application mode (SS3 and a letter), NumLock digits with their keypad scan codes.
struct KeypadKey {
  char final;
  Code code;
};
constexpr KeypadKey kKeypad[] = {
    {'k', key::KpPlus},     {'m', key::KpMinus},    {'j', key::KpStar},     {'o', key::KpSlash},
    {'M', key::Enter},      {'n', key::KpPoint},    {'X', key::KpEquals},   {'p', key::KpDigit[0]},
    {'q', key::KpDigit[1]}, {'r', key::KpDigit[2]}, {'s', key::KpDigit[3]}, {'t', key::KpDigit[4]},
    {'u', key::KpDigit[5]}, {'v', key::KpDigit[6]}, {'w', key::KpDigit[7]}, {'x', key::KpDigit[8]},
    {'y', key::KpDigit[9]},
};

// "CSI n ~" keys: the number and what it stands for (xterm, rxvt and the Linux console).
struct TildeKey {
  int number;
  bool function;  // an F key (n) or a grey key (nav)
  int n;
  GreyKey nav;
};
constexpr TildeKey kTilde[] = {
    {1, false, 0, GreyKey::Home},  {2, false, 0, GreyKey::Ins},  {3, false, 0, GreyKey::Del},
    {4, false, 0, GreyKey::End},   {5, false, 0, GreyKey::PgUp}, {6, false, 0, GreyKey::PgDn},
    {7, false, 0, GreyKey::Home},  {8, false, 0, GreyKey::End},  // rxvt
    {11, true, 1, GreyKey::Up},    {12, true, 2, GreyKey::Up},   {13, true, 3, GreyKey::Up},
    {14, true, 4, GreyKey::Up},    {15, true, 5, GreyKey::Up},   {17, true, 6, GreyKey::Up},
    {18, true, 7, GreyKey::Up},    {19, true, 8, GreyKey::Up},   {20, true, 9, GreyKey::Up},
    {21, true, 10, GreyKey::Up},   {23, true, 11, GreyKey::Up},  {24, true, 12, GreyKey::Up},
};
// rxvt and the Linux console send Shift-F3..Shift-F10 as the F13..F20 numbers.
struct ShiftedF {
  int number, n;
};
constexpr ShiftedF kShiftedF[] = {{25, 3}, {26, 4}, {28, 5}, {29, 6}, {31, 7}, {32, 8}, {33, 9}, {34, 10}};

char32_t LowerCyrillic(char32_t c) {
  if (c >= U'А' && c <= U'Я') return c + 0x20;
  if (c == U'Ё') return U'ё';
  return c;
}
char32_t UpperOf(char32_t c) {
  if (c >= 'a' && c <= 'z') return c - 0x20;
  if (c >= U'а' && c <= U'я') return c - 0x20;
  if (c == U'ё') return U'Ё';
  return c;
}

}  // namespace

// Alt with a typed character: letters and digits by their key (Cyrillic letters by the key
// they sit on in the Russian layout), and the few other keys the BIOS knows with Alt.
Code AltOfChar(char32_t c) {
  if (c < 0x80) {
    if (auto a = key::AltOf(static_cast<char>(c))) return *a;
    switch (c) {
      case '-': return key::AltMinus;
      case '=': return key::AltEquals;
      case '\r': return key::AltEnter;
      case '\t': return key::AltTab;
      case 0x7F:
      case 0x08: return key::AltBackspace;
      case 0x1B: return key::AltEsc;
      default: break;
    }
  } else if (auto k = key::OfChar(LowerCyrillic(c)); k && key::ScanOf(*k) != 0) {
    return static_cast<Code>(key::ScanOf(*k) << 8);  // Alt keeps the scan code alone
  } else if (LowerCyrillic(c) == U'р') {
    return *key::AltOf('h');  // р sits on H
  }
  auto plain = key::OfChar(c);
  return plain ? *plain : 0;
}

namespace {

// A control character (Ctrl with a letter, or Enter, Tab, Backspace...).
Code ControlKey(unsigned char b) {
  switch (b) {
    case 0x0D: return key::Enter;
    case 0x0A: return key::CtrlEnter;  // Ctrl-Enter (and Ctrl-J) send LF
    case 0x09: return key::Tab;
    case 0x08:
    case 0x7F: return key::Backspace;
    case 0x00: return key::CtrlAt;  // also Ctrl-Space
    case 0x1C: return key::CtrlBackslash;
    case 0x1D: return key::CtrlRightBracket;
    case 0x1E: return key::CtrlCaret;
    case 0x1F: return key::CtrlUnderscore;
    default: return *key::CtrlOf(static_cast<char>('a' + b - 1));
  }
}

// A character with the modifiers of "CSI 27 ; m ; c ~" or "CSI c ; m u".
Code ModifiedChar(char32_t c, int mods) {
  bool alt = mods & (kAlt | kMeta), ctrl = mods & kCtrl, shift = mods & kShift;
  switch (c) {
    case 13: return ctrl ? key::CtrlEnter : alt ? key::AltEnter : key::Enter;
    case 9: return shift ? key::ShiftTab : ctrl ? key::CtrlTab : alt ? key::AltTab : key::Tab;
    case 27: return alt ? key::AltEsc : key::Esc;
    case 8:
    case 127: return ctrl ? key::CtrlBackspace : alt ? key::AltBackspace : key::Backspace;
    default: break;
  }
  if (shift) c = UpperOf(c);
  if (alt) return AltOfChar(c);
  if (ctrl && c < 0x80 && std::isalpha(static_cast<int>(c))) return *key::CtrlOf(static_cast<char>(c));
  auto k = key::OfChar(c);
  return k ? *k : 0;
}

// A printable character typed alone. Latin-1 letters that the code page lacks are what
// xterm sends for Alt with a letter when it sets the eighth bit ("meta sends 8 bits").
Code TypedChar(char32_t c) {
  bool metaLetter = (c >= 0xC1 && c <= 0xDA) || (c >= 0xE1 && c <= 0xFA);
  if (metaLetter && !cp866::FromUnicode(c)) return AltOfChar(c - 0x80);
  auto k = key::OfChar(c);
  return k ? *k : 0;
}

// What one parse step found at the start of the bytes.
struct Step {
  bool needMore = false;   // an unfinished sequence: wait for more bytes
  std::size_t used = 0;    // bytes taken
  Code code = 0;           // 0: nothing for the program (an unknown sequence, a reply)
};

std::size_t Utf8Length(unsigned char b) {
  if (b >= 0xF0) return 4;
  if (b >= 0xE0) return 3;
  if (b >= 0xC0) return 2;
  return 1;
}

// "ESC O" sequences from `at` (the byte after the O): an optional modifier digit, then a letter.
Step ParseSs3(std::string_view s, std::size_t at, int extraMods) {
  int mods = extraMods;
  std::size_t i = at;
  while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
    mods |= (s[i] - '0') - 1;
    ++i;
  }
  if (i >= s.size()) return {.needMore = true};
  char f = s[i];
  Step r{.used = i + 1};
  switch (f) {
    case 'P': case 'Q': case 'R': case 'S': r.code = FunctionKeyCode(f - 'P' + 1, mods); return r;
    case 'A': r.code = GreyKeyCode(GreyKey::Up, mods); return r;
    case 'B': r.code = GreyKeyCode(GreyKey::Down, mods); return r;
    case 'C': r.code = GreyKeyCode(GreyKey::Right, mods); return r;
    case 'D': r.code = GreyKeyCode(GreyKey::Left, mods); return r;
    case 'H': r.code = GreyKeyCode(GreyKey::Home, mods); return r;
    case 'F': r.code = GreyKeyCode(GreyKey::End, mods); return r;
    case 'a': r.code = GreyKeyCode(GreyKey::Up, mods | kCtrl); return r;  // rxvt: Ctrl with the arrows
    case 'b': r.code = GreyKeyCode(GreyKey::Down, mods | kCtrl); return r;
    case 'c': r.code = GreyKeyCode(GreyKey::Right, mods | kCtrl); return r;
    case 'd': r.code = GreyKeyCode(GreyKey::Left, mods | kCtrl); return r;
    default: break;
  }
  for (const auto& k : kKeypad)
    if (k.final == f) r.code = k.code;
  return r;
}

// "ESC [" sequences from `at` (the byte after the bracket).
Step ParseCsi(std::string_view s, std::size_t at, int extraMods, std::vector<std::string>& replies) {
  constexpr std::size_t kLongest = 40;  // longer than any key or reply: garbage, dropped
  if (at < s.size() && s[at] == '[') {  // Linux console: ESC [ [ A..E are F1..F5
    if (at + 1 >= s.size()) return {.needMore = true};
    char f = s[at + 1];
    Step r{.used = at + 2};
    if (f >= 'A' && f <= 'E') r.code = FunctionKeyCode(f - 'A' + 1, extraMods);
    return r;
  }
  std::size_t i = at;
  bool privateReply = i < s.size() && (s[i] == '?' || s[i] == '>' || s[i] == '<' || s[i] == '=');
  while (i < s.size() && i - at < kLongest) {
    auto b = static_cast<unsigned char>(s[i]);
    if (b >= 0x40 && b <= 0x7E) break;            // the final byte
    if (b == '$' && !privateReply) break;          // rxvt: Shift with a "~" key
    if (b < 0x20 || b > 0x7E) return {.used = i};  // broken: drop what came so far
    ++i;
  }
  if (i - at >= kLongest) return {.used = i};
  if (i >= s.size()) return {.needMore = true};
  char f = s[i];
  Step r{.used = i + 1};
  std::string_view params = s.substr(at, i - at);
  if ((privateReply && f == 'c') || f == 't') {
    replies.emplace_back(s.substr(at, i + 1 - at));
    return r;
  }
  if (privateReply) return r;
  // Numbers separated by ';' (missing ones are 0).
  std::vector<int> p;
  int value = 0;
  bool any = false;
  for (char c : params) {
    if (c >= '0' && c <= '9') {
      value = value * 10 + (c - '0');
      any = true;
      if (value > 0xFFFFF) return r;
    } else if (c == ';' || c == ':') {
      p.push_back(value);
      value = 0;
    } else {
      return r;  // intermediates: nothing of ours
    }
  }
  if (any || !params.empty()) p.push_back(value);
  auto param = [&](std::size_t k) { return k < p.size() ? p[k] : 0; };
  int mods = extraMods | (param(1) > 1 ? param(1) - 1 : 0);
  switch (f) {
    case 'A': r.code = GreyKeyCode(GreyKey::Up, mods); return r;
    case 'B': r.code = GreyKeyCode(GreyKey::Down, mods); return r;
    case 'C': r.code = GreyKeyCode(GreyKey::Right, mods); return r;
    case 'D': r.code = GreyKeyCode(GreyKey::Left, mods); return r;
    case 'H': r.code = GreyKeyCode(GreyKey::Home, mods); return r;
    case 'F': r.code = GreyKeyCode(GreyKey::End, mods); return r;
    case 'a': r.code = GreyKeyCode(GreyKey::Up, extraMods); return r;  // rxvt: Shift with the arrows
    case 'b': r.code = GreyKeyCode(GreyKey::Down, extraMods); return r;
    case 'c': r.code = GreyKeyCode(GreyKey::Right, extraMods); return r;
    case 'd': r.code = GreyKeyCode(GreyKey::Left, extraMods); return r;
    case 'P': case 'Q': case 'R': case 'S': r.code = FunctionKeyCode(f - 'P' + 1, mods); return r;
    case 'Z': r.code = key::ShiftTab; return r;
    case 'u': r.code = ModifiedChar(static_cast<char32_t>(param(0)), mods); return r;
    case '~': case '$': case '^': case '@': break;
    default: return r;
  }
  // The "~" family; rxvt marks Shift with '$', Ctrl with '^' and both with '@'.
  if (f == '$') mods |= kShift;
  if (f == '^') mods |= kCtrl;
  if (f == '@') mods |= kShift | kCtrl;
  int number = param(0);
  if (number == 27) {  // xterm modifyOtherKeys: CSI 27 ; m ; c ~
    int m = param(1) > 1 ? param(1) - 1 : 0;
    r.code = ModifiedChar(static_cast<char32_t>(param(2)), m | extraMods);
    return r;
  }
  for (const auto& k : kTilde)
    if (k.number == number) r.code = k.function ? FunctionKeyCode(k.n, mods) : GreyKeyCode(k.nav, mods);
  for (const auto& k : kShiftedF)
    if (k.number == number) r.code = FunctionKeyCode(k.n, mods | kShift);
  return r;
}

// A reply string "ESC x ... ESC \\" (or ended by BEL) from the start of s, kept without its
// ESC and terminator ("_Gi=31;OK", "P>|WezTerm 20240203").
Step ParseStringReply(std::string_view s, std::vector<std::string>& replies) {
  constexpr std::size_t kLongest = 256;  // longer than any reply we ask for: dropped
  for (std::size_t i = 2; i < s.size(); ++i) {
    if (i > kLongest) return {.used = i};
    if (s[i] == '\a') {
      replies.emplace_back(s.substr(1, i - 1));
      return {.used = i + 1};
    }
    if (s[i] == '\x1b') {
      if (i + 1 >= s.size()) return {.needMore = true};
      if (s[i + 1] == '\\') replies.emplace_back(s.substr(1, i - 1));
      return {.used = s[i + 1] == '\\' ? i + 2 : i};
    }
  }
  return {.needMore = true};
}

// One key (or one ignored sequence) from the start of s; with force, an unfinished sequence
// is taken as far as it goes (a lone Esc is the Esc key).
Step ParseOne(std::string_view s, bool force, std::vector<std::string>& replies) {
  auto b = static_cast<unsigned char>(s[0]);
  auto finish = [&](Step r, Code forced) {
    if (r.needMore && force) return Step{.used = 1, .code = forced};
    return r;
  };
  if (b == 0x1B) {
    if (s.size() < 2) return finish({.needMore = true}, key::Esc);
    auto n = static_cast<unsigned char>(s[1]);
    if (n == '[') return finish(ParseCsi(s, 2, 0, replies), key::Esc);
    if (n == '_' || n == 'P') {  // a string reply: kitty's "ESC _ G ... ST", XTVERSION's "ESC P > | ... ST"
      if (s.size() < 3) return force ? Step{.used = 2, .code = AltOfChar(static_cast<char32_t>(n))} : Step{.needMore = true};
      if ((n == '_' && s[2] == 'G') || (n == 'P' && s[2] == '>')) {
        Step r = ParseStringReply(s, replies);
        if (r.needMore && force) return Step{.used = s.size()};  // cut off: dropped
        return r;
      }
    }
    if (n == 'O') {
      Step r = ParseSs3(s, 2, 0);
      if (r.needMore && force) return Step{.used = 2, .code = AltOfChar('O')};
      return r;
    }
    if (n == 0x1B) {  // Esc before a sequence: Alt with that key (rxvt); else Esc twice
      if (s.size() < 3) return finish({.needMore = true}, key::Esc);
      if (s[2] == '[') return finish(ParseCsi(s, 3, kAlt, replies), key::Esc);
      if (s[2] == 'O') return finish(ParseSs3(s, 3, kAlt), key::Esc);
      return {.used = 1, .code = key::Esc};
    }
    std::size_t len = Utf8Length(n);
    if (s.size() < 1 + len) return finish({.needMore = true}, key::Esc);
    std::size_t i = 1;
    char32_t c = cp866::DecodeUtf8(s, i);
    return {.used = i, .code = AltOfChar(c)};
  }
  if (b < 0x20 || b == 0x7F) return {.used = 1, .code = ControlKey(b)};
  if (b < 0x80) return {.used = 1, .code = TypedChar(b)};
  if (b < 0xC2 || b > 0xF4) return {.used = 1};  // not the first byte of a character
  std::size_t len = Utf8Length(b);
  for (std::size_t k = 1; k < len && k < s.size(); ++k)
    if ((static_cast<unsigned char>(s[k]) & 0xC0) != 0x80) return {.used = 1};
  if (s.size() < len) {
    if (force) return {.used = s.size()};
    return {.needMore = true};
  }
  std::size_t i = 0;
  char32_t c = cp866::DecodeUtf8(s, i);
  return {.used = i, .code = c == 0xFFFD ? Code{0} : TypedChar(c)};
}

}  // namespace

void TtyKeyDecoder::Drain(std::vector<key::Code>& out, bool force) {
  std::size_t at = 0;
  while (at < pending_.size()) {
    Step r = ParseOne(std::string_view(pending_).substr(at), force, replies_);
    if (r.needMore) break;
    at += r.used;
    if (r.code) out.push_back(r.code);
    force = false;  // only the first, timed-out sequence is cut off
  }
  pending_.erase(0, at);
}

std::vector<key::Code> TtyKeyDecoder::Feed(std::string_view bytes, std::int64_t nowMs) {
  std::vector<key::Code> out = Expire(nowMs);
  pending_.append(bytes);
  Drain(out, false);
  if (!bytes.empty()) lastByteAt_ = nowMs;
  return out;
}

std::vector<key::Code> TtyKeyDecoder::Expire(std::int64_t nowMs) {
  std::vector<key::Code> out;
  while (Pending() && nowMs >= Deadline()) {
    std::size_t before = pending_.size();
    Drain(out, true);
    if (pending_.size() == before) break;
  }
  return out;
}

std::vector<std::string> TtyKeyDecoder::TakeReplies() {
  std::vector<std::string> r;
  r.swap(replies_);
  return r;
}

}  // namespace nv::plat
