// A front end for unit tests of the shell: keys from a list, a copy of the screen taken each
// time the program asks for a key (so a test can look at a form while it is open), beeps counted.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend.h"
#include "platform/console.h"
#include "platform/files/cp866.h"
#include "platform/keys.h"
#include "platform/text_screen.h"

namespace nv::test {

struct ScriptedLog {
  std::vector<plat::TextScreen> screens;  // the screen as it stood before each key
  int beeps = 0;
};

class ScriptedFrontEnd : public plat::Backend {
 public:
  ScriptedFrontEnd(std::deque<std::uint16_t> keys, ScriptedLog& log) : keys_(std::move(keys)), log_(log) {}
  void Present() override {}
  std::optional<std::uint16_t> PollKey() override {
    if (keys_.empty()) return std::nullopt;
    log_.screens.push_back(plat::Screen());
    std::uint16_t k = keys_.front();
    keys_.pop_front();
    return k;
  }
  void WaitForInput(int) override { throw plat::NoMoreKeys(); }
  void Pause(int) override {}
  void Tone(int, int) override { ++log_.beeps; }
  bool CanShowGraphics() const override { return false; }
  void Shutdown() override {}
  std::string Name() const override { return "scripted"; }

 private:
  std::deque<std::uint16_t> keys_;
  ScriptedLog& log_;
};

// Builds a key list: key codes and typed UTF-8 text.
class Keys {
 public:
  Keys& operator()(std::uint16_t k) {
    keys_.push_back(k);
    return *this;
  }
  Keys& operator()(std::string_view utf8) {
    for (std::size_t i = 0; i < utf8.size();) keys_.push_back(*key::OfChar(cp866::DecodeUtf8(utf8, i)));
    return *this;
  }
  std::deque<std::uint16_t> list() const { return keys_; }

 private:
  std::deque<std::uint16_t> keys_;
};

// Installs a scripted front end with these keys; the log collects what it saw.
inline void RunWithKeys(const Keys& keys, ScriptedLog& log) {
  plat::InstallBackend(std::make_unique<ScriptedFrontEnd>(keys.list(), log));
}

// Row `row` of a screen as UTF-8 text.
inline std::string RowText(const plat::TextScreen& s, int row) {
  std::string cp;
  for (int c = 1; c <= plat::kCols; ++c) cp += static_cast<char>(s.at(row, c).ch);
  return cp866::ToUtf8(cp);
}
// n cells from (row, col) as UTF-8 text.
inline std::string TextAt(const plat::TextScreen& s, int row, int col, int n) {
  std::string cp;
  for (int c = col; c < col + n && c <= plat::kCols; ++c) cp += static_cast<char>(s.at(row, c).ch);
  return cp866::ToUtf8(cp);
}
// The whole screen as UTF-8 text, rows joined by newlines.
inline std::string ScreenText(const plat::TextScreen& s) {
  std::string all;
  for (int r = 1; r <= plat::kRows; ++r) all += RowText(s, r) + "\n";
  return all;
}

}  // namespace nv::test
