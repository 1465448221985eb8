// A front end for unit tests: delivers a list of keys and keeps a copy of the text screen as it
// stood when each key was read, so a test can look at every state of a menu or window. A key
// code kNoKey in the list stands for one poll without a key (10 ms of waiting).
#pragma once

#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/console.h"
#include "platform/files/cp866.h"
#include "platform/text_screen.h"

namespace nv::test {

inline constexpr std::uint16_t kNoKey = 0;

// count polls without a key.
inline std::vector<std::uint16_t> NoKeys(int count) { return std::vector<std::uint16_t>(static_cast<std::size_t>(count), kNoKey); }

class ScreenRecorder : public plat::Backend {
 public:
  explicit ScreenRecorder(std::vector<std::uint16_t> keys) : keys_(std::move(keys)) {}

  // screens[i]: the screen when key i was read.
  std::vector<plat::TextScreen> screens;
  std::vector<std::pair<int, int>> tones;  // (Hz, ms)
  int waits = 0;

  void Present() override {}
  std::optional<std::uint16_t> PollKey() override {
    if (next_ >= keys_.size()) return std::nullopt;
    if (keys_[next_] == kNoKey) {
      ++next_;
      return std::nullopt;
    }
    screens.push_back(plat::Screen());
    return keys_[next_++];
  }
  void DiscardTypedKeys() override {}
  void WaitForInput(int ms) override {
    if (next_ >= keys_.size()) throw plat::NoMoreKeys();
    ++waits;
    plat::AdvanceClock(ms);
  }
  void Pause(int) override {}
  void Tone(int hz, int ms) override { tones.emplace_back(hz, ms); }
  bool CanShowGraphics() const override { return false; }
  void Shutdown() override {}
  std::string Name() const override { return "recorder"; }

 private:
  std::vector<std::uint16_t> keys_;
  std::size_t next_ = 0;
};

// Installs a recorder with the keys and returns it (owned by the console).
inline ScreenRecorder& InstallRecorder(std::vector<std::uint16_t> keys) {
  auto r = std::make_unique<ScreenRecorder>(std::move(keys));
  ScreenRecorder& ref = *r;
  plat::InstallBackend(std::move(r));
  return ref;
}

// The characters of a screen row from a column on, as UTF-8.
inline std::string RowText(const plat::TextScreen& s, int row, int col = 1, int count = plat::kCols) {
  std::string cp;
  for (int c = col; c < col + count && c <= plat::kCols; ++c) cp += static_cast<char>(s.at(row, c).ch);
  return cp866::ToUtf8(cp);
}
inline std::string RowText(int row, int col = 1, int count = plat::kCols) {
  return RowText(plat::Screen(), row, col, count);
}

// Whether count cells from (row, col) all have the attribute.
inline bool RowHasAttr(const plat::TextScreen& s, int row, int col, int count, std::uint8_t attr) {
  for (int c = col; c < col + count; ++c)
    if (s.at(row, c).attr != attr) return false;
  return true;
}

}  // namespace nv::test
