// The --clock moment: the three forms it takes, and texts it refuses (years too large for the
// millisecond count, text after the moment, impossible dates); the Greenwich clock read in the
// system's zone.
#include "platform/clock.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/system_zone.h"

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

// One Greenwich moment read in several system zones, summer time included; and the civil time
// of a zone taken back to the same moment (as --clock is read).
TEST(SystemZoneClock, ReadsTheGreenwichClockInTheSystemZone) {
  struct Case { const char* tz; DateTime utc; DateTime local; double hours; };
  const Case cases[] = {
      {"UTC", {2026, 12, 22, 10, 46, 5, 50}, {2026, 12, 22, 10, 46, 5, 50}, 0},
      {"Europe/Moscow", {2026, 12, 22, 10, 46, 5, 50}, {2026, 12, 22, 13, 46, 5, 50}, 3},
      {"Asia/Novosibirsk", {2026, 12, 22, 20, 46, 5, 50}, {2026, 12, 23, 3, 46, 5, 50}, 7},
      {"Europe/Moscow", {2010, 7, 1, 0, 30, 0, 0}, {2010, 7, 1, 4, 30, 0, 0}, 4},  // summer time then
      {"America/New_York", {2026, 7, 1, 2, 0, 0, 0}, {2026, 6, 30, 22, 0, 0, 0}, -4},
      {"Asia/Kathmandu", {2026, 1, 1, 0, 0, 0, 0}, {2026, 1, 1, 5, 45, 0, 0}, 5.75},
      {"Europe/Moscow", {1960, 3, 1, 21, 0, 0, 0}, {1960, 3, 2, 0, 0, 0, 0}, 3},  // before 1970
  };
  for (const Case& c : cases) {
    nv::test::SystemZone zone(c.tz);
    FixClock(c.utc, true);
    EXPECT_EQ(UtcNow(), c.utc) << c.tz;
    EXPECT_EQ(LocalNow(), c.local) << c.tz;
    EXPECT_DOUBLE_EQ(SystemZoneHours(), c.hours) << c.tz;
    EXPECT_EQ(UtcFromSystemLocal(c.local), c.utc) << c.tz;
  }
  UseSystemClock();
}

}  // namespace
}  // namespace nv::plat
