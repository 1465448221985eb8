// The batch commands of the second charts and the composite: --unfold against --chart, the
// moved kinds, the refusals; --composite of a database file.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "batch/batch_command.h"
#include "batch/batch_registry.h"
#include "engine/angles.h"
#include "engine/calendar.h"
#include "engine/chart_slot.h"
#include "engine/ephemeris_tables.h"
#include "settings/settings.h"
#include "shell/program_state.h"
#include "tests/batch/batch_run.h"

using nv::engine::Ascendant, nv::engine::Fold, nv::engine::JulianCenturies, nv::engine::NorthNode,
      nv::engine::NotComputed, nv::engine::Sun;

namespace nv::shell {
namespace {

// The second charts are judged by comparison with what --chart gives for the same record or for
// the target moment, so few positions are written down here. Positions and JsonValue read the JSON
// by regular expression. The composite tests work on a small database file that the fixture writes
// anew for each test, and name its records by line number. Refused input must give status 2, a
// telling message and an empty output.
const std::string kRecord = "Test 21.3.1975.6:3000(55.4500,37.3600)";

std::vector<double> Positions(const std::string& json) {
  std::smatch m;
  std::vector<double> v;
  // Output without a position list gives an empty vector and no exception, so callers check for 31
  // entries before they index it. Nulls stay in the list as NotComputed to keep the object numbers
  // in step.
  if (!std::regex_search(json, m, std::regex("\"positions\":\\[([^\\]]*)\\]"))) return v;
  std::stringstream ss(m[1].str());
  for (std::string item; std::getline(ss, item, ',');) v.push_back(item == "null" ? NotComputed : std::stod(item));
  return v;
}

std::string JsonValue(const std::string& json, const std::string& key) {
  std::smatch m;
  // The value comes back as raw text up to the next comma or closing bracket. Strings therefore
  // keep their quotes, as in "\"TRANSIT\"", and a string with a comma inside would be cut short. A
  // missing key gives an empty string.
  if (!std::regex_search(json, m, std::regex("\"" + key + "\":([^,}\\]]*)"))) return {};
  return m[1].str();
}

TEST(BatchUnfold, RefusesWhatItCannotUse) {
  struct Case { std::vector<std::string> args; const char* says; };
  // The first two rows each leave out one of the two required options. In the last row 9999 lies
  // 8024 years after the birth in 1975; counted backwards, that leads to about -6049.
  const Case cases[] = {
      {{"--unfold", kRecord, "--to", "1.3.2026.12:0000"}, "needs --kind KIND and --to MOMENT"},
      {{"--unfold", kRecord, "--kind", "1"}, "needs --kind KIND and --to MOMENT"},
      {{"--unfold", kRecord, "--kind", "9", "--to", "1.3.2026"}, "--kind needs 1..8"},
      {{"--unfold", kRecord, "--kind", "sideways", "--to", "1.3.2026"}, "--kind needs 1..8"},
      {{"--unfold", kRecord, "--kind", "1", "--to", "1.3.2026.25:0000"}, "--to \"1.3.2026.25:0000\" cannot be used: its time"},
      {{"--unfold", kRecord, "--kind", "1", "--to", "1.3.2026", "--format", "csv"}, "text or --json"},
      {{"--unfold", "Test 1.13.1975", "--kind", "1", "--to", "1.3.2026"}, "cannot be used"},
      // mirrored before a birth of 1975, a target of 9999 lies before the calendar's first year
      {{"--unfold", kRecord, "--kind", "converse-transit", "--to", "1.1.9999.00:00"}, "lies outside the years"},
  };
  for (const auto& c : cases) {
    const BatchRun r = Batch(c.args);
    EXPECT_EQ(r.code, 2) << c.says;
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    EXPECT_TRUE(r.out.empty());
  }
  EXPECT_NE(BatchHelp().find("--unfold \"RECORD\" --kind KIND --to MOMENT"), std::string::npos);
}

TEST(BatchUnfold, ATransitIsTheChartOfTheTargetMomentAtTheRecordsPlace) {
  const BatchRun transit = Batch({"--unfold", kRecord, "--kind", "transit", "--to", "1.3.2026.12:0000", "--json"});
  ASSERT_EQ(transit.code, 0) << transit.err;
  // The mask has one digit per object, and here the first ten are on. It must match the objects of
  // the transit kind, because the lists are compared whole, with the nulls of the objects switched
  // off.
  const BatchRun chart = Batch({"--chart", "X 1.3.2026.12:0000(55.4500,37.3600)", "--json", "--objects",
                                "1111111111000000000000000000000"});
  ASSERT_EQ(chart.code, 0) << chart.err;
  EXPECT_EQ(Positions(transit.out), Positions(chart.out));
  // The kind was given by name; the output must carry its number as well.
  EXPECT_EQ(JsonValue(transit.out, "kind"), "1");
  EXPECT_EQ(JsonValue(transit.out, "label"), "\"TRANSIT\"");
}

TEST(BatchUnfold, TheMovedKindsFromTheRadix) {
  const BatchRun radix = Batch({"--chart", kRecord, "--json"});
  const std::vector<double> r = Positions(radix.out);
  ASSERT_EQ(r.size(), 31u);
  // The shift is in degrees and holds for the Ascendant as well as the Sun, since these kinds move
  // both by the same arc.
  struct Case { const char* kind; const char* to; double sunShift; };
  // 365.256 days after 21.3.1975 6:30:00 is 365 days, which reach 20.3.1976 because of the leap
  // day, and 0.256 of a day, or 6 h 08 min 38 s: together 12:38:38. Over that year a profection
  // moves 30° and a symbolic direction 1°.
  const Case cases[] = {
      {"symbolic-direction", "21.3.1975.6:3000", 0},   // at the radix moment: the radix itself
      {"profection", "21.3.1975.6:3000", 0},
      {"equatorial-direction", "21.3.1975.6:3000", 0},
      {"profection", "20.3.1976.12:3838", 30},         // 365.256 days later: a sign on
      {"symbolic-direction", "20.3.1976.12:3838", 1},
  };
  for (const auto& c : cases) {
    const BatchRun d = Batch({"--unfold", kRecord, "--kind", c.kind, "--to", c.to, "--json"});
    ASSERT_EQ(d.code, 0) << d.err;
    const std::vector<double> p = Positions(d.out);
    ASSERT_EQ(p.size(), 31u);
    // On 21 March the Sun stands close to 0° Aries, so positions may fall on either side of the
    // 360° seam. Fold is applied to the whole difference so that a full turn does not count as an
    // error.
    EXPECT_NEAR(Fold(p[Sun] - r[Sun] - c.sunShift), 0, 2e-4) << c.kind << " " << c.to;
    EXPECT_NEAR(Fold(p[Ascendant] - r[Ascendant] - c.sunShift), 0, 2e-4) << c.kind << " " << c.to;
    EXPECT_EQ(p[NorthNode], NotComputed);  // not in the kind's objects
  }
}

TEST(BatchUnfold, AProgressionADayAfterBirthPerYear) {
  const BatchRun p = Batch({"--unfold", kRecord, "--kind", "2", "--to", "21.3.2005.6:3000"});
  ASSERT_EQ(p.code, 0) << p.err;
  // rfind with position 0 can match only at the start, so this line has to open the output.
  EXPECT_EQ(p.out.rfind("kind 2 PROGRESS (Прогрессия 1 день=1 год)  target 2005-03-21 06:30:00 UT\n", 0), 0u);
  // Only the hour is fixed. The 10958 days between the two dates are slightly more than thirty
  // years, which moves the progressed time a few minutes past 6:30.
  EXPECT_NE(p.out.find("Test  1975-04-20 06:"), std::string::npos) << p.out;  // thirty years: thirty days
  EXPECT_EQ(p.out.find("Уран"), std::string::npos) << p.out;  // the kind's objects are the septener
  // An explicit mask replaces the kind's own objects and does not add to them: with only the
  // eighth digit on, Uranus appears and Mercury goes.
  const BatchRun own = Batch({"--unfold", kRecord, "--kind", "2", "--to", "21.3.2005.6:3000", "--objects",
                              "0000000100000000000000000000000"});
  EXPECT_NE(own.out.find("Уран"), std::string::npos);
  EXPECT_EQ(own.out.find("Меркурий"), std::string::npos);
}

class BatchCompositeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process number in the name keeps test processes that run at the same time out of each
    // other's directory.
    dir_ = std::filesystem::temp_directory_path() / ("nv_batch_composite_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
    file_ = (dir_ / "D.DDD").string();
    std::ofstream(file_, std::ios::binary) << "A 1.3.2000.0:0000(10.0000,20.0000)\r\nB 2.3.2000.0:0000\r\n\r\n"
                                              "bad line\r\nC 4.3.2000.6:0000\r\n";
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::filesystem::path dir_;
  std::string file_;
};

TEST_F(BatchCompositeTest, TheMeanMomentOfTheLinesWithoutAPlace) {
  const BatchRun two = Batch({"--composite", file_, "--lines", "1,2", "--json"});
  ASSERT_EQ(two.code, 0) << two.err;
  EXPECT_EQ(JsonValue(two.out, "name"), "\"КОМПОЗИТ_2_КАРТ\"");
  // Midnight of 1 March and midnight of 2 March have their mean at noon of 1 March.
  EXPECT_NEAR(std::stod(JsonValue(two.out, "T")), JulianCenturies(2000, 3, 1, 12), 1e-12);
  // Record A has a place of its own, 10 and 20 degrees, yet the composite stands at zero: places
  // are neither averaged nor taken from the first record.
  EXPECT_EQ(JsonValue(two.out, "latitude"), "0.000000");
  EXPECT_EQ(JsonValue(two.out, "longitude"), "0.000000");
  const BatchRun one = Batch({"--composite", file_, "--lines", "5"});
  ASSERT_EQ(one.code, 0) << one.err;
  EXPECT_EQ(one.out.rfind("КОМПОЗИТ_1_КАРТ  2000-03-04 06:00:00 UT", 0), 0u);
}

TEST_F(BatchCompositeTest, UnreadableRecordsAndFilesAreRefused) {
  struct Case { std::vector<std::string> args; const char* says; };
  const std::filesystem::path empty = dir_ / "E.DDD";
  std::ofstream(empty.string(), std::ios::binary) << "";
  // Line numbers start at 1, so 0 is refused as a number, while 9 is a proper number and fails
  // only against the length of the file. The gap in "1,,2" is an error and is not skipped.
  const Case cases[] = {
      {{"--composite", file_}, "line 4 of"},  // every record: the bad one refuses the whole
      {{"--composite", file_, "--lines", "1,3"}, "line 3 of"},
      {{"--composite", file_, "--lines", "1,9"}, "(the file has 5 lines)"},
      {{"--composite", file_, "--lines", "1,,2"}, "--lines needs line numbers"},
      {{"--composite", file_, "--lines", "0"}, "--lines needs line numbers"},
      {{"--composite", (dir_ / "none").string()}, "cannot be read"},
      {{"--composite", empty.string()}, "holds no record"},
      {{"--composite"}, "--composite needs a database file"},
  };
  for (const auto& c : cases) {
    const BatchRun r = Batch(c.args);
    EXPECT_EQ(r.code, 2) << c.says;
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    EXPECT_TRUE(r.out.empty()) << c.says;
  }
}

}  // namespace
}  // namespace nv::shell
