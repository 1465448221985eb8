// A house system put in the settings for as long as a scope lasts, the one before given back
// however the scope is left (the rectification computes with the topocentric houses).
#pragma once

#include <cstdint>

#include "settings/settings.h"

namespace nv::shell {

class HouseSystemHeld {
 public:
  explicit HouseSystemHeld(std::uint8_t system) : saved_(TheSettings().HouseSystem) {
    TheSettings().HouseSystem = system;
  }
  ~HouseSystemHeld() { TheSettings().HouseSystem = saved_; }
  HouseSystemHeld(const HouseSystemHeld&) = delete;
  HouseSystemHeld& operator=(const HouseSystemHeld&) = delete;
  std::uint8_t saved() const { return saved_; }

 private:
  std::uint8_t saved_;
};

}  // namespace nv::shell
