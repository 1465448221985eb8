// The --clock moment: the three forms it takes, and texts it refuses (years too large for the
// millisecond count, text after the moment, impossible dates).
#include "platform/clock.h"

#include <gtest/gtest.h>

#include <string>

namespace nv::plat {
namespace {

TEST(ClockText, ParsesTheThreeFormsAndRefusesTheRest) {
  struct Case { const char* text; bool ok; DateTime t; };
  const Case cases[] = {
      {"2026-12-22 17:30:05", true, {2026, 12, 22, 17, 30, 5, 0}},
      {"2026-12-22 17:30", true, {2026, 12, 22, 17, 30, 0, 0}},
      {"2026-12-22", true, {2026, 12, 22, 0, 0, 0, 0}},
      {"1-1-1 0:0:0", true, {1, 1, 1, 0, 0, 0, 0}},
      {"9999-12-31 23:59:59", true, {9999, 12, 31, 23, 59, 59, 0}},
      {"2026-04-31", false, {}},
      {"2026-13-01", false, {}},
      {"2026-12-22 24:00", false, {}},
      {"2026-12-22 17", false, {}},
      {"2026-12-22 ", false, {}},
      {"", false, {}},
      // Once taken: the year overflowed the millisecond count (undefined behaviour), and text
      // after the moment was ignored.
      {"2147483647-01-01", false, {}},
      {"10000-01-01", false, {}},
      {"2026-12-22garbage", false, {}},
      {"2026-12-22 17:30:00 extra", false, {}},
      {"-5-01-01", false, {}},
  };
  for (const Case& c : cases) {
    auto t = ParseDateTime(c.text);
    ASSERT_EQ(t.has_value(), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(*t, c.t) << c.text;
      EXPECT_EQ(ParseDateTime(FormatDateTime(*t)), t) << c.text;
    }
  }
}

}  // namespace
}  // namespace nv::plat
