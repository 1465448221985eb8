// The key script of the headless front end: one item per line.
//   F3, Shift-F3, Alt-X, Enter, Ctrl-Enter, Esc, Up, KP+, ...   a key by name
//   text SOME TEXT     types the characters (UTF-8, Cyrillic included)
//   key 0x1C0D         a raw key code
//   dump NAME          writes NAME.txt, NAME.attr (and NAME.png while graphics are shown)
//   idle SECONDS       the clock runs on with no key
//   # ...              a comment (blank lines are skipped too)
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nv::plat {

struct ScriptItem {
  enum class Kind { Key, Dump, Idle } kind = Kind::Key;
  std::uint16_t key = 0;
  std::string name;   // Dump
  double seconds = 0; // Idle
  int line = 0;
};

// Parses a whole script; on a bad line, nothing and an error naming the line.
std::optional<std::vector<ScriptItem>> ParseKeyScript(std::string_view text, std::string& error);
// Reads and parses the script file; on failure, nothing and an error naming the file or line.
std::optional<std::vector<ScriptItem>> ReadKeyScript(const std::string& path, std::string& error);

}  // namespace nv::plat
