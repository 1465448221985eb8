// The batch commands of the techniques: --search (a degree of the Moon, Sun–Mars squares
// checked with --chart, a radix degree, bad options), --hours and --lunar-days (their tables
// and the refusal where a body does not rise), --midpoints of one chart and of two, --help.
#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <sstream>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "batch/batch_command.h"
#include "batch/batch_registry.h"
#include "engine/angles.h"
#include "engine/calendar.h"
#include "engine/chart_slot.h"
#include "engine/ephemeris_tables.h"
#include "settings/settings.h"
#include "tests/batch/batch_run.h"

using nv::engine::Fold, nv::engine::Mars, nv::engine::Moon, nv::engine::NormalizeAngle,
      nv::engine::NotComputed, nv::engine::Sun;

namespace nv::shell {
namespace {

// Command lines go through Batch, and the tests judge the exit code, the output and the error
// text. All picks values out of JSON or text tables by regular expression. PositionsAt feeds a
// moment printed by a search back into --chart, so a search result is checked by a second command
// and not by stored numbers. In these cases status 1 means that a readable request has no answer,
// and status 2 that the input itself is refused. The last test changes the process environment and
// has to put it back.
const std::string kMoscow = "Тест 24.12.2026.9:00(55.45,37.37)";

// Every match of the regex's first group.
std::vector<std::string> All(const std::string& text, const std::string& pattern) {
  // The pattern must hold a capturing group, since group 1 is what gets collected. The matches are
  // copied out as strings, so the result outlives the searched text, and callers may pass a
  // temporary. No match gives an empty vector; callers that then use .at(0) get an exception,
  // which fails the test.
  std::vector<std::string> found;
  const std::regex re(pattern);
  for (auto it = std::sregex_iterator(text.begin(), text.end(), re); it != std::sregex_iterator(); ++it)
    found.push_back((*it)[1].str());
  return found;
}

// The chart of a moment "YYYY-MM-DD HH:MM:SS" at the Moscow place, by --chart --json.
std::vector<double> PositionsAt(const std::string& utc) {
  // A record writes its time as hour:MMSS, so the printed moment is taken apart and written anew:
  // "2026-12-24 09:05:07" becomes "24.12.2026.9:0507(55.45,37.37)". Minutes and seconds need their
  // two digits, or 05 and 07 would run together as 57.
  int y = 0, m = 0, d = 0, hh = 0, mm = 0, ss = 0;
  std::sscanf(utc.c_str(), "%d-%d-%d %d:%d:%d", &y, &m, &d, &hh, &mm, &ss);
  char record[80];
  std::snprintf(record, sizeof record, "%d.%d.%d.%d:%02d%02d(55.45,37.37)", d, m, y, hh, mm, ss);
  const BatchRun r = Batch({"--chart", record, "--json"});
  std::vector<double> p;
  // The comma added at the end lets the last number match "([^,]+)," like the others. A null
  // becomes NotComputed and is not skipped, because the vector is indexed by object number and a
  // dropped entry would shift those behind it.
  for (const std::string& s : All(All(r.out, "\"positions\":\\[([^\\]]*)\\]").at(0) + ",", "([^,]+),"))
    p.push_back(s == "null" ? NotComputed : std::stod(s));
  return p;
}

// The searches and the trutina have valid records and fail only on where the result falls, hence
// status 1; the ephemeris with 31 zeros switches no object on, a fault of the options, hence 2.
TEST(BatchYears, ResultsPastTheRecordYearsAndAnEmptyObjectRowAreRefused) {
  struct Case {
    std::vector<std::string> args;
    int code;
    const char* error;
  } cases[] = {
      // The Sun's next 0° Aries from June 9999 lies in March 10000.
      {{"--search", "X 1.6.9999.12:00(55.45,37.35)", "--objects-pair", "0", "--degree", "0"}, 1,
       "cycle 1 leads past the years -4712..9999"},
      {{"--search", "X 1.6.9999.12:00(55.45,37.35)", "--objects-pair", "0", "--degree", "0", "--json"}, 1,
       "cycle 1 leads past the years -4712..9999"},
      {{"--trutina", "X 31.12.9999.23:55(55.45,37.35)"}, 1, "lead past the years -4712..9999"},
      {{"--ephemeris", "X 1.1.2000", "--step", "1", "--count", "2", "--objects", std::string(31, '0')}, 2,
       "needs at least one object"},
  };
  for (const Case& c : cases) {
    const BatchRun r = Batch(c.args);
    EXPECT_EQ(r.code, c.code) << c.args[0] << ": " << r.err;
    EXPECT_NE(r.err.find(c.error), std::string::npos) << r.err;
    // No date of the year 10000 may reach the output, even beside the right error.
    EXPECT_EQ(r.out.find("10000-"), std::string::npos) << r.out;
  }
}

TEST(BatchSearch, TheMoonPassesADegreeAboutEvery27Days) {
  const BatchRun r = Batch({"--search", kMoscow, "--objects-pair", "1", "--degree", "100", "--cycles", "5", "--json"});
  ASSERT_EQ(r.code, 0) << r.err;
  const std::vector<std::string> T = All(r.out, "\"T\":([0-9.]+)");
  ASSERT_EQ(T.size(), 5u) << r.out;
  // T counts Julian centuries of 36525 days, so neighbouring passages lie about 0.00075 apart. The
  // Moon's speed varies, which is why the month of 27.32 days gets 0.4 of a day either way.
  for (std::size_t k = 1; k < T.size(); ++k)
    EXPECT_NEAR((std::stod(T[k]) - std::stod(T[k - 1])) * 36525, 27.32, 0.4) << k;
  // The Moon moves about 0.00015° a second, so the printed whole seconds cost far less than the
  // 0.003° allowed. A plain comparison is enough because 100° is far from the 360°/0° seam.
  for (const std::string& utc : All(r.out, "\"utc\":\"([^\"]+)\"")) EXPECT_NEAR(PositionsAt(utc)[Moon], 100, 0.003) << utc;
}

TEST(BatchSearch, SunMarsSquaresRecomputedWithTheChartCommand) {
  const BatchRun r = Batch({"--search", kMoscow, "--objects-pair", "0,4", "--angle", "90", "--from", "2020-01-01", "--cycles", "3"});
  ASSERT_EQ(r.code, 0) << r.err;
  // This run has no --json, so the moments come from the text table: a cycle number, two spaces,
  // then date and time.
  const std::vector<std::string> moments = All(r.out, "\\s+\\d+  (\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d)");
  ASSERT_EQ(moments.size(), 3u) << r.out;
  for (const std::string& utc : moments) {
    const std::vector<double> p = PositionsAt(utc);
    // The order of subtraction follows the pair "0,4", first object minus second. With the Sun at
    // 10° and Mars at 280° the raw -270° normalises to 90°. The opposite square would give 270°
    // and fail, so the angle is directed.
    EXPECT_NEAR(NormalizeAngle(p[Sun] - p[Mars]), 90, 0.0003) << utc;
  }
}

TEST(BatchSearch, ARadixDegreeReachedByTheTransitingBody) {
  const BatchRun radix = Batch({"--chart", kMoscow, "--json"});
  // Three comma-ended values are skipped and the fourth is captured, which is object 3.
  const double venus = std::stod(All(radix.out, "\"positions\":\\[(?:[^,]+,){3}([^,]+),").at(0));
  // With --radix the first object of the pair keeps its place from the record and the second one
  // moves: the Sun is looked for on the degree where Venus stood. Swapping the two would ask
  // another question.
  const BatchRun r = Batch({"--search", kMoscow, "--objects-pair", "3,0", "--angle", "0", "--radix", "--cycles", "1", "--json"});
  ASSERT_EQ(r.code, 0) << r.err;
  const std::vector<std::string> utc = All(r.out, "\"utc\":\"([^\"]+)\"");
  ASSERT_EQ(utc.size(), 1u) << r.out;
  EXPECT_NEAR(Fold(PositionsAt(utc[0])[Sun] - venus), 0, 0.003);
}

TEST(BatchSearch, BadOptionsGiveTheUsageAndStatus2) {
  struct Case {
    std::vector<std::string> args;
    const char* says;
  };
  // Several rows sit just past a limit: object 31 after 30, angle 360 for a full turn, 10 cycles
  // after 9. "yesterday" does not have the form of a date, while "2026-13-01" does and fails on
  // its month, so the two get different messages. The pair "0,0" counts as one object, not two.
  const Case cases[] = {
      {{"--search", kMoscow, "--angle", "90"}, "--objects-pair"},
      {{"--search", kMoscow, "--objects-pair", "0,4"}, "either --angle"},
      {{"--search", kMoscow, "--objects-pair", "0,4", "--angle", "90", "--degree", "3"}, "either --angle"},
      {{"--search", kMoscow, "--objects-pair", "0,4", "--degree", "3"}, "one object"},
      {{"--search", kMoscow, "--objects-pair", "1", "--angle", "50"}, "--angle needs two objects"},
      {{"--search", kMoscow, "--objects-pair", "0,0", "--angle", "90"}, "--angle needs two objects"},
      {{"--search", kMoscow, "--objects-pair", "0,31", "--angle", "90"}, "0..30"},
      {{"--search", kMoscow, "--objects-pair", "0,4", "--angle", "360"}, "--angle"},
      {{"--search", kMoscow, "--objects-pair", "0,4", "--angle", "90", "--cycles", "10"}, "1 to 9"},
      {{"--search", kMoscow, "--objects-pair", "0,4", "--angle", "90", "--from", "yesterday"}, "--from"},
      {{"--search", kMoscow, "--objects-pair", "0,4", "--angle", "90", "--from", "2026-13-01"}, "out of range"},
      {{"--search", kMoscow, "--objects-pair", "0,4", "--angle", "90", "--format", "csv"}, "text or --json"},
      {{"--search", "nonsense", "--objects-pair", "0,4", "--angle", "90"}, "cannot be used"},
      {{"--hours", "24.13.2026.9:00(55,37)"}, "cannot be used"},
      {{"--midpoints", kMoscow, "--with", "bad"}, "cannot be used"},
  };
  for (const Case& c : cases) {
    const BatchRun r = Batch(c.args);
    EXPECT_EQ(r.code, 2) << c.args[2];
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
  }
}

TEST(BatchHours, TheTableOfTheDayAndTheRefusalOfThePolarNight) {
  const BatchRun r = Batch({"--hours", kMoscow, "--json"});
  ASSERT_EQ(r.code, 0) << r.err;
  // The opening quote in the pattern keeps "day_ruler" out of the count, which would otherwise be
  // 25.
  EXPECT_EQ(All(r.out, "\"ruler\":(\\d+)").size(), 24u);
  EXPECT_EQ(All(r.out, "\"day_ruler\":(\\d+)").at(0), "5");  // a Thursday: Jupiter
  // Late December gives Moscow about seven hours of daylight, so a daytime hour lasts some 35
  // minutes. 9:00 UT comes about three hours after sunrise, which is in the sixth hour, counted
  // from 1.
  EXPECT_EQ(All(r.out, "\"current\":(\\d+)").at(0), "6");
  const BatchRun text = Batch({"--hours", kMoscow});
  EXPECT_NE(text.out.find("ruled by Юпитер"), std::string::npos) << text.out;
  const BatchRun polar = Batch({"--hours", "21.12.2026.12:00(75,20)"});
  EXPECT_EQ(polar.code, 1);
  EXPECT_TRUE(polar.out.empty());
  EXPECT_NE(polar.err.find("the Sun does not rise at latitude 75"), std::string::npos) << polar.err;
  // The polar day fails for the opposite reason to the polar night and has its own message: there
  // is a Sun but no sunset to divide the day at.
  const BatchRun midnightSun = Batch({"--hours", "21.6.2026.12:00(75,20)"});
  EXPECT_NE(midnightSun.err.find("the Sun does not set"), std::string::npos) << midnightSun.err;
}

TEST(BatchLunarDays, DaysBetweenTwoNewMoonsAndTheRefusalWhereTheMoonDoesNotRise) {
  const BatchRun r = Batch({"--lunar-days", kMoscow, "--json"});
  ASSERT_EQ(r.code, 0) << r.err;
  const std::vector<std::string> days = All(r.out, "\"day\":(\\d+)");
  // Moonrises come about 24 h 50 min apart, so 28 or 29 fit into a month of 29.5 days. With the
  // day that opens at the new moon this makes 29 or 30.
  EXPECT_GE(days.size(), 29u);
  EXPECT_EQ(All(r.out, "\"current\":(\\d+)").at(0), "16");
  EXPECT_EQ(All(r.out, "\"mansion\":(\\d+)").at(0), "8");
  // The first lunar day starts at the new moon itself, not at a moonrise.
  EXPECT_EQ(All(r.out, "\"new_moon\":\"([^\"]+)\"").at(0), All(r.out, "\"start\":\"([^\"]+)\"").at(0));
  // At latitude 70 a body more than 20° south of the equator stays below the horizon. The Moon
  // goes further south than that in this month, so some days have no moonrise to begin them.
  const BatchRun polar = Batch({"--lunar-days", "15.1.2025.9:00(70,20)"});
  EXPECT_EQ(polar.code, 1);
  EXPECT_NE(polar.err.find("the Moon does not rise"), std::string::npos) << polar.err;
}

TEST(BatchMidpoints, OneChartAndTwoCharts) {
  const BatchRun one = Batch({"--midpoints", kMoscow, "--json"});
  ASSERT_EQ(one.code, 0) << one.err;
  for (const std::string& d : All(one.out, "\"distance\":([0-9.]+)")) EXPECT_LT(std::stod(d), 1.0);
  EXPECT_TRUE(All(one.out, "\"third_chart\":(2)").empty());
  const BatchRun two = Batch({"--midpoints", kMoscow, "--with", "12.3.1973.21:4324(55.45,37.35)", "--json"});
  ASSERT_EQ(two.code, 0) << two.err;
  // "[^}]*" cannot cross a closing brace, so both chart numbers must belong to the same JSON
  // object. The two checks together show that pairs of either chart are met by objects of the
  // other.
  EXPECT_FALSE(All(two.out, "\"pair_chart\":1,[^}]*\"third_chart\":(2)").empty());
  EXPECT_FALSE(All(two.out, "\"pair_chart\":2,[^}]*\"third_chart\":(1)").empty());
  const BatchRun text = Batch({"--midpoints", kMoscow});
  EXPECT_NE(text.out.find("*"), std::string::npos);
}

TEST(BatchHelp, ListsTheTechniques) {
  const std::string help = BatchHelp();
  for (const char* usage : {"--search \"RECORD\" --objects-pair A,B --angle X | --degree D", "--hours \"RECORD\"",
                            "--lunar-days \"RECORD\"", "--midpoints \"RECORD\" [--with \"RECORD2\"]"})
    EXPECT_NE(help.find(usage), std::string::npos) << usage;
}

}  // namespace
}  // namespace nv::shell

