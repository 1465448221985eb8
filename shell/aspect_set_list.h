// The aspect list of Alt-F2: which of the 21 aspect kinds are searched (AspectSet, edited in
// place), with the fourteen built-in sets behind Insert.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace nv::shell {

inline constexpr int kAspectKinds = 21;
inline constexpr int kAspectPresetCount = 14;

struct AspectPreset {
  std::string_view menuName;  // CP866
  std::uint32_t kinds;        // bit n: kind n
};

// The names of kinds 1..21 as the list shows them (index 0 is kind 1).
const std::array<std::string, kAspectKinds>& AspectKindNames();
// Presets 1..14 (index 0 is preset 1).
const std::array<AspectPreset, kAspectPresetCount>& AspectPresets();

// The item of the preset menu last chosen (1 at start-up).
struct AspectListState {
  int LastPreset = 1;
  void Reset() { *this = AspectListState{}; }
};

struct Program;

void AspectSetList(Program& program);

}  // namespace nv::shell
