// The record of a batch command: a day beyond its month, or one the calendar reform left out,
// is refused with the date named; the days that exist in the Julian and Gregorian calendars
// are taken. Every option that takes a moment refuses minutes and seconds of 60 and more and
// days past the month's end the same way, while the database's reading keeps carrying them on.
// A record without a place is computed at 0°, 0° with a warning.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "batch/batch_record.h"
#include "batch_run.h"
#include "shell/database/record_line.h"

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
      {"X 1.1.0", "its year 0 does not exist: the year before 1 is -1 (1 BC)"},
      {"X 31.12.-1", nullptr},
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

// Each moment is put where "@" stands in a command line; what is refused names the option (or
// the record) and says why, and the possible moment next to it is taken.
TEST(BatchRecord, EveryMomentOfTheBatchRefusesImpossibleTimesAndDays) {
  const std::string kPlace = "(55.45,37.37)";
  struct Option {
    const char* named;  // how the message names the moment, up to the moment itself
    std::vector<std::string> args;
    bool withPlace;     // the moment is a record's, written with the place
  };
  const Option options[] = {
      {"the record \"X ", {"--chart", "X @"}, true},
      {"the record \"B ", {"--midpoints", "A 1.1.1990.12:00(55.45,37.37)", "--with", "B @"}, true},
      {"--local \"", {"--chart", "X", "--place", "Москва", "--local", "@"}, false},
      {"--from \"", {"--search", "A 1.1.1990.12:00(55.45,37.37)", "--objects-pair", "0,1", "--angle", "90", "--from", "@"},
       false},
      {"--to \"", {"--unfold", "A 1.1.1990.12:00(55.45,37.37)", "--kind", "1", "--to", "@"}, false},
      {"--event \"", {"--rectify", "A 1.1.1990.12:00(55.45,37.37)", "--event", "@"}, false},
  };
  struct Moment {
    const char* bad;
    const char* why;
    const char* good;  // the same moment made possible
  };
  const Moment moments[] = {
      {"1.4.2000.12:61", "its time 12:61 does not exist: 61 minutes, and an hour has 60", "1.4.2000.12:59"},
      {"1.4.2000.12:75", "its time 12:75 does not exist: 75 minutes", "1.4.2000.12:45"},
      {"1.4.2000.12:7", "its time 12:7 does not exist: 70 minutes", "1.4.2000.12:5"},  // 12 h 70 min packed
      {"1.4.2000.12:0060", "its time 12:0060 does not exist: 60 seconds, and a minute has 60", "1.4.2000.12:0059"},
      {"1.4.2000.12:3099", "its time 12:3099 does not exist: 99 seconds", "1.4.2000.12:3059"},
      {"31.4.2000.12:00", "its date 31.4.2000 does not exist: month 4 of 2000 has 30 days", "30.4.2000.12:00"},
      {"30.2.2000", "its date 30.2.2000 does not exist: month 2 of 2000 has 29 days", "29.2.2000"},
  };
  for (const Option& o : options)
    for (const Moment& m : moments)
      for (bool possible : {false, true}) {
        std::string moment = possible ? m.good : m.bad;
        if (o.withPlace) moment += kPlace;
        std::vector<std::string> args = o.args;
        for (std::string& a : args)
          if (auto at = a.find('@'); at != std::string::npos) a.replace(at, 1, moment);
        const BatchRun r = Batch(args);
        const std::string where = std::string(o.named) + moment;
        if (possible) {
          EXPECT_EQ(r.code, 0) << where << ": " << r.err;
          continue;
        }
        EXPECT_EQ(r.code, 2) << where;
        EXPECT_NE(r.err.find(where + "\" cannot be used: " + m.why), std::string::npos) << where << ": " << r.err;
        EXPECT_TRUE(r.out.empty()) << where;
      }
}

