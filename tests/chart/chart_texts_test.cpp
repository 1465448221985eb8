// The chart screen's position and deviation texts round with the carry.
#include "chart/chart_texts.h"

#include <gtest/gtest.h>

using nv::chart::DeviationText, nv::chart::SignPositionText;

namespace nv::chart {
namespace {

TEST(ChartTexts, PositionsAndDeviationsNeverReadSixty) {
  struct Case { double value; const char* position; const char* deviation; };
  const Case cases[] = {
      {12.5125, "12gr30'45\"", "12.31'"},
      {23.99999, "24gr0'0\"", "24.0'"},        // the 60th second and minute carry
      {59.99999, "29gr59'59\"", "60.0'"},      // the end of a sign stays in it
      {0.0, "0gr0'0\"", "0.0'"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SignPositionText(c.value), c.position) << c.value;
    EXPECT_EQ(DeviationText(c.value), c.deviation) << c.value;
  }
}

}  // namespace
}  // namespace nv::chart
