// The 6-byte real: the stored layout, rounding, the range limits and round trips.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "engine/real6.h"

using nv::engine::DoubleToReal6, nv::engine::Real6Bytes, nv::engine::Real6ToDouble,
      nv::engine::RoundToReal6;

namespace nv {
namespace {

struct Encoding {
  double value;
  Real6Bytes bytes;
};

TEST(Real6, KnownValuesEncodeToTheirBytesAndBack) {
  const Encoding cases[] = {
      {1.0, {0x81, 0x00, 0x00, 0x00, 0x00, 0x00}},
      {5.0, {0x83, 0x00, 0x00, 0x00, 0x00, 0x20}},
      {3.0, {0x82, 0x00, 0x00, 0x00, 0x00, 0x40}},
      {1.0e9, {0x9E, 0x00, 0x00, 0x28, 0x6B, 0x6E}},  // NotComputed
      {-1.0, {0x81, 0x00, 0x00, 0x00, 0x00, 0x80}},
      {0.5, {0x80, 0x00, 0x00, 0x00, 0x00, 0x00}},
      {-3.0, {0x82, 0x00, 0x00, 0x00, 0x00, 0xC0}},
      {0.0, {0, 0, 0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    auto bytes = DoubleToReal6(c.value);
    ASSERT_TRUE(bytes) << c.value;
    EXPECT_EQ(*bytes, c.bytes) << c.value;
    EXPECT_EQ(Real6ToDouble(c.bytes), c.value);
  }
}

TEST(Real6, ZeroExponentReadsAsZeroWhateverFollows) {
  EXPECT_EQ(Real6ToDouble({0x00, 0x12, 0x34, 0x56, 0x78, 0x9A}), 0.0);
  EXPECT_EQ(Real6ToDouble({0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}), 0.0);
}

TEST(Real6, RoundsTheMantissaTo40BitsHalvesAwayFromZero) {
  const double ulp = std::ldexp(1.0, -39);  // one unit of the 39-bit fraction at 1.0
  struct Case {
    double in, out;
  } cases[] = {
      {1.0 + ulp / 2, 1.0 + ulp},           // exactly half: away from zero
      {-(1.0 + ulp / 2), -(1.0 + ulp)},
      {1.0 + ulp / 2 - ulp / 8, 1.0},       // below half: down
      {1.0 + ulp + ulp / 2, 1.0 + 2 * ulp}, // half above an odd unit: still away from zero
      {2.0 - ulp / 4, 2.0},                 // carries into the exponent
  };
  for (const auto& c : cases) {
    auto bytes = DoubleToReal6(c.in);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(Real6ToDouble(*bytes), c.out) << std::hexfloat << c.in;
  }
}

TEST(Real6, RangeLimits) {
  // The smallest exponent byte is 1: 2^-128. Below it the value is stored as zero.
  EXPECT_EQ(*DoubleToReal6(std::ldexp(1.0, -128)), (Real6Bytes{0x01, 0, 0, 0, 0, 0}));
  EXPECT_EQ(*DoubleToReal6(std::ldexp(1.5, -129)), (Real6Bytes{0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(*DoubleToReal6(-std::ldexp(1.0, -140)), (Real6Bytes{0, 0, 0, 0, 0, 0}));
  // The largest exponent byte is 255: values from 2^127 on overflow.
  auto largest = DoubleToReal6(std::ldexp(2.0 - std::ldexp(1.0, -39), 126));
  ASSERT_TRUE(largest);
  EXPECT_EQ(*largest, (Real6Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}));
  EXPECT_FALSE(DoubleToReal6(std::ldexp(1.0, 127)));
  EXPECT_FALSE(DoubleToReal6(std::ldexp(2.0 - std::ldexp(1.0, -45), 126)));  // rounds up into overflow
  EXPECT_FALSE(DoubleToReal6(INFINITY));
  EXPECT_FALSE(DoubleToReal6(NAN));
}

TEST(Real6, EveryStoredValueRoundTripsExactly) {
  std::mt19937_64 rng(7);
  for (int i = 0; i < 20000; ++i) {
    std::uint64_t r = rng();
    Real6Bytes b{};
    for (auto& byte : b) {
      byte = static_cast<std::uint8_t>(r & 0xFF);
      r >>= 8;
    }
    if (b[0] == 0) b[0] = 1;
    double v = Real6ToDouble(b);
    auto back = DoubleToReal6(v);
    ASSERT_TRUE(back);
    ASSERT_EQ(*back, b);
  }
}

TEST(Real6, DoublesComeBackWithinHalfAUnitOfThe40thBit) {
  std::mt19937_64 rng(11);
  std::uniform_real_distribution<double> mant(-1.0, 1.0);
  std::uniform_int_distribution<int> exp(-100, 100);
  for (int i = 0; i < 20000; ++i) {
    double v = std::ldexp(mant(rng), exp(rng));
    if (v == 0) continue;
    double back = RoundToReal6(v);
    ASSERT_LE(std::fabs(back - v), std::fabs(v) * std::ldexp(1.0, -40)) << v;
    ASSERT_EQ(RoundToReal6(back), back);
  }
}

}  // namespace
}  // namespace nv
