// Parsing the key scripts of the headless front end.
#include "platform/headless/key_script.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/files/cp866.h"
#include "platform/keys.h"

namespace nv::plat {

namespace {
// Turns the text of a key script into a list of items, one pass over its lines. ReadKeyScript
// loads the file and hands its text to ParseKeyScript, which tries the command words text, key,
// dump and idle first and takes what remains as a key name. A text line gives one key item per
// character, the other lines one item each. The first bad line ends the parse and the items
// gathered so far are dropped.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}
// A value read with strtoul or strtod is taken only when they read all of it: an embedded NUL
// would otherwise end the text early and hide what follows.
bool ReadToTheEnd(const std::string& value, const char* end) {
  return !value.empty() && end == value.c_str() + value.size();
}
// A dump name is one plain file name: no directory, no way up, no control characters.
bool IsPlainFileName(std::string_view name) {
  // Two dots are refused anywhere in the name, so "a..b" fails as well.
  if (name.empty() || name.find('/') != std::string_view::npos || name.find("..") != std::string_view::npos) return false;
  for (char c : name)
    if (static_cast<unsigned char>(c) < 0x20) return false;
  return true;
}
// The word must end at a blank or at the end of the line, so "keyboard" is not taken as the
// command "key".
bool StartsWithWord(std::string_view s, std::string_view word) {
  return s.size() >= word.size() && s.substr(0, word.size()) == word &&
         (s.size() == word.size() || s[word.size()] == ' ' || s[word.size()] == '\t');
}
}  // namespace

std::optional<std::vector<ScriptItem>> ParseKeyScript(std::string_view text, std::string& error) {
  std::vector<ScriptItem> items;
  int lineNo = 0;
  while (!text.empty()) {
    auto nl = text.find('\n');
    std::string_view raw = text.substr(0, nl);
    // A last line without a newline is still parsed: substr(0, npos) takes the rest, and the empty
    // view then ends the loop.
    text = nl == std::string_view::npos ? std::string_view{} : text.substr(nl + 1);
    ++lineNo;
    std::string_view line = Trim(raw);
    if (line.empty() || line.front() == '#') continue;
    auto fail = [&](const std::string& what) {
      error = "key script line " + std::to_string(lineNo) + ": " + what + ": " + std::string(line);
      return std::nullopt;
    };
    if (StartsWithWord(line, "text")) {
      // Everything after "text " is typed as it stands, inner and trailing blanks included.
      std::string_view typed = raw.substr(raw.find("text") + 4);
      // Only one separating blank is dropped: "text", two spaces and "a" types a space and then a.
      if (!typed.empty() && (typed.front() == ' ' || typed.front() == '\t')) typed.remove_prefix(1);
      while (!typed.empty() && typed.back() == '\r') typed.remove_suffix(1);
      // The loop has no step of its own; DecodeUtf8 must move i past the character it reads.
      for (std::size_t i = 0; i < typed.size();) {
        char32_t c = cp866::DecodeUtf8(typed, i);
        auto code = key::OfChar(c);
        if (!code) return fail("a character no key types");
        items.push_back({ScriptItem::Kind::Key, *code, {}, 0, lineNo});
      }
    } else if (StartsWithWord(line, "key")) {
      std::string value(Trim(line.substr(3)));
      char* end = nullptr;
      // Base 0 lets the prefix choose the base: 0x10 is 16, 010 is 8 and 10 is ten. A number too
      // large for strtoul comes back as ULONG_MAX and fails the range check below.
      unsigned long v = std::strtoul(value.c_str(), &end, 0);
      if (!ReadToTheEnd(value, end) || v > 0xFFFF) return fail("expected a code such as 0x1C0D");
      items.push_back({ScriptItem::Kind::Key, static_cast<std::uint16_t>(v), {}, 0, lineNo});
    } else if (StartsWithWord(line, "dump")) {
      std::string name(Trim(line.substr(4)));
      if (!IsPlainFileName(name)) return fail("expected a plain file name");
      items.push_back({ScriptItem::Kind::Dump, 0, name, 0, lineNo});
    } else if (StartsWithWord(line, "idle")) {
      std::string value(Trim(line.substr(4)));
      char* end = nullptr;
      double s = std::strtod(value.c_str(), &end);
      // Written as !(s >= 0) so that NaN, which strtod accepts, is refused too; the upper limit of
      // 366 days also stops infinity.
      if (!ReadToTheEnd(value, end) || !(s >= 0) || s > 86400.0 * 366)
        return fail("expected seconds");
      items.push_back({ScriptItem::Kind::Idle, 0, {}, s, lineNo});
    } else if (auto code = key::FromName(line)) {
      items.push_back({ScriptItem::Kind::Key, *code, {}, 0, lineNo});
    } else {
      return fail("unknown key name");
    }
  }
  return items;
}

std::optional<std::vector<ScriptItem>> ReadKeyScript(const std::string& path, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot read the key script " + path;
    return std::nullopt;
  }
  std::stringstream text;
  text << in.rdbuf();
  // The temporary string lives until the call returns, and the items hold their own copies of
  // names, so no view into it is left behind.
  return ParseKeyScript(text.str(), error);
}

}  // namespace nv::plat
