// `--database FILE`: for --composite the file named by the option or after the command, in CP866
// or UTF-8, gives the same composite, and the ways the file can be named wrongly; for the
// per-record commands one result per record.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>
#include <unistd.h>

#include "batch/batch_options.h"
#include "platform/files/cp866.h"
#include "platform/files/text_encoding.h"
#include "tests/batch/batch_run.h"

namespace nv::shell {
namespace {

// Fixture that gives each test an empty working directory named by the process id, so test
// processes running at the same time don't write over each other's files. Tests in one process
// share the path one after another, which works because TearDown removes the whole directory
// before the next SetUp makes it again.
class BatchDatabaseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() / ("nv_batch_database_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  // Puts the bytes down exactly as given and returns the full path for the command line. Binary
  // mode matters, since the tests choose CR LF or LF themselves. The stream is a temporary that
  // ends with its statement, so the file is flushed and closed before a command reads it.
  std::string Write(const std::string& name, const std::string& bytes) {
    const std::string path = (dir_ / name).string();
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
  std::filesystem::path dir_;
};

TEST_F(BatchDatabaseTest, EveryFormOfTheFileGivesTheSameComposite) {
  const std::string a = "Петров_Иван 1.3.2000.0:0000(10.0000,20.0000)", b = "Kraków_Jan 2.3.2000.0:0000";
  // CP866 has no ó, so this file spells the name Krakow while the UTF-8 files below keep Kraków.
  // The composites must be equal all the same.
  const std::string cp = Write("CP.DDD", cp866::FromUtf8(a) + "\r\n" + cp866::FromUtf8("Krakow_Jan 2.3.2000.0:0000") + "\r\n");
  // Between them the files vary the byte order mark, LF against CR LF, and a last line with or
  // without its break.
  const std::string files[] = {
      Write("U.DDD", a + "\n" + b + "\n"),
      Write("B.DDD", std::string(plat::kUtf8Bom) + a + "\r\n" + b),
  };
  // The CP866 file named right after the command is the reference that the other forms are
  // compared with.
  const BatchRun expected = Batch({"--composite", cp, "--json"});
  ASSERT_EQ(expected.code, 0) << expected.err;
  EXPECT_EQ(Batch({"--composite", "--database", cp, "--json"}).out, expected.out);
  for (const std::string& f : files) {
    // The option before --json, the option after it, and the bare name: three forms for each of
    // the two UTF-8 files, six runs in all.
    for (const auto& args : {std::vector<std::string>{"--composite", "--database", f, "--json"},
                             std::vector<std::string>{"--composite", "--json", "--database", f},
                             std::vector<std::string>{"--composite", f, "--json"}}) {
      const BatchRun r = Batch(args);
      ASSERT_EQ(r.code, 0) << f << ": " << r.err;
      EXPECT_EQ(r.out, expected.out) << f;
    }
  }
}

TEST_F(BatchDatabaseTest, TheFileNamedWronglyIsRefused) {
  const std::string f = Write("D.DDD", "A 1.3.2000.0:0000\r\n");
  struct Case {
    std::vector<std::string> args;
    // A fragment looked for anywhere in the error stream, so the rest of the message may change
    // without breaking the test.
    const char* says;
  };
  // The first case names the same file twice and is still refused: the rule is about how often it
  // is given, not about a conflict. In the third, "1" belongs to --lines and must not be taken for
  // the file name.
  const Case cases[] = {
      {{"--composite", f, "--database", f}, "give the database file once"},
      {{"--composite", "--database"}, "--database needs the name of a database file"},
      {{"--composite", "--lines", "1"}, "--composite needs a database file"},
      {{"--composite", "--database", (dir_ / "none").string()}, "cannot be read"},
      {{"--chart", "A 1.3.2000", "--database", f}, "--database"},  // an option of --composite alone
  };
  for (const auto& c : cases) {
    const BatchRun r = Batch(c.args);
    // Code 2 marks a run refused as a whole. The per-record tests below expect 1 when only some
    // records fail.
    EXPECT_EQ(r.code, 2) << c.says;
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    EXPECT_TRUE(r.out.empty()) << c.says;
  }
}


// The per-record commands over a database: each record's result is the one the command gives
// for that record alone (nothing carries over from the record before), JSON Lines name their
// lines, a record that cannot be used gives its error and the run goes on; the encodings,
// standard input and the lines that are refused.
const std::vector<std::string> kRecords = {"Petrov_Ivan 12.3.1973.21:4324(55.45,37.35)",
                                           "South 1.7.1911.3:1500(-33.55,18.25)",
                                           "North 29.2.2024.12:0000(60.10,24.56)"};

// Folds the JSON of a single run, which may span several lines, into one line so it can be
// compared with a line of JSON Lines output. Only LF is removed; other spacing must already agree.
std::string WithoutBreaks(std::string s) {
  std::erase(s, '\n');
  return s;
}

// Splits on LF. The break at the end of the text adds no empty element, but a blank line in the
// middle does: "a\n\nb\n" gives three elements.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  return lines;
}

TEST_F(BatchDatabaseTest, EachRecordGivesWhatItGivesAlone) {
  std::string file;
  for (const std::string& r : kRecords) file += r + "\r\n";
  const std::string db = Write("THREE.DDD", file + "\r\n");  // a blank last line is no record
  struct Case {
    std::vector<std::string> command;  // the command, the word before its record, if any, and its own options
    // Chooses the comparison as well as the option: JSON is compared line by line with the line
    // numbers added, text as one concatenated string.
    bool json;
    bool mode = false;  // command[1] is the word before the record
  };
  const Case cases[] = {
      {{"--chart"}, true},
      {{"--chart", "--house-system", "1"}, false},
      {{"--hours"}, true},
      {{"--lunar-days"}, true},
      {{"--midpoints"}, true},
      {{"--trutina"}, true},
      {{"--unfold", "--kind", "transit", "--to", "1.3.2026.12:0000"}, true},
      {{"--report"}, false},
      {{"--events", "--from", "1.1.2020", "--to", "1.3.2020", "--kind", "1"}, true},
      {{"--return", "solar", "--year", "2026"}, true, true},
      {{"--return", "lunar", "--from", "1.1.2026.0:0000", "--to", "1.3.2026.0:0000"}, false, true},
      {{"--search", "--objects-pair", "0,1", "--angle", "0", "--cycles", "2"}, false},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = c.command;
    args.insert(args.end(), {"--database", db});
    if (c.json) args.push_back("--json");
    const BatchRun all = Batch(args);
    ASSERT_EQ(all.code, 0) << c.command[0] << ": " << all.err;
    std::string expectedText;
    std::vector<std::string> expectedLines;
    for (std::size_t k = 0; k < kRecords.size(); ++k) {
      // The place in the command where the record is inserted. Without mode it is index 1, giving
      // "--chart RECORD --house-system 1"; with mode it is index 2, giving "--return solar RECORD
      // --year 2026".
      const auto own = c.command.begin() + (c.mode ? 2 : 1);
      std::vector<std::string> one(c.command.begin(), own);
      one.push_back(kRecords[k]);
      one.insert(one.end(), own, c.command.end());
      if (c.json) one.push_back("--json");
      const BatchRun alone = Batch(one);
      ASSERT_EQ(alone.code, 0) << c.command[0] << " " << kRecords[k] << ": " << alone.err;
      expectedText += alone.out;
      std::string line = WithoutBreaks(alone.out);
      // Index 1 is just after the opening brace, so {"T":... becomes {"line":1,"T":... for the
      // first record. The number is k + 1 because this file has no blank line between records. The
      // insert also runs for text cases, where its result isn't used, and it needs output of at
      // least one character.
      line.insert(1, "\"line\":" + std::to_string(k + 1) + ",");
      expectedLines.push_back(line);
    }
    // In text form nothing may separate or number the records: the output is the single outputs
    // placed end to end.
    if (c.json)
      EXPECT_EQ(Lines(all.out), expectedLines) << c.command[0];
    else
      EXPECT_EQ(all.out, expectedText) << c.command[0];
  }
}

// A command that writes a file (-o FILE) writes one a record over a database, named by the
// record's line, each what the record alone writes: none is written over by the next record.
TEST_F(BatchDatabaseTest, EachRecordKeepsTheFileItWrites) {
  const std::string db = Write("FILES.DDD", kRecords[0] + "\n\n" + kRecords[1] + "\nno record here\n" + kRecords[2] + "\n");
  // A file that can't be opened reads as an empty string, so two missing files would compare
  // equal. The check that the numbered file exists has to come before the comparison.
  const auto bytes = [](const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  struct Case {
    std::string command, name, extension;
  };
  const Case cases[] = {{"--report", "report", ".txt"}, {"--wheel", "wheel", ".png"}};
  const std::pair<int, std::size_t> lines[] = {{1, 0}, {3, 1}, {5, 2}};  // the line of each record
  for (const Case& c : cases) {
    const std::string file = (dir_ / (c.name + c.extension)).string();
    const BatchRun all = Batch({c.command, "--database", db, "-o", file});
    EXPECT_EQ(all.code, 1) << c.command << ": the bad line 4 fails, the run goes on";
    EXPECT_NE(all.err.find("line 4:"), std::string::npos) << all.err;
    EXPECT_FALSE(std::filesystem::exists(file)) << "nothing is written under the name itself";
    // A failed record must not leave an empty or partial file under its number.
    EXPECT_FALSE(std::filesystem::exists(dir_ / (c.name + "-4" + c.extension)));
    for (const auto& [line, k] : lines) {
      const std::filesystem::path numbered = dir_ / (c.name + "-" + std::to_string(line) + c.extension);
      // The same name is used again for each record, so the comparison must be made before the
      // next pass overwrites it.
      const std::string alone = (dir_ / ("alone" + c.extension)).string();
      ASSERT_EQ(Batch({c.command, kRecords[k], "-o", alone}).code, 0);
      ASSERT_TRUE(std::filesystem::exists(numbered)) << numbered;
      EXPECT_EQ(bytes(numbered), bytes(alone)) << numbered;
    }
  }
}

TEST(RecordFileNameTest, TheLineGoesBeforeTheExtension) {
  struct Case {
    std::string file;
    long line;
    std::string name;
  };
  const Case cases[] = {{"out/chart.png", 0, "out/chart.png"}, {"out/chart.png", 12, "out/chart-12.png"},
                        {"report", 3, "report-3"},             {"a.b/r.tar.txt", 7, "a.b/r.tar-7.txt"},
                        {"/tmp/карта.svg", 1, "/tmp/карта-1.svg"}};
  for (const Case& c : cases) {
    BatchCommonOptions common;
    common.databaseLine = c.line;
    EXPECT_EQ(RecordFileName(c.file, common), c.name) << c.file;
  }
}

TEST_F(BatchDatabaseTest, ManyRecordsComputedSideBySideComeInTheirOrder) {
  // More records than one part holds, so that the charts are computed on several threads;
  // every 50th line is no record.
  constexpr int kLines = 1500;
  std::string file;
  // One element more than there are lines, so that records[k] is line k; element 0 stays empty.
  std::vector<std::string> records(kLines + 1);
  for (int k = 1; k <= kLines; ++k) {
    records[k] = k % 50 == 0 ? "broken " + std::to_string(k)
                             : "N" + std::to_string(k) + " " + std::to_string(1 + k % 28) + "." + std::to_string(1 + k % 12) +
                                   "." + std::to_string(1700 + k % 500) + ".12:0000(" + std::to_string(k % 60) + ".30," +
                                   std::to_string(k % 170) + ".15)";
    file += records[k] + "\n";
  }
  const BatchRun all = Batch({"--chart", "--database", Write("MANY.DDD", file), "--json"});
  EXPECT_EQ(all.code, 1);  // the broken lines
  const std::vector<std::string> lines = Lines(all.out);
  // A broken line gives an error object in its own place, so the output has exactly one line for
  // each input line and the index k - 1 below is valid.
  ASSERT_EQ(lines.size(), static_cast<std::size_t>(kLines));
  for (int k = 1; k <= kLines; ++k) {
    const std::string& got = lines[static_cast<std::size_t>(k - 1)];
    const std::string head = "{\"line\":" + std::to_string(k) + ",";
    // rfind with position 0 tests only the start of the string, so it works as a "starts with"
    // check. A result out of order fails at the first misplaced line.
    ASSERT_EQ(got.rfind(head, 0), 0u) << got.substr(0, 40);
    if (k % 50 == 0) {
      EXPECT_EQ(got.rfind(head + "\"error\":", 0), 0u) << got;
    } else if (k % 97 == 1) {  // a sample against the record computed alone
      std::string alone = WithoutBreaks(Batch({"--chart", records[k], "--json"}).out);
      // head without its brace, such as "line":98, goes in after the brace that the single output
      // already has.
      alone.insert(1, head.substr(1));
      EXPECT_EQ(got, alone) << "line " << k;
    }
  }
}

// Lines of every length (one of 70 000 characters), ending in CR LF or LF, and a last line
// without its line break are read into the parts the threads compute as each record alone, and
// what the records say on the error stream (the warning of a record without a place) comes in
// their order.
TEST_F(BatchDatabaseTest, RecordsOfAnyLengthGiveWhatTheyGiveAlone) {
  constexpr int kLines = 400;
  std::string file;
  std::vector<std::string> records(kLines + 1);
  for (int k = 1; k <= kLines; ++k) {
    const std::size_t nameLength = k == 200 ? 70000 : static_cast<std::size_t>(k * 37 % 900 + 1);
    // Every ninth record leaves out its coordinates and so produces the warning compared at the
    // end. The letter changes with the line, so text taken from a neighbouring line would show in
    // the name.
    records[k] = std::string(nameLength, static_cast<char>('a' + k % 26)) + " " + std::to_string(1 + k % 28) + "." +
                 std::to_string(1 + k % 12) + "." + std::to_string(1800 + k) + ".6:3000" +
                 (k % 9 == 0 ? "" : "(" + std::to_string(k % 60) + ".30," + std::to_string(k % 170) + ".15)");
    file += records[k] + (k == kLines ? "" : k % 2 ? "\r\n" : "\n");
  }
  const BatchRun all = Batch({"--chart", "--database", Write("PIECES.DDD", file), "--json"});
  // The warning about a missing place doesn't count as a failure, so the code is 0 here.
  EXPECT_EQ(all.code, 0) << all.err.substr(0, 300);
  const std::vector<std::string> lines = Lines(all.out);
  ASSERT_EQ(lines.size(), static_cast<std::size_t>(kLines));
  std::string warnings;
  for (int k = 1; k <= kLines; ++k) {
    const BatchRun alone = Batch({"--chart", records[k], "--json"});
    // Gathered in line order from the single runs; the database run must write exactly this text,
    // with nothing added and nothing reordered.
    warnings += alone.err;
    std::string expected = WithoutBreaks(alone.out);
    expected.insert(1, "\"line\":" + std::to_string(k) + ",");
    ASSERT_EQ(lines[static_cast<std::size_t>(k - 1)], expected) << "line " << k;
  }
  // Without this check the equality below would also hold if neither side had written a warning.
  EXPECT_NE(warnings.find("has no place"), std::string::npos);
  EXPECT_EQ(all.err, warnings);
}

TEST_F(BatchDatabaseTest, AMissingTableIsToldOnceForTheWholeDatabase) {
  // Without Pl.dat the first record tells it and takes the theory's Pluto, as every record
  // after it does, on whichever thread.
  const char* kept = std::getenv("NUVESTRA_DATA");
  // Copied before setenv, because the pointer from getenv may no longer be valid once the variable
  // is changed.
  const std::string keptValue = kept ? kept : "";
  // An existing but empty directory, given both through the environment and through --table-dir,
  // so that neither leads to a Pl.dat.
  const std::string empty = (dir_ / "nothing").string();
  std::filesystem::create_directories(empty);
  setenv("NUVESTRA_DATA", empty.c_str(), 1);
  std::string file;
  for (int k = 0; k < 700; ++k) file += kRecords[static_cast<std::size_t>(k % 3)] + "\n";
  const BatchRun all = Batch({"--chart", "--database", Write("PLUTO.DDD", file), "--json", "--pluto-table", "--table-dir", empty});
  const BatchRun alone = Batch({"--chart", kRecords[1], "--json", "--pluto-table", "--table-dir", empty});
  // Put back before the first check: a failed ASSERT leaves the test at once and would otherwise
  // pass the changed variable on to later tests.
  if (kept) setenv("NUVESTRA_DATA", keptValue.c_str(), 1); else unsetenv("NUVESTRA_DATA");
  EXPECT_EQ(all.code, 0) << all.err;
  const std::string notice = "Не могу найти файл Pl.dat !";
  const std::size_t told = all.err.find(notice);
  EXPECT_NE(told, std::string::npos) << all.err;
  // Searching from one character past the first notice finds any second one. If there was no
  // first, told + 1 wraps round to 0 and the search simply covers the whole text.
  EXPECT_EQ(all.err.find(notice, told + 1), std::string::npos) << all.err;
  const std::vector<std::string> lines = Lines(all.out);
  ASSERT_EQ(lines.size(), 700u);
  std::string expected = WithoutBreaks(alone.out);
  expected.insert(1, "\"line\":695,");  // a line computed on a thread
  EXPECT_EQ(lines[694], expected);
}

TEST_F(BatchDatabaseTest, ABadRecordGivesItsErrorAndTheRunGoesOn) {
  const std::string db = Write("BAD.DDD", kRecords[0] + "\nno record here\n\n" + kRecords[1] + "\n");
  const BatchRun json = Batch({"--chart", "--database", db, "--json"});
  EXPECT_EQ(json.code, 1);
  const std::vector<std::string> lines = Lines(json.out);
  ASSERT_EQ(lines.size(), 3u) << json.out;
  EXPECT_EQ(lines[0].rfind("{\"line\":1,\"T\":", 0), 0u) << lines[0];
  // The quotes around the record are escaped inside the JSON string; the text form below shows
  // them plain.
  EXPECT_EQ(lines[1].rfind("{\"line\":2,\"error\":\"the record \\\"no record here\\\" cannot be used", 0), 0u) << lines[1];
  EXPECT_EQ(lines[2].rfind("{\"line\":4,\"T\":", 0), 0u) << lines[2];  // numbered by the file's lines
  const BatchRun text = Batch({"--chart", "--database", db});
  EXPECT_EQ(text.code, 1);
  EXPECT_NE(text.err.find("nuvestra: line 2: the record \"no record here\" cannot be used"), std::string::npos) << text.err;
  // In text form the error goes to the error stream alone, so the output is as long as two charts.
  EXPECT_EQ(Lines(text.out).size(), 2 * Lines(Batch({"--chart", kRecords[0]}).out).size());
}

TEST_F(BatchDatabaseTest, CyrillicRecordsReadTheSameInEitherEncoding) {
  const std::string utf8 = "Петров_Иван 12.3.1973.21:4324(55.45,37.35)\n" + kRecords[1] + "\n";
  // The whole file is converted, but only the Cyrillic name changes its bytes; the ASCII records
  // are the same in both encodings.
  const std::string cp = Write("CP.DDD", cp866::FromUtf8(utf8));
  const BatchRun expected = Batch({"--chart", "--database", Write("U.DDD", utf8), "--json"});
  ASSERT_EQ(expected.code, 0) << expected.err;
  // Output is UTF-8 whichever encoding came in. Fixing the name here keeps the comparisons below
  // from agreeing on a garbled one.
  EXPECT_NE(expected.out.find("\"name\":\"Петров_Иван\""), std::string::npos);
  for (const std::string& f : {cp, Write("BOM.DDD", std::string(plat::kUtf8Bom) + utf8)}) {
    const BatchRun r = Batch({"--chart", "--database", f, "--json"});
    EXPECT_EQ(r.code, 0) << f << ": " << r.err;
    EXPECT_EQ(r.out, expected.out) << f;
  }
}

TEST_F(BatchDatabaseTest, StandardInputGivesWhatTheFileGives) {
  std::string file;
  for (const std::string& r : kRecords) file += r + "\n";
  const std::string path = Write("M.DDD", file);
  const BatchRun fromFile = Batch({"--midpoints", "--database", path, "--json"});
  ASSERT_EQ(fromFile.code, 0) << fromFile.err;
  ASSERT_EQ(Lines(fromFile.out).size(), kRecords.size());
  // Runs the built program through the shell, since the redirection has to feed its standard
  // input. The name "-" after --database selects that input.
  const std::string command = std::string(NV_NUVESTRA_EXE) + " --midpoints --database - --json < '" + path + "'";
  std::FILE* pipe = ::popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string out;
  char buf[4096];
  // Reads until the program closes its output; closing the pipe earlier could cut the program off
  // while it is still writing.
  for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, pipe)) > 0;) out.append(buf, n);
  // pclose returns the wait status, which is 0 only when the command ended normally with code 0.
  EXPECT_EQ(::pclose(pipe), 0);
  EXPECT_EQ(out, fromFile.out);
}

