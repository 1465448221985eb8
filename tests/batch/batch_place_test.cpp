// The batch command line with the atlas: --place, --local and --zone give the same chart as
// the record they stand for, and every way they can fail is said.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "tests/batch/batch_run.h"

namespace nv::shell {
namespace {

std::string JsonMember(const std::string& json, const std::string& key) {
  std::smatch m;
  if (!std::regex_search(json, m, std::regex("\"" + key + "\":(\\[[^\\]]*\\]|\"[^\"]*\"|[^,}]*)"))) return {};
  return m[1].str();
}

TEST(BatchPlace, LocalTimeAtAnAtlasPlaceGivesTheChartOfItsGreenwichRecord) {
  // Novosibirsk kept +7 hours in the winter of 1973; the atlas has it at 55.0415 N 82.9346 E,
  // that is 55°02'29" and 82°56'05" as a record writes it.
  const BatchRun local = Batch({"--chart", "--place", "Новосибирск", "--local", "12.3.1973.21:4324", "--json"});
  ASSERT_EQ(local.code, 0) << local.err;
  const BatchRun greenwich = Batch({"--chart", "NonName 12.3.1973.14:4324(55.0229,82.5605)", "--json"});
  ASSERT_EQ(greenwich.code, 0) << greenwich.err;
  EXPECT_EQ(JsonMember(local.out, "positions"), JsonMember(greenwich.out, "positions"));
  EXPECT_EQ(JsonMember(local.out, "utc"), "\"1973-03-12 14:43:24\"");
  EXPECT_EQ(JsonMember(local.out, "zone"), "\"Asia/Novosibirsk\"");
  EXPECT_EQ(JsonMember(local.out, "zone_hours"), "7.000000");
  EXPECT_EQ(JsonMember(local.out, "local_mean_time"), "false");
  EXPECT_NE(local.err.find("zone Asia/Novosibirsk +7 h"), std::string::npos) << local.err;
}

TEST(BatchPlace, SummerTimeZonesAndMeanTime) {
  struct Case {
    std::vector<std::string> args;
    std::string utc, errPart;
  };
  const Case cases[] = {
      {{"--chart", "--place", "Москва", "--local", "1.7.1985.12:00", "--json"}, "\"1985-07-01 08:00:00\"", "+4 h (MSD)"},
      {{"--chart", "--place", "Москва", "--local", "1.1.1985.12:00", "--json"}, "\"1985-01-01 09:00:00\"", "+3 h (MSK)"},
      {{"--chart", "--place", "novosibirsk", "--local", "1.7.1985.12:00", "--json"}, "\"1985-07-01 04:00:00\"", "+8 h"},
      // Before the zones: the place's own mean time, 37.6156° / 15 = 2 h 30 min 28 s.
      {{"--chart", "--place", "Москва", "--local", "1.6.1850.12:00", "--json"}, "\"1850-06-01 09:29:32\"", "local mean time"},
      // A zone named directly, for the record's place.
      {{"--chart", "Ivan", "--zone", "Asia/Vladivostok", "--local", "1.7.2012.12:00", "--json"}, "\"2012-07-01 01:00:00\"", "+11 h"},
      // "Kirov" is both the regional centre and a town in Kaluga oblast a tenth of its size.
      {{"--chart", "--place", "Киров, Калужская", "--local", "1.1.2000.12:00", "--json"}, "\"2000-01-01 09:00:00\"", "54.0669"},
      // --place alone with a Greenwich record replaces only the place.
      {{"--chart", "Ivan 1.7.1985.9:00", "--place", "Москва", "--json"}, "\"1985-07-01 09:00:00\"", "Москва"},
  };
  for (const Case& c : cases) {
    const BatchRun r = Batch(c.args);
    ASSERT_EQ(r.code, 0) << c.args[2] << c.args[4] << ": " << r.err;
    EXPECT_EQ(JsonMember(r.out, "utc"), c.utc) << c.args[4];
    EXPECT_NE(r.err.find(c.errPart), std::string::npos) << r.err;
  }
}

TEST(BatchPlace, WhatCannotBeResolvedIsSaidWithExitTwo) {
  struct Case {
    std::vector<std::string> args;
    std::string errPart;
  };
  const Case cases[] = {
      {{"--chart", "--place", "Qwertyuiop", "--local", "1.1.2000.12:00"}, "no place of the atlas"},
      {{"--chart", "--place", "Springfield", "--local", "1.1.2000.12:00"}, "8 places"},
      {{"--chart", "--place", "Москва", "--local", "31.3.1985.2:30"}, "does not exist"},
      {{"--chart", "--place", "Москва", "--local", "29.9.1985.2:30"}, "happened twice"},
      {{"--chart", "--place", "Москва", "--local", "32.3.1985.2:30"}, "--local \"32.3.1985.2:30\" cannot be used: its date"},
      {{"--chart", "--zone", "Mars/Base", "--local", "1.1.2000.12:00", "X"}, "unknown option"},
      {{"--chart", "X", "--zone", "Mars/Base", "--local", "1.1.2000.12:00"}, "not in the system's time-zone database"},
      {{"--chart", "X", "--local", "1.1.2000.12:00"}, "needs --place or --zone"},
      {{"--chart", "X 1.1.2000.9:00", "--place", "Москва", "--local", "1.1.2000.12:00"}, "not both"},
      {{"--chart", "X 1.1.2000.9:00", "--zone", "Europe/Moscow"}, "give --local"},
      {{"--chart", "--place", "Москва"}, "needs a record"},
      // a name alone has no moment: the user is told so, not shown a record never typed
      {{"--chart", "X", "--place", "Москва"}, "\"X\" has no moment"},
      // the composite's word is a file and the composite has no place
      {{"--composite", "D.DDD", "--place", "Москва"}, "--composite takes no --place"},
      {{"--composite", "D.DDD", "--zone", "Europe/Moscow", "--local", "1.1.2000.12:00"}, "--composite takes no --place"},
  };
  for (const Case& c : cases) {
    const BatchRun r = Batch(c.args);
    EXPECT_EQ(r.code, 2) << r.err;
    EXPECT_NE(r.err.find(c.errPart), std::string::npos) << c.errPart << " not in: " << r.err;
    EXPECT_TRUE(r.out.empty());
  }
  // The skipped hour names both Greenwich moments, so that the user can give the one meant.
  const BatchRun skipped = Batch({"--chart", "--place", "Москва", "--local", "31.3.1985.2:30"});
  EXPECT_NE(skipped.err.find("30.3.1985.23:3000"), std::string::npos) << skipped.err;
  EXPECT_NE(skipped.err.find("30.3.1985.22:3000"), std::string::npos) << skipped.err;
}

}  // namespace
}  // namespace nv::shell
