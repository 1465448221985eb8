// A front end for the printing tests: the keys it is given, typed one at a time as the program
// asks (so discarding typed-ahead keys leaves them), and a record of the tones and pauses.
#pragma once

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "platform/backend.h"
#include "platform/console.h"

namespace nv::test {

struct PrintSounds {
  std::vector<std::pair<int, int>> tones;  // (hz, ms)
  std::vector<int> pauses;                 // ms
};

class PrintFrontEnd : public plat::Backend {
 public:
  explicit PrintFrontEnd(PrintSounds& sounds, std::deque<std::uint16_t> keys = {})
      : sounds_(sounds), keys_(std::move(keys)) {}
  void Present() override {}
  std::optional<std::uint16_t> PollKey() override {
    if (keys_.empty()) return std::nullopt;
    const std::uint16_t k = keys_.front();
    keys_.pop_front();
    return k;
  }
  void DiscardTypedKeys() override {}
  void WaitForInput(int) override { throw plat::NoMoreKeys(); }
  void Pause(int ms) override { sounds_.pauses.push_back(ms); }
  void Tone(int hz, int ms) override { sounds_.tones.emplace_back(hz, ms); }
  bool CanShowGraphics() const override { return true; }
  void Shutdown() override {}
  std::string Name() const override { return "print-test"; }

 private:
  PrintSounds& sounds_;
  std::deque<std::uint16_t> keys_;
};

}  // namespace nv::test