namespace nv::shell {
namespace {

TEST(BatchEphemerisParallel, OneThreadAndManyWriteTheSameBytes) {
  for (const char* format : {"text", "csv", "json"}) {
    for (const char* count : {"199", "201", "3600", "9000"}) {
      // 0.7 has no exact binary form. A moment summed row by row would round differently from one
      // worked out afresh where a thread's share begins, and the byte comparison would show it.
      const std::vector<std::string> args = {"--ephemeris", "1.1.1950.0:00(55,37)", "--step", "0.7", "--count", count, "--format", format};
      std::vector<std::string> one = args, many = args;
      one.insert(one.end(), {"--jobs", "1"});
      many.insert(many.end(), {"--jobs", "7"});
      // The third run leaves out --jobs, so the default number of threads must agree with one and
      // with seven.
      const BatchRun a = Batch(one), b = Batch(many), c = Batch(args);
      ASSERT_EQ(a.code, 0) << a.err;
      EXPECT_EQ(a.out, b.out) << format << " " << count;
      EXPECT_EQ(a.out, c.out) << format << " " << count;
    }
  }
  EXPECT_EQ(Batch({"--ephemeris", kMoscow, "--step", "1", "--count", "5", "--jobs", "0"}).code, 2);
}

TEST(BatchEphemerisParallel, AMissingPlutoTableIsToldOnceWhateverTheThreads) {
  // The first row lies before the table's months, so that the rows of the threads are the
  // first to look for the missing file.
  const char* kept = std::getenv("NUVESTRA_DATA");
  // The value is copied before setenv, which may invalidate the text getenv pointed to. Afterwards
  // the old pointer serves only to tell whether the variable was set.
  const std::string keptValue = kept ? kept : "";
  const std::string empty = std::string(NV_BINARY_DIR) + "/batch_no_pluto_table";
  std::filesystem::create_directories(empty);
  setenv("NUVESTRA_DATA", empty.c_str(), 1);
  const std::string notice = "Не могу найти файл Pl.dat ! Положение ПЛУТОНА вычисляю сама.";
  std::vector<BatchRun> runs;
  // 2400 rows of 10 days cover 24000 days, from 1890 to about 1955.
  for (const char* jobs : {"1", "6"})
    runs.push_back(Batch({"--ephemeris", "X 1.1.1890.0:00(55,37)", "--step", "10", "--count", "2400", "--pluto-table",
                          "--table-dir", empty, "--format", "csv", "--jobs", jobs}));
  // The environment is restored before any assertion: ASSERT_NE returns from the test on failure,
  // and later tests would then look for their data in the empty directory.
  if (kept) setenv("NUVESTRA_DATA", keptValue.c_str(), 1); else unsetenv("NUVESTRA_DATA");
  for (const BatchRun& r : runs) {
    EXPECT_EQ(r.code, 0) << r.err;
    const std::size_t at = r.err.find(notice);
    ASSERT_NE(at, std::string::npos) << r.err;
    // Searching again from one byte past the first find shows that the notice does not come twice.
    EXPECT_EQ(r.err.find(notice, at + 1), std::string::npos) << r.err;
  }
  EXPECT_EQ(runs[0].out, runs[1].out);
  EXPECT_EQ(runs[0].err, runs[1].err);
}

}  // namespace
}  // namespace nv::shell
