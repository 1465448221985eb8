// The tones of the window front end: a square wave of the PC speaker's kind, as samples.
#pragma once

#include <cstdint>
#include <vector>

namespace nv::plat {

inline constexpr int kToneRate = 22050;           // samples a second
inline constexpr std::int16_t kToneAmplitude = 4000;  // well below full scale

// ms milliseconds of a square wave of hz (silence for hz <= 0), 16-bit mono at `rate`.
std::vector<std::int16_t> SquareWave(int hz, int ms, int rate = kToneRate);

}  // namespace nv::plat
