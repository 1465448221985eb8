// The batch command line: its options, the chart in text and JSON, the ephemeris forms.
#include "batch/batch_command.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include <unistd.h>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "batch/batch_options.h"
#include "engine/chart_slot.h"
#include "engine/ephemeris_tables.h"
#include "settings/settings.h"
#include "tests/batch/batch_run.h"

namespace nv::shell {
namespace {

// Checks the batch commands from the outside: Batch is handed an argument list, and the tests read
// back the exit code, the output and the error text. Refused input must give code 2 and a message
// naming the trouble; accepted input gives code 0 and a chart or table that is picked apart as
// text. Two small regex readers pull single arrays and values out of the JSON. One test starts the
// built program through the shell, and the last one changes the environment and puts it back.
const std::string kRecord = "Петров_Иван 12.3.1973.21:4324(55.45,37.35)";

// The elements of the JSON array named `key` (flat arrays of numbers, null, true, false).
std::vector<std::string> JsonArray(const std::string& json, const std::string& key) {
  // The items come back as raw text, so strings keep their quotes and null stays the word null. A
  // missing key and an empty array both give an empty list, which is why callers check the size
  // before they index.
  std::smatch m;
  if (!std::regex_search(json, m, std::regex("\"" + key + "\":\\[([^\\]]*)\\]"))) return {};
  std::vector<std::string> items;
  std::stringstream ss(m[1].str());
  for (std::string item; std::getline(ss, item, ',');) items.push_back(item);
  return items;
}

// Takes the text after the key up to the next comma or closing bracket. A string value keeps its
// quotes, and a missing key gives an empty string.
std::string JsonValue(const std::string& json, const std::string& key) {
  std::smatch m;
  if (!std::regex_search(json, m, std::regex("\"" + key + "\":([^,}\\]]*)"))) return {};
  return m[1].str();
}

TEST(BatchOptions, RefusesWhatItCannotUse) {
  struct Case { std::vector<std::string> args; const char* says; };
  // Where an option has a range, the values lie just outside it: 8 for houses 0..7, 1 and 10 for
  // the node planet. The two bad object masks differ in kind: one is too short, the other has the
  // right length and a wrong last character, which the message counts from 1.
  const Case cases[] = {
      {{"--chart"}, "needs a record"},
      {{"--chart", kRecord, "--bogus"}, "unknown option"},
      {{"--chart", kRecord, "--ephemeris", kRecord}, "either"},
      {{"--chart", kRecord, "--house-system", "8"}, "0..7"},
      {{"--chart", kRecord, "--house-system", "x"}, "0..7"},
      {{"--chart", kRecord, "--node-planet", "1"}, "2 (Mercury)"},
      {{"--chart", kRecord, "--node-planet", "10"}, "2 (Mercury)"},
      {{"--chart", kRecord, "--objects", "111"}, "31 digits"},
      {{"--chart", kRecord, "--objects", "111111111111111111111111111111x"}, "character 31"},
      {{"--chart", kRecord, "--step", "1"}, "belong to --ephemeris"},
      {{"--chart", kRecord, "--format", "csv"}, "text or --json"},
      {{"--chart", kRecord, "--ephemeris-source", "exact"}, "theory or precise"},
      {{"--chart", kRecord, "--ephemeris-source"}, "theory or precise"},
      {{"--ephemeris", kRecord, "--step", "1"}, "--count"},
      {{"--ephemeris", kRecord, "--count", "5"}, "--step"},
      {{"--ephemeris", kRecord, "--step", "0", "--count", "5"}, "other than 0"},
      {{"--ephemeris", kRecord, "--step", "1", "--count", "0"}, "whole number"},
      {{"--ephemeris", kRecord, "--step", "1", "--count", "5", "--format", "xml"}, "text, csv, json or ics"},
  };
  for (const auto& c : cases) {
    BatchRun r = Batch(c.args);
    EXPECT_EQ(r.code, 2) << c.says;
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    // A refusal leaves the output empty, so whatever reads it never gets half a chart.
    EXPECT_TRUE(r.out.empty());
  }
}

TEST(BatchOptions, RecordsThatDoNotParseSayWhichPart) {
  struct Case { std::string record; const char* says; };
  // Each record spoils one part: month 13, a year left out, hour 25, latitude 95.
  const Case cases[] = {{"X 12.13.1973.21:4324", "date"}, {"X 12.3", "date"}, {"X 12.3.1973.25:00", "time"},
                        {"X 12.3.1973.21:00(95.00,10.00)", "place"},
                        {"X 1.1.2000000000", "date"}};  // once computed into positions of NaN and a crash
  for (const auto& c : cases) {
    BatchRun r = Batch({"--chart", c.record});
    EXPECT_EQ(r.code, 2) << c.record;
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
  }
}

// A step that carries the rows out of the calendar's years is refused before anything is
// computed (21474836470 days once gave rows of NaN); the last row may reach the edge.
TEST(BatchOptions, StepsThatLeaveTheYearsAreRefused) {
  struct Case { std::vector<std::string> args; int code; };
  // The last row stands at start + step × (count − 1), so two rows make one step. From 1 January
  // 9999, 364 days reach 31 December and pass, while 365 reach the year 10000 and are refused. At
  // the early edge, 1 January −4712 is the first day allowed.
  const Case cases[] = {
      {{"--ephemeris", "X 15.8.1600", "--step", "21474836470", "--count", "2"}, 2},
      {{"--ephemeris", "X 1.1.2000", "--step", "-1e300", "--count", "2"}, 2},
      {{"--ephemeris", "X 1.1.9999", "--step", "365", "--count", "2"}, 2},
      {{"--ephemeris", "X 1.1.9999", "--step", "364", "--count", "2"}, 0},
      {{"--ephemeris", "X 2.1.-4712", "--step", "-1", "--count", "2"}, 0},
      {{"--ephemeris", "X 1.1.-4712", "--step", "-1", "--count", "2"}, 2},
  };
  for (const auto& c : cases) {
    BatchRun r = Batch(c.args);
    // Indices 1 and 3 are the record and the step, so every case must keep its arguments in this
    // order.
    EXPECT_EQ(r.code, c.code) << c.args[1] << " step " << c.args[3];
    if (c.code == 2) {
      EXPECT_NE(r.err.find("lead past the years"), std::string::npos) << r.err;
      EXPECT_TRUE(r.out.empty());
    } else {
      EXPECT_EQ(r.out.find("nan"), std::string::npos) << r.out;
    }
  }
}

TEST(BatchOptions, RecordsOutsideTheYearsAreRefused) {
  struct Case { std::string record; const char* says; };
  // These are the days right after the last and right before the first that the calendar limits
  // allow.
  const Case cases[] = {{"X 1.1.10000", "date"}, {"X 31.12.-4713", "date"}};
  for (const auto& c : cases) {
    BatchRun r = Batch({"--chart", c.record});
    EXPECT_EQ(r.code, 2) << c.record;
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
  }
}

TEST(BatchChart, JsonHoldsEveryArrayWithNullForWhatIsNotComputed) {
  BatchRun r = Batch({"--chart", kRecord, "--json"});
  ASSERT_EQ(r.code, 0) << r.err;
  struct Shape { const char* key; std::size_t size; };
  // Only the first entry spells out Shape: the element type of the list is deduced from it, and
  // the bare braces after it could not supply one.
  for (Shape s : {Shape{"positions", 31}, {"latitudes", 11}, {"ra", 11}, {"dec", 11}, {"distances", 11},
                  {"cusps", 12}, {"houses", 31}})
    EXPECT_EQ(JsonArray(r.out, s.key).size(), s.size) << s.key;
  auto positions = JsonArray(r.out, "positions");
  EXPECT_EQ(positions[30], "null");  // no planet chosen for the node
  EXPECT_NEAR(std::atof(positions[0].c_str()), 352.18, 0.01);  // the Sun on 1973 March 12
  // Index 10 is the Ascendant, a point without a latitude or right ascension of its own, so its
  // slots in the body arrays stay null.
  EXPECT_EQ(JsonArray(r.out, "latitudes")[10], "null");
  EXPECT_EQ(JsonArray(r.out, "ra")[10], "null");
  EXPECT_EQ(JsonArray(r.out, "houses")[10], "1");
  // Compared as text: the first cusp and the Ascendant must print the same digits, not merely lie
  // close.
  EXPECT_EQ(JsonArray(r.out, "cusps")[0], positions[10]);
  EXPECT_EQ(JsonValue(r.out, "day"), "false");  // the Sun is below the horizon at 21:43 UT in Moscow
  // T counts Julian centuries of 36525 days from noon on 31 December 1899: 26734.405 days / 36525
  // = 0.7319481. The tolerance of 1e-6 century is about 53 minutes.
  EXPECT_NEAR(std::atof(JsonValue(r.out, "T").c_str()), 0.7319481, 1e-6);
  EXPECT_EQ(r.out.back(), '\n');
}

TEST(BatchChart, OptionsReachTheComputation) {
  // The node of Jupiter, Placidus houses, and only some objects.
  BatchRun r = Batch({"--chart", kRecord, "--json", "--node-planet", "5", "--house-system", "1", "--objects",
                 "1011111111100000000000000000001"});
  ASSERT_EQ(r.code, 0) << r.err;
  auto positions = JsonArray(r.out, "positions");
  // The node is a starting longitude plus a rate per century times the T of the record: 99.4434 +
  // 1.01053 × 0.7319 = 100.183°.
  EXPECT_NEAR(std::atof(positions[30].c_str()), 99.443414 + 1.01053 * 0.7319, 0.01);
  // Object 1 is switched off by the second digit of the mask, and must be null in every array that
  // has a slot for it.
  EXPECT_EQ(positions[1], "null");
  EXPECT_EQ(JsonArray(r.out, "latitudes")[1], "null");
  EXPECT_EQ(JsonArray(r.out, "houses")[1], "null");
  EXPECT_EQ(positions[26], "null");
  EXPECT_NE(positions[16], "null");  // the cusps come with the Ascendant
  EXPECT_EQ(JsonValue(r.out, "house_system"), "1");
  // The Sun is computed for every chart but has no equatorial place unless asked for.
  BatchRun noSun = Batch({"--chart", kRecord, "--json", "--objects", "0111111111100000000000000000000"});
  EXPECT_NE(JsonArray(noSun.out, "positions")[0], "null");
  EXPECT_EQ(JsonArray(noSun.out, "ra")[0], "null");
  // Koch beyond the polar circle: the intermediate cusps are null and the status says why.
  BatchRun polar = Batch({"--chart", "Polar 21.12.2000.00:00(78.12,15.36)", "--json", "--house-system", "4"});
  auto cusps = JsonArray(polar.out, "cusps");
  // Stops the test here if the array is missing, since the lines below index into it.
  ASSERT_EQ(cusps.size(), 12u);
  EXPECT_EQ(cusps[1], "null");
  // The first cusp is the Ascendant, which needs no house system and so survives the failure.
  EXPECT_NE(cusps[0], "null");
  // The quotes belong to the expected text because JsonValue leaves them on.
  EXPECT_EQ(JsonValue(polar.out, "house_status"), "\"koch-no-ascensional-difference\"");
  // The day field can be null as well as a truth value, so a reader of the JSON must allow for
  // that.
  EXPECT_EQ(JsonValue(polar.out, "day"), "null");
}

TEST(BatchChart, TextListsTheObjectsCuspsAndHouses) {
  BatchRun r = Batch({"--chart", kRecord});
  ASSERT_EQ(r.code, 0) << r.err;
  // The time in the record runs minutes and seconds together after the colon: 21:4324 is 21:43:24.
  EXPECT_NE(r.out.find("Петров_Иван  1973-03-12 21:43:24 UT"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("night chart"), std::string::npos);
  EXPECT_NE(r.out.find(" 0  Солнце           352.18"), std::string::npos) << r.out;
  // Pisces begins at 330°, so 352.18 − 330 = 22.18°, and 0.18 × 60 gives 11 minutes.
  EXPECT_NE(r.out.find("22°11' Рыбы"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("cusps: 235.5"), std::string::npos) << r.out;
  EXPECT_EQ(r.out.find("Узлы"), std::string::npos);  // object 30 without a planet is not listed
  // A record without a name is the moment alone.
  BatchRun bare = Batch({"--chart", "12.3.1973.21:4324(55.45,37.35)"});
  EXPECT_EQ(bare.code, 0) << bare.err;
  EXPECT_NE(bare.out.find("NonName  1973-03-12"), std::string::npos);
}

TEST(BatchEphemeris, RowsStepThroughTimeInEveryForm) {
  // With a single object switched on, its longitude is the last field of a CSV row, which the
  // searches for the last comma below rely on.
  const std::vector<std::string> base = {"--ephemeris", "Sun 1.1.2000.00:00", "--step", "1", "--count", "10",
                                         "--objects", "1000000000000000000000000000000"};
  auto with = [&](const char* format) {
    // Works on a copy, so that each call adds its format to the plain arguments and not to those
    // of the call before.
    auto a = base;
    a.insert(a.end(), {"--format", format});
    return Batch(a);
  };
  BatchRun text = with("text"), csv = with("csv"), json = with("json");
  for (const BatchRun* r : {&text, &csv, &json}) ASSERT_EQ(r->code, 0) << r->err;
  // CSV: a header and ten rows, T one day apart, the Sun about a degree a day.
  std::vector<std::string> lines;
  std::stringstream ss(csv.out);
  for (std::string l; std::getline(ss, l);) lines.push_back(l);
  ASSERT_EQ(lines.size(), 11u);
  EXPECT_EQ(lines[0], "T,utc,СОЛНЦЕ");
  // Skips T and takes the 19 characters of the date and time.
  EXPECT_EQ(lines[1].substr(lines[1].find(',') + 1, 19), "2000-01-01 00:00:00");
  // Ten rows are nine steps, so the last row falls on the 10th.
  EXPECT_EQ(lines[10].substr(lines[10].find(',') + 1, 19), "2000-01-10 00:00:00");
  const double first = std::atof(lines[1].substr(lines[1].rfind(',') + 1).c_str());
  const double last = std::atof(lines[10].substr(lines[10].rfind(',') + 1).c_str());
  EXPECT_NEAR(first, 279.86, 0.02);
  // In early January the Sun runs faster than its yearly mean of 0.986° a day: nine days at 1.019°
  // make 9.17°.
  EXPECT_NEAR(last - first, 9 * 1.019, 0.02);
  // Text: the source, a header and ten rows with the same numbers.
  EXPECT_EQ(text.out.substr(0, text.out.find('\n')), "ephemeris: theory");
  EXPECT_EQ(std::count(text.out.begin(), text.out.end(), '\n'), 12);
  EXPECT_NE(text.out.find("2000-01-01 00:00:00  279.8"), std::string::npos) << text.out;
  // JSON: the objects, their names and ten rows.
  EXPECT_EQ(JsonArray(json.out, "objects"), std::vector<std::string>{"0"});
  EXPECT_NE(json.out.find("\"names\":[\"Солнце\"]"), std::string::npos);
  std::size_t rows = 0;
  // Counts the rows by their opening text; ++p moves past the match, or the search would find the
  // same one forever.
  for (std::size_t p = 0; (p = json.out.find("{\"T\":", p)) != std::string::npos; ++p) ++rows;
  EXPECT_EQ(rows, 10u);
  EXPECT_EQ(json.out.substr(json.out.size() - 4), "\n]}\n");
}

// Rows 0.02 day apart take the bodies from fits, rows 2.5 days apart compute them directly:
// the moments both have print the same positions.
TEST(BatchEphemeris, CloseRowsPrintWhatDistantRowsPrint) {
  const auto rows = [](const char* step, const char* count) {
    BatchRun r = Batch({"--ephemeris", "X 3.2.1961.05:00", "--step", step, "--count", count, "--format", "csv",
                        "--objects", "1111111111000011000000001100000"});
    // EXPECT and not ASSERT: the lambda returns a value, and ASSERT leaves by a plain return,
    // which would not compile here.
    EXPECT_EQ(r.code, 0) << r.err;
    std::vector<std::string> positions;  // each row after its two moment columns
    std::stringstream ss(r.out);
    std::string l;
    std::getline(ss, l);  // the header
    while (std::getline(ss, l)) positions.push_back(l.substr(l.find(',', l.find(',') + 1)));
    return positions;
  };
  // Both runs span 600 days: 30000 × 0.02 and 240 × 2.5. A change to one step or count needs a
  // matching change to the other.
  const std::vector<std::string> close = rows("0.02", "30001"), distant = rows("2.5", "241");
  // The sizes are settled first because the loop indexes both lists up to their ends.
  ASSERT_EQ(close.size(), 30001u);
  ASSERT_EQ(distant.size(), 241u);
  // 125 steps of 0.02 day make 2.5 days, so row k of the distant run is row 125k of the close one.
  // The texts must be equal, so a difference in the last printed digit fails.
  for (std::size_t k = 0; k < distant.size(); ++k) ASSERT_EQ(close[k * 125], distant[k]) << "row " << k;
}

TEST(BatchEphemeris, ObjectsOutsideTheirTablesAreBlank) {
  // Chiron's table starts in 1800: a step back over the start leaves it blank.
  BatchRun r = Batch({"--ephemeris", "X 1.6.1800.00:00", "--step", "-200", "--count", "2", "--format", "csv",
                 "--objects", "1000000000000000000000000001000"});
  ASSERT_EQ(r.code, 0) << r.err;
  std::vector<std::string> lines;
  std::stringstream ss(r.out);
  for (std::string l; std::getline(ss, l);) lines.push_back(l);
  ASSERT_EQ(lines.size(), 3u);
  // Chiron is the last column, so the end of the line tells: a digit when it has a place, a bare
  // comma when it is blank. The row itself is still written.
  EXPECT_NE(lines[1].back(), ',');
  EXPECT_EQ(lines[2].back(), ',');
}

TEST(BatchProgram, TheProgramRunsTheChartWithoutAScreenAndDocumentsIt) {
  // The single quotes keep the shell from reading the parentheses of the record as its own syntax.
  // Error text is joined to the output so that a failure shows it.
  const std::string cmd = std::string(NV_NUVESTRA_EXE) + " --chart '" + kRecord + "' --json 2>&1";
  FILE* p = popen(cmd.c_str(), "r");
  ASSERT_NE(p, nullptr);
  std::string out;
  char buf[4096];
  // Reads to the end before pclose, so the program is not cut off while it still writes.
  for (std::size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
  // pclose gives the wait status, which is 0 only for a normal exit with code 0.
  EXPECT_EQ(pclose(p), 0);
  EXPECT_EQ(JsonArray(out, "positions").size(), 31u) << out;
  // Errors are not joined here, so the help has to arrive on standard output.
  FILE* h = popen((std::string(NV_NUVESTRA_EXE) + " --help").c_str(), "r");
  ASSERT_NE(h, nullptr);
  std::string help;
  for (std::size_t n; (n = fread(buf, 1, sizeof buf, h)) > 0;) help.append(buf, n);
  pclose(h);
  EXPECT_NE(help.find("--chart \"RECORD\" [--json]"), std::string::npos);
  EXPECT_NE(help.find("--ephemeris \"RECORD\" --step DAYS --count N"), std::string::npos);
}

}  // namespace
}  // namespace nv::shell

namespace nv::shell {
namespace {

TEST(BatchChart, WithoutTheDataFilesPlutoFallsBackAndChironIsNull) {
  const char* kept = std::getenv("NUVESTRA_DATA");
  // The value is copied because setenv may invalidate the pointer from getenv; afterwards the
  // pointer only tells whether the variable was set at all.
  const std::string keptValue = kept ? kept : "";
  // The process number keeps test runs going on at the same time out of each other's directory.
  const std::string empty =
      (std::filesystem::temp_directory_path() / ("nv_batch_no_data_" + std::to_string(::getpid()))).string();
  std::filesystem::create_directories(empty);
  setenv("NUVESTRA_DATA", empty.c_str(), 1);
  // The table directory is pointed at the empty one too, so neither setting leads to real data
  // files.
  BatchRun r = Batch({"--chart", "X 10.4.1960.06:00(55.45,37.35)", "--json", "--pluto-table", "--table-dir", empty});
  // Restored before the first ASSERT, which could leave the function early and hand the changed
  // variable to later tests. A variable that was unset is removed, not set to an empty text.
  if (kept) setenv("NUVESTRA_DATA", keptValue.c_str(), 1); else unsetenv("NUVESTRA_DATA");
  // A missing table is reported in the error text but does not make the command fail.
  EXPECT_EQ(r.code, 0);
  EXPECT_NE(r.err.find("Не могу найти файл Pl.dat ! Положение ПЛУТОНА вычисляю сама."), std::string::npos) << r.err;
  auto positions = JsonArray(r.out, "positions");
  ASSERT_EQ(positions.size(), 31u);
  EXPECT_NE(positions[9], "null");
  // Chiron has no theory to fall back on as Pluto does, so without its table it is null.
  EXPECT_EQ(positions[27], "null");
  std::filesystem::remove_all(empty);
}

}  // namespace
}  // namespace nv::shell