TEST_F(BatchDatabaseTest, LinesThatAreRefused) {
  const std::string db = Write("ONE.DDD", kRecords[0] + "\n");
  struct Case {
    std::vector<std::string> args;
    int code;
    std::string says;
  };
  // These are errors of the command line, not of a record, so each gives 2 and no output even
  // where the database itself is good. --place is refused because every record carries its own
  // place, and --ephemeris because it runs for one record only.
  const Case cases[] = {
      {{"--chart", "--database"}, 2, "--database needs a database file of records"},
      {{"--chart", kRecords[0], "--database", db}, 2, "give either a record or --database FILE"},
      {{"--chart", "--database", db, "--place", "Москва"}, 2, "--database takes each moment and place from its record"},
      {{"--chart", "--database", (dir_ / "MISSING.DDD").string()}, 2, "cannot be read"},
      {{"--ephemeris", "--database", db, "--step", "1", "--count", "2"}, 2, "--ephemeris runs for one record: --database is for"},
  };
  for (const Case& c : cases) {
    const BatchRun r = Batch(c.args);
    EXPECT_EQ(r.code, c.code) << c.args[0] << " " << c.says;
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    EXPECT_TRUE(r.out.empty()) << r.out;
  }
}

}  // namespace
}  // namespace nv::shell
