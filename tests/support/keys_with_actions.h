// Test support: a front end that delivers its keys, each after its action (what the user, or
// another program, does between two keys); when the keys are used up a wait for one more
// throws NoMoreKeys.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/console.h"

namespace nv::test {

class KeysWithActions : public plat::Backend {
 public:
  struct Step {
    std::uint16_t key;
    std::function<void()> before;
  };
  explicit KeysWithActions(std::vector<Step> steps) : steps_(std::move(steps)) {}
  void Present() override {}
  std::optional<std::uint16_t> PollKey() override {
    if (next_ >= steps_.size()) return std::nullopt;
    const Step& s = steps_[next_++];
    if (s.before) s.before();
    return s.key;
  }
  void WaitForInput(int) override { throw plat::NoMoreKeys(); }
  void Pause(int) override {}
  void Tone(int, int) override {}
  bool CanShowGraphics() const override { return false; }
  void Shutdown() override {}
  std::string Name() const override { return "steps"; }

 private:
  std::vector<Step> steps_;
  std::size_t next_ = 0;
};

}  // namespace nv::test
