// Square-wave samples for the window's tones.
#include "platform/window/window_tone.h"

namespace nv::plat {

std::vector<std::int16_t> SquareWave(int hz, int ms, int rate) {
  if (ms <= 0 || rate <= 0) return {};
  auto samples = static_cast<std::size_t>(static_cast<long long>(rate) * ms / 1000);
  std::vector<std::int16_t> wave(samples, 0);
  if (hz <= 0) return wave;
  // Sample i lies in half wave i·2·hz/rate: even half waves high, odd ones low.
  for (std::size_t i = 0; i < samples; ++i) {
    long long half = static_cast<long long>(i) * 2 * hz / rate;
    wave[i] = (half % 2 == 0) ? kToneAmplitude : static_cast<std::int16_t>(-kToneAmplitude);
  }
  return wave;
}

}  // namespace nv::plat
