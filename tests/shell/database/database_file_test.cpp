// Database files: the line index, reading a whole file into the list, appending records,
// and the F7 / Alt-F7 commands on small fixture files.
#include "shell/database/database_file.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>

#include "engine/chart_slot.h"
#include "platform/console.h"
#include "platform/files/cp866.h"
#include "platform/keys.h"
#include "platform/text_screen.h"
#include "settings/settings.h"
#include "shell/database/database_commands.h"
#include "shell/database/record_line.h"
#include "shell/database/record_list.h"
#include "shell/program.h"



namespace nv::shell {
namespace {

namespace fs = std::filesystem;

// Exercises the database files and the F7 and Alt-F7 commands on files written in a scratch
// directory named after the running test. That directory becomes the current one, so plain names
// such as DATES.DDD resolve inside it. Some tests call the line index, the whole-file load and the
// append directly; the others queue keys, run a command and then check slots, list entries, file
// bytes or the screen. Keys have to be queued before the command runs, because a wait with none
// left throws NoMoreKeys. Tests of messages rely on that to stop while the text is still shown.
class DatabaseFileTest : public ::testing::Test {
 protected:
  Program program_;  // the test\'s own program, current while it runs
  // Declared after program_ because it refers to it: members are built in this order and destroyed
  // in reverse, so the scope ends before the program does.
  CurrentProgramScope current_{program_};
  fs::path dir;
  fs::path before;
  void SetUp() override {
    plat::ResetScreen();
    plat::ResetConsole();
    program_.records.Reset();
    // The slots are named before entries 1 and 2 are made from them. With both entries filled, the
    // first free one is 3, which the tests below count on.
    program_.slots[1].Name = "Radix";
    program_.slots[2].Name = "Second";
    SetEntryFromSlot(program_, 1, 1);
    SetEntryFromSlot(program_, 2, 2);
    dir = fs::path(NV_BINARY_DIR) / ("db_test_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    before = fs::current_path();
    fs::current_path(dir);
  }
  void TearDown() override {
    // The scratch directory is left before it is removed, since some systems refuse to delete the
    // current directory.
    fs::current_path(before);
    fs::remove_all(dir);
    plat::ResetConsole();
  }
  // Binary mode keeps CR LF and LF exactly as given, which the line ending checks depend on.
  void Write(const fs::path& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary) << bytes;
  }
  std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
};

TEST_F(DatabaseFileTest, IndexGivesEachLineByNumber) {
  struct Case {
    const char* what;
    std::string bytes;
    std::vector<std::string> lines;
  };
  std::string longLine(150, 'x');
  // A final break closes the last line and does not open another, so two lines ending in CR LF
  // count as 2, while a file of no bytes still counts as 1.
  const Case cases[] = {
      {"empty file is one empty line", "", {""}},
      {"CR LF endings", "a 1.1.2000\r\nb 2.2.2000\r\n", {"a 1.1.2000", "b 2.2.2000"}},
      {"no final break", "a\nb", {"a", "b"}},
      {"empty line in the middle", "a\r\n\r\nc\r\n", {"a", "", "c"}},
      {"long lines are cut to the width asked", longLine + "\r\n", {std::string(100, 'x')}},
  };
  for (const auto& c : cases) {
    Write("t.ddd", c.bytes);
    DatabaseLines lines;
    ASSERT_TRUE(lines.Open("t.ddd")) << c.what;
    ASSERT_EQ(lines.Count(), static_cast<int>(c.lines.size())) << c.what;
    for (int n = 1; n <= lines.Count(); ++n)
      EXPECT_EQ(lines.Line(n, 100), c.lines[static_cast<std::size_t>(n - 1)]) << c.what << " " << n;
    // A number one past the end gives an empty string, not an error.
    EXPECT_EQ(lines.Line(lines.Count() + 1, 100), "") << c.what;
  }
  std::string many;
  for (int i = 1; i <= 300; ++i) many += "R" + std::to_string(i) + " 1.1.2000\r\n";
  Write("many.ddd", many);
  DatabaseLines lines;
  ASSERT_TRUE(lines.Open("many.ddd"));
  EXPECT_EQ(lines.Count(), 300);
  EXPECT_EQ(lines.Line(300, 100), "R300 1.1.2000");
  EXPECT_FALSE(lines.Open("missing.ddd"));
}

// The pick list of a 100 000-line file must open in well under 200 ms: the file is indexed
// once, and every item is read from its own position.
TEST_F(DatabaseFileTest, AHundredThousandLinesOpenAtOnce) {
  {
    // The inner block closes the stream, so all the lines are on disk before the index opens the
    // file.
    std::ofstream out("big.ddd", std::ios::binary);
    for (int i = 1; i <= 100000; ++i) out << "P" << i << " 1.1.2000.12:0000(55.4500,37.3500)\r\n";
  }
  // Timing starts after the file is written and covers the opening plus 21 line reads, 99980 to
  // 100000.
  auto start = std::chrono::steady_clock::now();
  DatabaseLines lines;
  ASSERT_TRUE(lines.Open("big.ddd"));
  std::string last;
  for (int n = 100000 - 20; n <= 100000; ++n) last = lines.Line(n, 100);  // the bottom screen
  auto ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  EXPECT_EQ(lines.Count(), 100000);
  EXPECT_EQ(last, "P100000 1.1.2000.12:0000(55.4500,37.3500)");
  EXPECT_LT(ms, 200.0);
}

TEST_F(DatabaseFileTest, WholeDatabaseFillsTheListToTheEndAndStops) {
  std::string text;
  for (int i = 1; i <= 1005; ++i) text += "N" + std::to_string(i) + " 1.1.2000.12:0000\r\n";
  Write("big.ddd", text);
  LoadWholeDatabase(program_.records, "BIG.DDD");  // found without regard to case
  EXPECT_EQ(FilledEntries(program_.records), kRecordEntries);
  EXPECT_EQ(EntryText(program_.records, 3), "N1 1.1.2000.12:0000");
  EXPECT_EQ(EntryText(program_.records, kRecordEntries), "N998 1.1.2000.12:0000");
  EXPECT_EQ(program_.records[kRecordEntries].originLine, 998);
  LoadWholeDatabase(program_.records, "big.ddd");  // the list is full: nothing
  EXPECT_EQ(EntryText(program_.records, 3), "N1 1.1.2000.12:0000");
  // Reset empties entries 1 and 2 as well, so a count of 0 shows that the missing file added
  // nothing.
  program_.records.Reset();
  LoadWholeDatabase(program_.records, "none.ddd");
  EXPECT_EQ(FilledEntries(program_.records), 0);
}

TEST_F(DatabaseFileTest, AppendEndsAnOpenLastLineFirst) {
  struct Case {
    const char* what;
    // nullopt means that no file exists, while an empty string means a file of zero bytes.
    std::optional<std::string> before;
    std::string after;
  };
  const Case cases[] = {
      {"new file", std::nullopt, "X 1.1.2000\r\n"},
      {"empty file", std::string(), "X 1.1.2000\r\n"},
      {"last line without a break", std::string("A 2.2.2000"), "A 2.2.2000\r\nX 1.1.2000\r\n"},
      {"last line with CR LF", std::string("A 2.2.2000\r\n"), "A 2.2.2000\r\nX 1.1.2000\r\n"},
      {"a file with LF gets LF", std::string("A 2.2.2000\n"), "A 2.2.2000\nX 1.1.2000\n"},
  };
  for (const auto& c : cases) {
    fs::remove("a.ddd");
    if (c.before) Write("a.ddd", *c.before);
    ASSERT_TRUE(AppendRecordLine("a.ddd", "X 1.1.2000").ok) << c.what;
    EXPECT_EQ(Read("a.ddd"), c.after) << c.what;
  }
  // Appending creates a missing file but not a missing directory.
  EXPECT_FALSE(AppendRecordLine(dir / "no_such_dir" / "a.ddd", "X 1.1.2000").ok);
}

TEST_F(DatabaseFileTest, AltF7StoresSlotOneAndF7ReadsItBackIntoSlotTwo) {
  auto& radix = program_.slots[1];
  radix.Name = "Петров_Иван"_cp;
  SetCalendar(radix, {1973, 3, 12, 21 + 43 / 60.0 + 24 / 3600.0});
  // The file holds degrees and minutes, not decimals: 55.75 is written as 55.4500 because 0.75 ·
  // 60 = 45, and 37 + 35/60 as 37.3500.
  radix.Latitude = 55.75, radix.Longitude = 37 + 35 / 60.0;
  Write("DATES.DDD", "Old 1.1.1900");
  plat::PushKeys({key::Esc});  // the " ЗАНЕСЕНА ЗАПИСЬ" box
  AddSlotToDatabase(program_);
  EXPECT_EQ(Read("DATES.DDD"),
            "Old 1.1.1900\r\n" + std::string("Петров_Иван"_cp) + " 12.3.1973.21:4324(55.4500,37.3500)\r\n");
  // F7: the second line, "ПОМЕСТИЬ ЗАПИСЬ НА 2-Е МЕСТО".
  plat::PushKeys({key::Down, key::Enter, key::Down, key::Enter});
  TakeDatabaseRecord(program_);
  const auto& second = program_.slots[2];
  EXPECT_EQ(second.Name, std::string("Петров_Иван"_cp));
  EXPECT_EQ(CalendarOf(second).year, 1973);
  // The time passes through text in whole seconds. 21:4324 loses nothing here, so only rounding
  // error is allowed for.
  EXPECT_NEAR(CalendarOf(second).hours, CalendarOf(radix).hours, 1e-9);
  EXPECT_NEAR(second.Longitude, radix.Longitude, 1e-9);
  EXPECT_EQ(EntryText(program_.records, 2), std::string("Петров_Иван"_cp) + " 12.3.1973.21:4324(55.4500,37.3500)");
  EXPECT_EQ(program_.records.FilePickPosition, 2);
  // "ДОБАВИТЬ ЗАПИСЬ" of line 1 puts it into a new entry through slot 3.
  plat::PushKeys({key::Up, key::Enter, key::Down, key::Down, key::Enter});
  TakeDatabaseRecord(program_);
  // The line has no time, yet the entry shows 12:0000: it is composed from the slot, not copied
  // from the file.
  EXPECT_EQ(EntryText(program_.records, 3), "Old 1.1.1900.12:0000");
}

// The screen as UTF-8 text, rows joined.
std::string ScreenText() {
  std::string all;
  for (int r = 1; r <= plat::kRows; ++r) {
    std::string row;
    // Cells hold CP866 codes, so each row is converted before it is compared with the UTF-8
    // literals of the tests.
    for (int c = 1; c <= plat::kCols; ++c) row += static_cast<char>(plat::Screen().at(r, c).ch);
    all += cp866::ToUtf8(row) + "\n";
  }
  return all;
}

TEST_F(DatabaseFileTest, F7RefusesABadLineNamingFileAndLineAndKeepsTheSlot) {
  Write("DATES.DDD", "Good 1.1.2000\r\nBad 1.13.2000\r\n");
  program_.slots[1].Name = "Kept";
  plat::PushKeys({key::Down, key::Enter, key::Enter});  // line 2, "на 1-е место"
  // The message waits for a key that does not come: the screen shows it.
  EXPECT_THROW(TakeDatabaseRecord(program_), plat::NoMoreKeys);
  EXPECT_NE(ScreenText().find("Ошибка в строке Базы Данных!"), std::string::npos);
  EXPECT_NE(ScreenText().find("Файл DATES.DDD, строка 2 (дата)"), std::string::npos) << ScreenText();
  // Dates are day.month.year, so 1.13.2000 fails on month 13, and the slot must not be partly
  // overwritten by then.
  EXPECT_EQ(program_.slots[1].Name, "Kept");
}

TEST_F(DatabaseFileTest, MissingOrUnnamedFileGivesItsMessage) {
  struct Case {
    const char* file;
    void (*command)(Program&);
    const char* message;
  };
  const Case cases[] = {
      {"", TakeDatabaseRecord, "Не определен файл Базы Данных"},
      {"", AddSlotToDatabase, "Не определен файл Базы Данных"},
      {"NONE.DDD", TakeDatabaseRecord, "Нет файла - NONE.DDD"},
      {"no_dir/X.DDD", AddSlotToDatabase, "Ошибка записи в файл - no_dir/X.DDD"},
  };
  for (const auto& c : cases) {
    program_.settings.DatabaseFile = c.file;
    // Clearing the screen keeps a message of the previous case from satisfying the search; two
    // cases expect the same text.
    plat::ResetScreen();
    // No keys are queued, so the command stops at its first wait, with the message on the screen.
    EXPECT_THROW(c.command(program_), plat::NoMoreKeys) << c.message;
    EXPECT_NE(ScreenText().find(c.message), std::string::npos) << c.message;
  }
  // Trying to read a missing database must not create it.
  EXPECT_FALSE(fs::exists("NONE.DDD"));
}

}  // namespace
}  // namespace nv::shell
