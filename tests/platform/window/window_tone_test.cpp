// The window's tones: a square wave of the asked frequency and length.
#include <gtest/gtest.h>

#include "platform/window/window_tone.h"

namespace nv::plat {
namespace {

TEST(WindowTone, ASquareWaveOfTheFrequencyAndLength) {
  // The sample count is rate * ms / 1000 rounded down: 22050 * 250 / 1000 is 5512.5, so 5512. Sign
  // changes lie between half waves, one fewer than their number: 110 periods make 220 half waves
  // and 219 changes.
  struct Case {
    int hz, ms, rate;
    std::size_t samples;
    int signChanges;
  };
  const Case cases[] = {
      {1000, 100, 22050, 2205, 199},  // 100 periods: 200 half waves
      {440, 250, 22050, 5512, 219},   // 110 periods
      {100, 10, 8000, 80, 1},         // one period
  };
  for (const auto& c : cases) {
    auto wave = SquareWave(c.hz, c.ms, c.rate);
    ASSERT_EQ(wave.size(), c.samples) << c.hz;
    int changes = 0;
    for (std::size_t i = 1; i < wave.size(); ++i) changes += (wave[i] > 0) != (wave[i - 1] > 0);
    EXPECT_EQ(changes, c.signChanges) << c.hz;
    for (auto s : wave) ASSERT_TRUE(s == kToneAmplitude || s == -kToneAmplitude);
  }
}

// A pause keeps its length: 50 ms at 1000 samples a second is 50 zeros. A zero or negative length
// gives an empty wave.
TEST(WindowTone, NoFrequencyIsSilenceAndNoLengthNothing) {
  auto silence = SquareWave(0, 50, 1000);
  ASSERT_EQ(silence.size(), 50u);
  for (auto s : silence) EXPECT_EQ(s, 0);
  EXPECT_TRUE(SquareWave(440, 0).empty());
  EXPECT_TRUE(SquareWave(440, -5).empty());
}

}  // namespace
}  // namespace nv::plat
