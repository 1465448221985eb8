// The moments of the batch rows as text: the usual four-digit years written in one piece, the
// others as they are (before year 1 with their sign), and the rounding to the second carrying
// across both.
#include "batch/batch_output.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/calendar.h"

namespace nv::shell {
namespace {

TEST(BatchOutput, MomentsAreWrittenToTheSecond) {
  struct Case {
    int year, month, day;
    double hours;
    const char* text;
  };
  const Case cases[] = {
      {2000, 1, 1, 0, "2000-01-01 00:00:00"},
      {1000, 3, 5, 13.5, "1000-03-05 13:30:00"},
      {1987, 7, 9, 21 + 43 / 60.0 + 24 / 3600.0, "1987-07-09 21:43:24"},
      {9999, 12, 31, 23 + 59 / 60.0 + 59 / 3600.0, "9999-12-31 23:59:59"},
      {999, 12, 31, 23 + 59 / 60.0 + 59.7 / 3600.0, "1000-01-01 00:00:00"},  // carried into the fast form
      {1999, 12, 31, 23 + 59 / 60.0 + 59.7 / 3600.0, "2000-01-01 00:00:00"},
      {999, 6, 1, 6.25, "999-06-01 06:15:00"},
      {12, 2, 3, 1 + 2 / 60.0 + 3 / 3600.0, "12-02-03 01:02:03"},
      {-1067, 2, 10, 23 + 25 / 60.0 + 30 / 3600.0, "-1067-02-10 23:25:30"},  // Julian calendar, before year 1
      {-1, 12, 31, 23 + 59 / 60.0 + 59.7 / 3600.0, "1-01-01 00:00:00"},      // 1 BC carries into AD 1
      {-4712, 1, 1, 12, "-4712-01-01 12:00:00"},
      {10000, 1, 1, 0.5, "10000-01-01 00:30:00"},
  };
  for (const Case& c : cases) {
    const double T = engine::JulianCenturies(c.year, c.month, c.day, c.hours);
    EXPECT_EQ(IsoMomentText(T), c.text) << c.year << "-" << c.month << "-" << c.day << " " << c.hours;
    std::string out = "row ";
    AppendIsoMoment(out, T);
    EXPECT_EQ(out, std::string("row ") + c.text);
  }
}

}  // namespace
}  // namespace nv::shell
