// The record of a batch command: a day beyond its month, or one the calendar reform left out,
// is refused with the date named; the days that exist in the Julian and Gregorian calendars
// are taken.
#include <gtest/gtest.h>

#include <sstream>

#include "batch/batch_record.h"

namespace nv::shell {
namespace {

TEST(BatchRecord, ADayTheCalendarDoesNotHaveIsRefusedWithItsDate) {
  struct Case {
    const char* record;
    const char* error;  // nullptr: taken
  } cases[] = {
      {"X 31.2.1990", "its date 31.2.1990 does not exist: month 2 of 1990 has 28 days"},
      {"X 29.2.1990.12:00(55.45,37.35)", "its date 29.2.1990 does not exist: month 2 of 1990 has 28 days"},
      {"X 29.2.2000", nullptr},
      {"X 29.2.1900", "month 2 of 1900 has 28 days"},  // Gregorian: no leap day in 1900
      {"X 29.2.1500", nullptr},                       // Julian: every fourth year
      {"X 31.4.2001", "month 4 of 2001 has 30 days"},
      {"X 30.4.2001", nullptr},
      {"X 31.12.1999.23:5959", nullptr},
      {"X 10.10.1582", "its date 10.10.1582 does not exist: the calendar reform left it out"},
      {"X 4.10.1582", nullptr},
      {"X 15.10.1582", nullptr},
  };
  for (const Case& c : cases) {
    std::ostringstream err;
    const auto record = ReadBatchRecord(c.record, err);
    if (!c.error) {
      EXPECT_TRUE(record) << c.record << ": " << err.str();
      continue;
    }
    EXPECT_FALSE(record) << c.record;
    EXPECT_NE(err.str().find(std::string("the record \"") + c.record + "\" cannot be used: "), std::string::npos)
        << err.str();
    EXPECT_NE(err.str().find(c.error), std::string::npos) << err.str();
  }
}

}  // namespace
}  // namespace nv::shell