// The ISO form of --from is held to the same rules.
TEST(BatchRecord, TheIsoFormOfFromRefusesImpossibleTimesAndDays) {
  struct Case { const char* from; const char* why; };
  const Case cases[] = {
      {"2026-04-31", "--from \"2026-04-31\" cannot be used: its date 31.4.2026 does not exist: month 4 of 2026 has 30 days"},
      {"2026-04-30 12:61", "--from \"2026-04-30 12:61\" cannot be used: its time 12:61 does not exist: 61 minutes"},
      {"2026-04-30 12:30:60", "--from \"2026-04-30 12:30:60\" cannot be used: its time 12:30:60 does not exist: 60 seconds"},
      {"2026-04-30 12:59:59", nullptr},
  };
  for (const Case& c : cases) {
    const BatchRun r = Batch({"--search", "A 1.1.1990.12:00(55.45,37.37)", "--objects-pair", "0,1", "--angle", "90",
                              "--from", c.from});
    if (!c.why) {
      EXPECT_EQ(r.code, 0) << c.from << ": " << r.err;
      continue;
    }
    EXPECT_EQ(r.code, 2) << c.from;
    EXPECT_NE(r.err.find(c.why), std::string::npos) << r.err;
  }
}

// The database's lines and the entry form take 12:61 on as 13:01, as they always did.
TEST(BatchRecord, TheDatabaseReadingStillCarriesSixtyMinutesOn) {
  const RecordLineRead carried = ParseRecordLine("1.4.2000.12:61(55.45,37.37)");
  ASSERT_TRUE(carried.ok());
  EXPECT_NEAR(carried.hours, 13 + 1 / 60.0, 1e-9);
  const RecordLineRead beyond = ParseRecordLine("31.4.2000.12:00");
  ASSERT_TRUE(beyond.ok());
  EXPECT_EQ(beyond.day, 31);
}

TEST(BatchRecord, ARecordWithoutAPlaceIsComputedAtZeroZeroAndSaysSo) {
  struct Case { const char* record; bool warned; };
  const Case cases[] = {
      {"X 1.4.2000.12:00", true},
      {"1.4.2000.12:00", true},
      {"X 1.4.2000.12:00(55.45,37.37)", false},
      {"X 1.4.2000.12:00(0,0)", false},  // a place typed as 0°, 0° is a place
  };
  for (const Case& c : cases) {
    const BatchRun r = Batch({"--chart", c.record});
    EXPECT_EQ(r.code, 0) << c.record << r.err;
    EXPECT_EQ(r.err.find("has no place: computed at latitude 0°, longitude 0°") != std::string::npos, c.warned)
        << c.record << ": " << r.err;
  }
}

// The name and the moment are the record's first two words at blanks, its name in CP866 (what the
// code page lacks a '?', as is DEL), "NonName" for a moment alone; words after the moment are not
// read, so that a place split over two words is refused.
TEST(BatchRecord, TheNameAndTheMomentAreTheFirstTwoWords) {
  struct Case {
    std::string record;
    std::string name;  // CP866; empty: the record is refused
    double latitude;
  };
  const Case cases[] = {
      {"Ivan 1.4.2000.12:00(55.3000,37.0000)", "Ivan", 55.5},
      {"   Ivan    1.4.2000.12:00(55.3000,37.0000)   and more words", "Ivan", 55.5},
      {"1.4.2000.12:00(55.3000,37.0000)", "NonName", 55.5},
      {"Иван 1.4.2000.12:00(-55.3000,37.0000)", "\x88\xA2\xA0\xAD", -55.5},
      {"Zoë\x7F 1.4.2000.12:00(55.3000,37.0000)", "Zo??", 55.5},
      {"Ivan\x7F 1.4.2000.12:00(55.3000,37.0000)", "Ivan?", 55.5},
      {"Ivan 1.4.2000.12:00(55.3000, 37.0000)", "", 0},
  };
  for (const Case& c : cases) {
    std::ostringstream err;
    const auto record = ReadBatchRecord(c.record, err);
    if (c.name.empty()) {
      EXPECT_FALSE(record) << c.record;
      EXPECT_NE(err.str().find("its place"), std::string::npos) << err.str();
      continue;
    }
    ASSERT_TRUE(record) << c.record << ": " << err.str();
    EXPECT_EQ(record->name, c.name) << c.record;
    EXPECT_DOUBLE_EQ(record->latitude, c.latitude) << c.record;
    EXPECT_NEAR(record->T, 1.0024914442, 1e-9) << c.record;
  }
}

}  // namespace
}  // namespace nv::shell
