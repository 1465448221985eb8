// A front end for the printing tests: no keys, and a record of the tones and pauses asked for.
#pragma once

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
  explicit PrintFrontEnd(PrintSounds& sounds) : sounds_(sounds) {}
  void Present() override {}
  std::optional<std::uint16_t> PollKey() override { return std::nullopt; }
  void WaitForInput(int) override { throw plat::NoMoreKeys(); }
  void Pause(int ms) override { sounds_.pauses.push_back(ms); }
  void Tone(int hz, int ms) override { sounds_.tones.emplace_back(hz, ms); }
  bool CanShowGraphics() const override { return true; }
  void Shutdown() override {}
  std::string Name() const override { return "print-test"; }

 private:
  PrintSounds& sounds_;
};

}  // namespace nv::test
