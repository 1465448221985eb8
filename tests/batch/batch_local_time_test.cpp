// --hours and --lunar-days in local civil time: with --place, --zone or --local every moment of
// the table is written as the UT moment plus the zone's offset at that moment (also across a
// change to summer time), the zone named; JSON keeps the UT member beside the local one. The
// events and the returns give each moment's local time in the zone of the record's place.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <regex>
#include <string>
#include <vector>

#include "batch_run.h"
#include "engine/calendar.h"

using nv::engine::JulianCenturies;

namespace nv::shell {
namespace {

// Seconds of a "YYYY-MM-DD hh:mm:ss" text since a fixed day, as the calendar reads it.
double Seconds(const std::string& text) {
  const int y = std::stoi(text.substr(0, 4)), mo = std::stoi(text.substr(5, 2)), d = std::stoi(text.substr(8, 2));
  const int h = std::stoi(text.substr(11, 2)), mi = std::stoi(text.substr(14, 2)), s = std::stoi(text.substr(17, 2));
  const long days = std::lround((JulianCenturies(y, mo, d, 0) - JulianCenturies(2000, 1, 1, 0)) * 36525.0);
  return static_cast<double>(days) * 86400.0 + h * 3600 + mi * 60 + s;
}

struct Pair {
  std::string key, utc, local;
  int offsetMinutes;
};
// Every "key":"UT","key_local":"local±hh:mm" of a JSON text.
std::vector<Pair> Pairs(const std::string& json) {
  static const std::regex pair(
      "\"(\\w+)\":\"(\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d)\",\"\\1_local\":\"(\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d)"
      "([+-])(\\d\\d):(\\d\\d)\"");
  std::vector<Pair> out;
  for (auto it = std::sregex_iterator(json.begin(), json.end(), pair); it != std::sregex_iterator(); ++it) {
    const std::smatch& m = *it;
    const int minutes = std::stoi(m[5].str()) * 60 + std::stoi(m[6].str());
    out.push_back({m[1].str(), m[2].str(), m[3].str(), m[4].str() == "-" ? -minutes : minutes});
  }
  return out;
}

TEST(BatchLocalTime, TheTablesAreInTheLocalTimeOfTheZoneTheOptionsGive) {
  struct Case {
    std::vector<std::string> args;
    const char* zone;
    std::vector<int> offsets;  // the offsets (minutes) the table's moments must have
    std::size_t moments;       // at least this many pairs
  };
  const Case cases[] = {
      {{"--hours", "--place", "Москва", "--local", "21.6.2026.12:00"}, "Europe/Moscow", {180}, 27},
      {{"--hours", "X 21.6.2026.9:00(55.45,37.37)", "--place", "Новосибирск"}, "Asia/Novosibirsk", {420}, 27},
      {{"--lunar-days", "--place", "Москва", "--local", "21.3.2026.12:00"}, "Europe/Moscow", {180}, 50},
      // a lunar month over the change to summer time on 8 March 2026
      {{"--lunar-days", "--zone", "America/New_York", "--local", "1.3.2026.12:00"}, "America/New_York", {-300, -240}, 50},
      // coordinates beside a record's Greenwich moment: the nearest town's zone
      {{"--lunar-days", "X 1.3.2026.9:00(40.43,-74.00)", "--at", "40.43,-74.00"}, "America/New_York", {-300, -240}, 50},
      // 1930: the zone kept no summer time in Moscow then, +2
      {{"--hours", "--place", "Москва", "--local", "1.6.1930.12:00"}, "Europe/Moscow", {120}, 27},
  };
  for (const Case& c : cases) {
    std::vector<std::string> json = c.args;
    json.push_back("--json");
    const BatchRun r = Batch(json);
    ASSERT_EQ(r.code, 0) << c.args[0] << ": " << r.err;
    EXPECT_NE(r.out.find(std::string("\"zone\":\"") + c.zone + "\""), std::string::npos) << r.out;
    const std::vector<Pair> pairs = Pairs(r.out);
    EXPECT_GE(pairs.size(), c.moments) << c.zone;
    std::vector<int> seen;
    for (const Pair& p : pairs) {
      EXPECT_DOUBLE_EQ(Seconds(p.local) - Seconds(p.utc), p.offsetMinutes * 60.0) << p.key << " " << p.utc << " " << p.local;
      if (std::find(seen.begin(), seen.end(), p.offsetMinutes) == seen.end()) seen.push_back(p.offsetMinutes);
    }
    EXPECT_EQ(seen, c.offsets) << c.zone;
    // The text names the zone and writes the same local moments.
    const BatchRun text = Batch(c.args);
    ASSERT_EQ(text.code, 0) << text.err;
    EXPECT_NE(text.out.find(std::string("(local time, ") + c.zone + ")"), std::string::npos) << text.out;
    EXPECT_EQ(text.out.find("(UT)"), std::string::npos) << text.out;
    for (const Pair& p : pairs) EXPECT_NE(text.out.find(p.local), std::string::npos) << p.local;
  }
}

// Every "utc":"UT","local":"local ±hh:mm" of the lists of events and returns.
std::vector<Pair> EventPairs(const std::string& json) {
  static const std::regex pair("\"utc\":\"(\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d)\",\"local\":\"(\\d{4}-\\d\\d-\\d\\d "
                               "\\d\\d:\\d\\d:\\d\\d) ([+-])(\\d\\d):(\\d\\d)\"");
  std::vector<Pair> out;
  for (auto it = std::sregex_iterator(json.begin(), json.end(), pair); it != std::sregex_iterator(); ++it) {
    const std::smatch& m = *it;
    const int minutes = std::stoi(m[4].str()) * 60 + std::stoi(m[5].str());
    out.push_back({"utc", m[1].str(), m[2].str(), m[3].str() == "-" ? -minutes : minutes});
  }
  return out;
}

TEST(BatchLocalTime, EventsAndReturnsAreInTheCivilTimeOfTheRecordsPlace) {
  // The user's correction (the system's zone, or Nuvestra.cfg) plays no part where the place
  // has a zone: New York's events and returns change their offset with its clocks on 8 March.
  const std::string newYork = "X 1.3.2026.9:00(40.43,-74.00)", moscow = "X 1.3.2026.9:00(55.45,37.37)";
  const std::vector<std::string> sunAndMoon = {"--objects", "1100000000000000000000000000000"};
  struct Case {
    std::vector<std::string> args;
    const char* zone;
    std::vector<int> offsets;  // minutes, in the order the moments come
    std::size_t moments;       // at least
  };
  std::vector<Case> cases = {
      {{"--events", newYork, "--from", "2026-03-01", "--to", "2026-03-20"}, "America/New_York", {-300, -240}, 40},
      {{"--events", moscow, "--from", "2026-03-01", "--to", "2026-03-20"}, "Europe/Moscow", {180}, 40},
      {{"--events", moscow, "--place", "Новосибирск", "--from", "2026-03-01", "--to", "2026-03-20"}, "Asia/Novosibirsk", {420}, 40},
      {{"--events", "X 1.3.2026.9:00", "--at", "40.43,-74.00", "--from", "2026-03-01", "--to", "2026-03-20"},
       "America/New_York", {-300, -240}, 40},
      {{"--return", "lunar", newYork, "--from", "2026-01-15", "--to", "2026-05-01"}, "America/New_York", {-300, -240}, 4},
  };
  for (Case& c : cases) {
    if (c.args[0] == "--events") c.args.insert(c.args.end(), sunAndMoon.begin(), sunAndMoon.end());
    std::vector<std::string> json = c.args;
    json.push_back("--json");
    const BatchRun r = Batch(json);
    ASSERT_EQ(r.code, 0) << c.args[0] << " " << c.zone << ": " << r.err;
    EXPECT_NE(r.out.find(std::string("\"zone\":\"") + c.zone + "\""), std::string::npos) << c.zone;
    const std::vector<Pair> pairs = EventPairs(r.out);
    EXPECT_GE(pairs.size(), c.moments) << c.args[0] << " " << c.zone;
    std::vector<int> seen;
    for (const Pair& p : pairs) {
      EXPECT_DOUBLE_EQ(Seconds(p.local) - Seconds(p.utc), p.offsetMinutes * 60.0) << p.utc << " " << p.local;
      if (std::find(seen.begin(), seen.end(), p.offsetMinutes) == seen.end()) seen.push_back(p.offsetMinutes);
    }
    EXPECT_EQ(seen, c.offsets) << c.args[0] << " " << c.zone;
    // The text writes the same local moments.
    const BatchRun text = Batch(c.args);
    ASSERT_EQ(text.code, 0) << text.err;
    for (const Pair& p : pairs) EXPECT_NE(text.out.find(p.local), std::string::npos) << p.local;
  }
  // The text of the events names the zone on its first line.
  const BatchRun text = Batch({"--events", newYork, "--from", "2026-03-01", "--to", "2026-03-02"});
  ASSERT_EQ(text.code, 0) << text.err;
  EXPECT_NE(text.out.substr(0, text.out.find('\n')).find("local time America/New_York"), std::string::npos) << text.out;
}

TEST(BatchLocalTime, WithoutAZoneTheTablesStayInGreenwichTime) {
  for (const char* command : {"--hours", "--lunar-days"}) {
    const BatchRun r = Batch({command, "X 21.6.2026.9:00(55.45,37.37)", "--json"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out.find("_local"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("\"zone\""), std::string::npos) << r.out;
    const BatchRun text = Batch({command, "X 21.6.2026.9:00(55.45,37.37)"});
    EXPECT_NE(text.out.find("(UT)"), std::string::npos) << text.out;
    EXPECT_EQ(text.out.find("local time"), std::string::npos) << text.out;
  }
}

}  // namespace
}  // namespace nv::shell
