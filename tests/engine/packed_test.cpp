// Packed D.MMSS numbers.
#include "engine/packed.h"

#include <gtest/gtest.h>

using nv::engine::DecimalToPacked, nv::engine::PackedToDecimal, nv::engine::RoundPackedToMinutes;

namespace nv {
namespace {

TEST(Packed, TableOfConversions) {
  struct Case { double decimal, packed; };
  // Packed digits after the point are two of minutes, then two of seconds, so 12.30 means 12°30',
  // or 12.5. Seconds come out whole: 10.99999 is 10°59'59.964", whose seconds round to 60 and
  // carry through the minutes into 11.00.
  const Case toPacked[] = {{12.5, 12.30},         {10.99999, 11.00},    {-10.508333333, -10.3030},
                           {0, 0},                {55.75, 55.45},       {37.5833333333, 37.35},
                           {-0.0083333333, -0.0030}, {23.9999, 24.0000}, {1.0 + 1.0 / 60, 1.01}};
  for (const auto& c : toPacked) EXPECT_NEAR(DecimalToPacked(c.decimal), c.packed, 1e-9) << c.decimal;
  const Case toDecimal[] = {{-10.508333333, -10.3030}, {12.5, 12.30},   {55.75, 55.45},
                            {1.0 / 60, 0.01},           {0.5, 0.30},     {10.0 + 1.0 / 3600, 10.0001},
                            {10.0 + 1.0 / 60, 10.0060}};  // 60 seconds carry into the minute
  for (const auto& c : toDecimal) EXPECT_NEAR(PackedToDecimal(c.packed), c.decimal, 1e-8) << c.packed;
}

TEST(Packed, RoundTripEveryMinuteAndSecondOfADegree) {
  for (int m = 0; m < 60; ++m)
    for (int s = 0; s < 60; ++s) {
      // Both forms are built from the same m and s: 30 and 15 give packed 17.3015 and decimal
      // 17.5041667. One second is 0.0001 packed, so the 1e-9 tolerance catches any wrong digit.
      double packed = 17 + m / 100.0 + s / 10000.0;
      double decimal = 17 + m / 60.0 + s / 3600.0;
      ASSERT_NEAR(PackedToDecimal(packed), decimal, 1e-9) << packed;
      ASSERT_NEAR(DecimalToPacked(decimal), packed, 1e-9) << decimal;
      ASSERT_NEAR(PackedToDecimal(-packed), -decimal, 1e-9) << packed;
    }
}

TEST(RoundPackedToMinutes, ExamplesAndCarries) {
  struct Case { double in, want; };
  // Negative values round by magnitude, so -10.2045 moves away from zero to -10.21.
  const Case cases[] = {{10.5930, 11.00}, {10.2029, 10.20}, {10.2030, 10.21}, {-10.2045, -10.21},
                        {0.0130, 0.02},   {0.0129, 0.01},   {359.5959, 360.00}, {0, 0}};
  for (const auto& c : cases) EXPECT_NEAR(RoundPackedToMinutes(c.in), c.want, 1e-9) << c.in;
}

TEST(RoundPackedToMinutes, ExactlyThirtySecondsRoundsUpForEveryValue) {
  // In binary many D.MM30 values sit just below their decimal digits; all must round up.
  for (int d = 0; d < 360; ++d)
    for (int m = 0; m < 60; ++m) {
      double at30 = d + m / 100.0 + 30 / 10000.0;
      double at29 = d + m / 100.0 + 29 / 10000.0;
      // Minute 59 has no d.60 to round up to, so it carries into the degree: 10.5930 gives 11.
      // Degree 359 gives 360, not 0.
      double up = m == 59 ? d + 1.0 : d + (m + 1) / 100.0;
      ASSERT_NEAR(RoundPackedToMinutes(at30), up, 1e-9) << at30;
      ASSERT_NEAR(RoundPackedToMinutes(at29), d + m / 100.0, 1e-9) << at29;
      ASSERT_NEAR(RoundPackedToMinutes(-at30), -up, 1e-9) << at30;
    }
}

}  // namespace
}  // namespace nv
