// The batch lists of a period and the returns: refusals, the exact moments of --events checked
// with --chart at the printed second, the formats agreeing, Orb.dat of the table directory
// giving the orb edges, and --return back on the radix Sun and Moon.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "chart/aspects_catalogue.h"
#include "engine/solver_arcs.h"
#include "tests/batch/batch_run.h"

using nv::engine::SignedArc;

using nv::chart::AspectKindOf;

namespace nv::shell {
namespace {

// The radix of these tests. The charts computed to check events repeat its coordinates, so a
// change of place here must be made there too.
const std::string kRecord = "Test 21.3.1975.6:3000(55.4500,37.3600)";
const std::vector<std::string> kMonth = {"--from", "1.1.2026.0:0000", "--to", "1.2.2026.0:0000"};

// Builds "--events RECORD --from ... --to ..." for January 2026 and puts the caller's options
// last. An empty list gives the plain text form with the default selection.
std::vector<std::string> Events(std::vector<std::string> more) {
  std::vector<std::string> a = {"--events", kRecord};
  a.insert(a.end(), kMonth.begin(), kMonth.end());
  a.insert(a.end(), more.begin(), more.end());
  return a;
}

// Drops the header and splits at every comma, with no handling of quoted fields. An empty field at
// the very end of a line is lost, because getline finds nothing after the last comma, so callers
// check the row size before using high indexes.
std::vector<std::vector<std::string>> CsvRows(const std::string& csv) {
  std::vector<std::vector<std::string>> rows;
  std::istringstream in(csv);
  std::string line;
  std::getline(in, line);  // the header
  while (std::getline(in, line)) {
    std::vector<std::string> f;
    std::stringstream ss(line);
    for (std::string item; std::getline(ss, item, ',');) f.push_back(item);
    rows.push_back(f);
  }
  return rows;
}

// "2026-01-01 17:37:52" as a record's moment, "1.1.2026.17:3752".
std::string RecordMoment(const std::string& iso) {
  // The groups are year, month, day, hour, minute and second. Passing day and month through stoi
  // removes their leading zeros, and minutes and seconds are joined without a colon: 37 and 52
  // become 3752. Text of another form leaves the groups empty, and stoi then throws.
  std::smatch m;
  std::regex_match(iso, m, std::regex(R"((\d+)-(\d+)-(\d+) (\d+):(\d+):(\d+))"));
  return std::to_string(std::stoi(m[3])) + "." + std::to_string(std::stoi(m[2])) + "." + m[1].str() + "." +
         m[4].str() + ":" + m[5].str() + m[6].str();
}

// Reads the first "positions" array in the text; the index in the result is the object's number.
// Without such an array the result is empty, which the callers' checks for 31 elements catch.
std::vector<double> Positions(const std::string& json) {
  std::smatch m;
  std::vector<double> v;
  if (!std::regex_search(json, m, std::regex("\"positions\":\\[([^\\]]*)\\]"))) return v;
  std::stringstream ss(m[1].str());
  // A null keeps its slot with an impossible value, so the objects after it don't move to a wrong
  // index.
  for (std::string item; std::getline(ss, item, ',');) v.push_back(item == "null" ? 1e9 : std::stod(item));
  return v;
}

TEST(BatchEvents, MomentsAreTakenInEitherFormOfTheBatch) {
  // The ISO form of --search's --from serves every moment option, the record's form too.
  const BatchRun record = Batch({"--events", kRecord, "--from", "1.2.2026.6:3000", "--to", "10.2.2026.0:00"});
  // The end is given without a time and must mean midnight, the same as 0:00 in the record's form.
  const BatchRun iso = Batch({"--events", kRecord, "--from", "2026-02-01 06:30", "--to", "2026-02-10"});
  ASSERT_EQ(record.code, 0) << record.err;
  ASSERT_EQ(iso.code, 0) << iso.err;
  // Two empty outputs would also be equal, so the list has to contain something.
  EXPECT_FALSE(iso.out.empty());
  EXPECT_EQ(iso.out, record.out);
  const BatchRun returns = Batch({"--return", "lunar", kRecord, "--from", "2026-01-01", "--to", "2026-03-01"});
  EXPECT_EQ(returns.code, 0) << returns.err;
}

TEST(BatchEvents, RefusesWhatItCannotUse) {
  struct Case { std::vector<std::string> args; const char* says; };
  // Several cases sit just past a limit: kind 22 where 21 is the last, a trailing comma that
  // leaves an empty item, three digits where a row needs 31. Others have the right form but an
  // impossible value, such as hour 25, month 13 or 30 February, and the message must name the
  // fault. A period of 500 years exceeds the 200 allowed.
  const Case cases[] = {
      {{"--events", kRecord, "--to", "1.2.2026"}, "needs --from MOMENT and --to MOMENT"},
      {{"--events", kRecord, "--from", "1.2.2026", "--to", "1.1.2026"}, "--to must come after --from"},
      {{"--events", kRecord, "--from", "1.2.2026", "--to", "1.1.2526"}, "at most 200 years"},
      {{"--events", kRecord, "--from", "1.2.2026.25:0000", "--to", "1.3.2026"}, "--from \"1.2.2026.25:0000\" cannot be used: its time"},
      {{"--events", kRecord, "--from", "2026-02-30", "--to", "1.3.2026"}, "its date 30.2.2026 does not exist"},
      {{"--return", "solar", kRecord, "--from", "1.1.2026", "--to", "2026-13-01"}, "--to \"2026-13-01\" cannot be used"},
      {Events({"--kind", "sideways"}), "--kind needs 0..8"},
      {Events({"--aspects", "1,22"}), "--aspects needs aspect kinds 1..21"},
      {Events({"--aspects", "1,"}), "--aspects needs aspect kinds 1..21"},
      {Events({"--radix-objects", "111"}), "--radix-objects needs a row of 31 digits"},
      {Events({"--format", "xml"}), "text, csv, json or ics"},
      {{"--chart", kRecord, "--format", "ics"}, "--format ics is written by --events only"},
      {{"--return", kRecord, "--year", "2026"}, "--return needs solar or lunar"},
      {{"--return"}, "--return needs solar or lunar and a record"},
      {{"--return", "solar", kRecord}, "--return needs --year Y, or --from"},
      {{"--return", "solar", kRecord, "--year", "2026", "--from", "1.1.2026"}, "either --year Y or --from"},
      {{"--return", "lunar", kRecord, "--year", "2026", "--format", "csv"}, "text or --json"},
      {{"--return", "solar", kRecord, "--year", "0"}, "--year needs a year"},
  };
  for (const auto& c : cases) {
    const BatchRun r = Batch(c.args);
    EXPECT_EQ(r.code, 2) << c.says;
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    // A refusal comes before any output, so a caller never receives half a list.
    EXPECT_TRUE(r.out.empty()) << c.says;
  }
}

// Every exact hit of a few slow movers, evaluated with --chart at the printed second.
TEST(BatchEvents, ExactMomentsHoldInTheChartOfThatSecond) {
  const BatchRun radix = Batch({"--chart", kRecord, "--json"});
  const std::vector<double> r = Positions(radix.out);
  ASSERT_EQ(r.size(), 31u);
  // Each digit switches the object of its index on or off. This row selects object 0 and objects 2
  // to 9, leaving out object 1, the Moon.
  const BatchRun list = Batch(Events({"--objects", "1011111111000000000000000000000", "--format", "csv"}));
  ASSERT_EQ(list.code, 0) << list.err;
  int checked = 0;
  for (const auto& row : CsvRows(list.out)) {
    ASSERT_GE(row.size(), 12u);
    if (row[5] != "exact") continue;
    // Columns 3, 6 and 8 hold the numbers of the moving object, the aspect kind and the radix
    // object; the size check above makes them and the names used in the message available.
    const int moving = std::stoi(row[3]), aspect = std::stoi(row[6]), other = std::stoi(row[8]);
    // Column 0 is the moment in Greenwich, passed to --chart as a record with no zone.
    const BatchRun chart = Batch({"--chart", "At " + RecordMoment(row[0]) + "(55.4500,37.3600)", "--json"});
    const std::vector<double> p = Positions(chart.out);
    ASSERT_EQ(p.size(), 31u) << chart.err;
    const double angle = AspectKindOf(aspect).Angle;
    // An aspect can be exact on either side of the radix point: with the point at 10° and an angle
    // of 90°, the moving object may stand at 100° or at 280°. The nearer of the two has to match.
    const double d1 = std::fabs(SignedArc(r[other] + angle, p[moving]));
    const double d2 = std::fabs(SignedArc(r[other] - angle, p[moving]));
    // The moment is printed to a whole second, so the object is not exactly on the angle; the
    // tolerance of 0.0005° leaves room for that rounding.
    EXPECT_LT(std::min(d1, d2), 0.0005) << row[0] << " " << row[4] << " " << row[7] << " " << row[9];
    ++checked;
  }
  // Keeps the test from passing when the list holds no exact hits and the loop checks nothing.
  EXPECT_GT(checked, 5);
}

TEST(BatchEvents, TheFormatsListTheSameEvents) {
  const BatchRun text = Batch(Events({}));
  const BatchRun csv = Batch(Events({"--format", "csv"}));
  const BatchRun json = Batch(Events({"--json"}));
  ASSERT_EQ(text.code, 0) << text.err;
  ASSERT_EQ(csv.code, 0) << csv.err;
  ASSERT_EQ(json.code, 0) << json.err;
  const std::size_t rows = CsvRows(csv.out).size();
  EXPECT_GT(rows, 200u);
  std::smatch m;
  ASSERT_TRUE(std::regex_search(text.out, m, std::regex(R"((\d+) events)")));
  EXPECT_EQ(std::stoul(m[1]), rows);
  // The text form has two lines besides the events, hence rows + 2 line breaks.
  EXPECT_EQ(static_cast<std::size_t>(std::count(text.out.begin(), text.out.end(), '\n')), rows + 2);
  std::size_t objects = 0;
  // Every event object opens with its "utc" key, so counting that opening counts the events
  // without parsing the JSON.
  for (std::size_t at = json.out.find("{\"utc\""); at != std::string::npos; at = json.out.find("{\"utc\"", at + 1))
    ++objects;
  EXPECT_EQ(objects, rows);
  // Each line gives the moment in Greenwich and in local time, the zone's offset on.
  for (const auto& row : CsvRows(csv.out)) {
    std::smatch u, l;
    ASSERT_TRUE(std::regex_match(row[0], u, std::regex(R"(\d+-\d+-(\d+) (\d+):(\d+):\d+)"))) << row[0];
    ASSERT_TRUE(std::regex_match(row[1], l, std::regex(R"(\d+-\d+-(\d+) (\d+):(\d+):\d+ ([+-])(\d\d):(\d\d))"))) << row[1];
    // Minutes counted from the day of the month, the month itself being ignored. The first three
    // groups are day, hour and minute in both patterns, so one lambda serves both.
    const auto minutes = [](const std::smatch& x) {
      return (std::stoi(x[1]) * 24 + std::stoi(x[2])) * 60 + std::stoi(x[3]);
    };
    const int offset = (l[4] == "-" ? -1 : 1) * (std::stoi(l[5]) * 60 + std::stoi(l[6]));
    const int shown = minutes(l) - minutes(u);
    // When the local date is already in the next month the difference jumps by about a month. For
    // 31 January 22:00 and 1 February 01:00 it is -44460 minutes instead of 180, and the gap of
    // 44640 is well over the 28800 that stand for 20 days.
    EXPECT_TRUE(shown == offset || std::abs(shown - offset) > 20 * 24 * 60) << row[0] << " / " << row[1];  // or a month's turn
  }
}

// With an Orb.dat of 1° everywhere in the table directory, the Moon comes into orb of a radix
// point about 1° of its motion (near two hours) before the exact hit and leaves it as long after.
TEST(BatchEvents, OrbEdgesComeFromTheOrbFileOfTheTableDirectory) {
  const auto dir = std::filesystem::temp_directory_path() / ("nv_events_orbs_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  {
    // The inner block closes the stream, so the file is complete on disk before the command looks
    // for it.
    std::ofstream orbs(dir / "Orb.dat", std::ios::binary);
    orbs << std::string(6727, char(10));
  }
  // The digit rows leave only object 1, the Moon, moving and only object 0, the Sun, in the radix,
  // with the single aspect kind 1. This makes the expected number of rows predictable.
  const BatchRun r = Batch(Events({"--objects", "0100000000000000000000000000000", "--radix-objects",
                                   "1000000000000000000000000000000", "--aspects", "1", "--format", "csv",
                                   "--table-dir", dir.string()}));
  // Removed before the first ASSERT, which could otherwise leave the directory behind.
  std::filesystem::remove_all(dir);
  ASSERT_EQ(r.code, 0) << r.err;
  std::vector<std::vector<std::string>> rows;  // the aspect's rows, without the ingresses
  for (const auto& row : CsvRows(r.out))
    if (row[5] == "orb-entry" || row[5] == "exact" || row[5] == "orb-exit") rows.push_back(row);
  ASSERT_EQ(rows.size(), 3u);  // one pass of the Moon over the radix Sun in the month
  EXPECT_EQ(rows[0][5], "orb-entry");
  EXPECT_EQ(rows[1][5], "exact");
  EXPECT_EQ(rows[2][5], "orb-exit");
  // Hours from the start of the month. Differences are right only while all the moments lie in the
  // same month.
  const auto hours = [](const std::string& iso) {
    std::smatch m;
    std::regex_match(iso, m, std::regex(R"(\d+-\d+-(\d+) (\d+):(\d+):(\d+))"));
    return std::stoi(m[1]) * 24.0 + std::stoi(m[2]) + std::stoi(m[3]) / 60.0 + std::stoi(m[4]) / 3600.0;
  };
  const double before = hours(rows[1][0]) - hours(rows[0][0]), after = hours(rows[2][0]) - hours(rows[1][0]);
  // The Moon moves roughly 12° to 15° a day, so 1° takes about 1.6 to 2 hours; the limits leave a
  // little room on both sides.
  EXPECT_GT(before, 1.5);
  EXPECT_LT(before, 2.3);
  EXPECT_GT(after, 1.5);
  EXPECT_LT(after, 2.3);
}

// One return command, the number of the object that must come back to its radix position, and how
// many returns the period holds.
struct ReturnCase {
  std::vector<std::string> args;
  int object;
  std::size_t count;
};

TEST(BatchEvents, ReturnsComeBackToTheRadixPlace) {
  const std::vector<double> radix = Positions(Batch({"--chart", kRecord, "--json"}).out);
  ASSERT_EQ(radix.size(), 31u);
  // The Sun returns once in a year. The Moon needs about 27.3 days, so the 82 days from 1 January
  // to 24 March hold three returns.
  for (const ReturnCase& c :
       {ReturnCase{{"--return", "solar", kRecord, "--year", "2026", "--json"}, 0, 1},
        ReturnCase{{"--return", "lunar", kRecord, "--from", "1.1.2026", "--to", "24.3.2026", "--json"}, 1, 3}}) {
    const BatchRun r = Batch(c.args);
    ASSERT_EQ(r.code, 0) << r.err;
    std::size_t n = 0;
    for (std::size_t at = r.out.find("\"chart\":"); at != std::string::npos; at = r.out.find("\"chart\":", at + 1)) {
      // Positions reads the first array it meets, so the text is cut at this return's chart to
      // keep it from reading an earlier one.
      const std::vector<double> p = Positions(r.out.substr(at));
      ASSERT_EQ(p.size(), 31u);
      // Far tighter than the tolerance for events, because these positions come from the return's
      // own chart and not from one recomputed at a printed second.
      EXPECT_LT(std::fabs(SignedArc(radix[static_cast<std::size_t>(c.object)], p[static_cast<std::size_t>(c.object)])), 0.00001);
      ++n;
    }
    // Also fails when no chart was found at all and the loop above never ran.
    EXPECT_EQ(n, c.count) << c.args[1];
  }
}

}  // namespace
}  // namespace nv::shell
