// Database files in CP866 and in UTF-8: the same records give the same slots, Alt-F7 keeps the
// file's encoding and line ending, a UTF-8 name goes back to a file unchanged, and a name the
// CP866 file cannot hold is refused.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/chart_slot.h"
#include "platform/console.h"
#include "platform/files/cp866.h"
#include "platform/files/text_encoding.h"
#include "platform/keys.h"
#include "platform/text_screen.h"
#include "settings/settings.h"
#include "shell/database/database_commands.h"
#include "shell/database/database_file.h"
#include "shell/database/record_list.h"
#include "shell/program.h"

using nv::engine::CalendarMoment, nv::engine::ChartSlot;

namespace nv::shell {
namespace {

namespace fs = std::filesystem;

// The records as UTF-8; each file variant holds them in its own form.
const std::vector<std::string> kRecords = {
    "Петров_Иван 12.3.1973.21:4324(55.4500,37.3500)",
    "Сидорова_Анна 1.1.2000.0:3000",
    "Smith_John 5.6.1950.6:1500(-33.5200,151.1300)",
};

struct Variant {
  const char* what;
  plat::TextEncoding encoding;
  bool bom;
  std::string ending;
};
const Variant kVariants[] = {
    {"CP866, CR LF", plat::TextEncoding::Cp866, false, "\r\n"},
    {"CP866, LF", plat::TextEncoding::Cp866, false, "\n"},
    {"UTF-8, CR LF", plat::TextEncoding::Utf8, false, "\r\n"},
    {"UTF-8, LF", plat::TextEncoding::Utf8, false, "\n"},
    {"UTF-8 with a mark, CR LF", plat::TextEncoding::Utf8, true, "\r\n"},
    {"UTF-8 with a mark, LF", plat::TextEncoding::Utf8, true, "\n"},
};

std::string InFile(const Variant& v, const std::string& utf8) {
  return v.encoding == plat::TextEncoding::Utf8 ? utf8 : cp866::FromUtf8(utf8);
}

std::string FileOf(const Variant& v, const std::vector<std::string>& lines) {
  std::string bytes = v.bom ? std::string(plat::kUtf8Bom) : std::string();
  for (const auto& l : lines) bytes += InFile(v, l) + v.ending;
  return bytes;
}

class DatabaseEncodingTest : public ::testing::Test {
 protected:
  Program program_;  // the test\'s own program, current while it runs
  CurrentProgramScope current_{program_};
  fs::path dir, before;
  void SetUp() override {
    plat::ResetScreen();
    plat::ResetConsole();
    ResetList();
    dir = fs::path(NV_BINARY_DIR) / ("db_enc_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    before = fs::current_path();
    fs::current_path(dir);
    program_.settings.DatabaseFile = "DATES.DDD";
  }
  void TearDown() override {
    fs::current_path(before);
    fs::remove_all(dir);
    plat::ResetConsole();
  }
  void ResetList() {
    program_.records.Reset();
    SetEntryFromSlot(program_, 1, 1);
    SetEntryFromSlot(program_, 2, 2);
  }
  void Write(const std::string& bytes) { std::ofstream("DATES.DDD", std::ios::binary) << bytes; }
  std::string Read() {
    std::ifstream in("DATES.DDD", std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  // F7 on line n of the file into slot 1.
  void TakeLineIntoRadix(int n) {
    program_.records.FilePickPosition = 1;
    for (int i = 1; i < n; ++i) plat::PushKeys({key::Down});
    plat::PushKeys({key::Enter, key::Enter});  // the line, "ПОМЕСТИЬ ЗАПИСЬ НА 1-Е МЕСТО"
    TakeDatabaseRecord(program_);
  }
  void AltF7() {
    plat::PushKeys({key::Esc});  // the " ЗАНЕСЕНА ЗАПИСЬ" box
    AddSlotToDatabase(program_);
  }
  std::string Screen() {
    std::string all;
    for (int r = 1; r <= plat::kRows; ++r) {
      std::string row;
      for (int c = 1; c <= plat::kCols; ++c) row += static_cast<char>(plat::Screen().at(r, c).ch);
      all += cp866::ToUtf8(row) + "\n";
    }
    return all;
  }
};

struct SlotSeen {
  std::string name;
  int year, month, day;
  double hours, latitude, longitude;
};
SlotSeen Seen(const ChartSlot& s) {
  const CalendarMoment at = CalendarOf(s);
  return {s.Name, at.year, at.month, at.day, at.hours, s.Latitude, s.Longitude};
}

void ExpectSame(const SlotSeen& a, const SlotSeen& b, const std::string& what) {
  EXPECT_EQ(a.name, b.name) << what;
  EXPECT_EQ(a.year, b.year) << what;
  EXPECT_EQ(a.month, b.month) << what;
  EXPECT_EQ(a.day, b.day) << what;
  EXPECT_DOUBLE_EQ(a.hours, b.hours) << what;
  EXPECT_DOUBLE_EQ(a.latitude, b.latitude) << what;
  EXPECT_DOUBLE_EQ(a.longitude, b.longitude) << what;
}

TEST_F(DatabaseEncodingTest, TheSameRecordsInEveryFormGiveTheSameSlots) {
  const std::vector<SlotSeen> expected = {
      {std::string("Петров_Иван"_cp), 1973, 3, 12, 21 + 43 / 60.0 + 24 / 3600.0, 55.75, 37 + 35 / 60.0},
      {std::string("Сидорова_Анна"_cp), 2000, 1, 1, 0.5, 0, 0},
      {"Smith_John", 1950, 6, 5, 6.25, -(33 + 52 / 60.0), 151 + 13 / 60.0},
  };
  for (const Variant& v : kVariants) {
    Write(FileOf(v, kRecords));
    DatabaseLines lines;
    ASSERT_TRUE(lines.Open("DATES.DDD")) << v.what;
    EXPECT_EQ(lines.Form().encoding, v.encoding) << v.what;
    ASSERT_EQ(lines.Count(), 3) << v.what;
    // F7, line by line.
    for (int n = 1; n <= 3; ++n) {
      TakeLineIntoRadix(n);
      ExpectSame(Seen(program_.slots[1]), expected[static_cast<std::size_t>(n - 1)],
                 std::string(v.what) + ", F7 line " + std::to_string(n));
    }
    // The whole file into the list, each entry into a slot.
    ResetList();
    LoadWholeDatabase(program_.records, "DATES.DDD");
    ASSERT_EQ(FilledEntries(program_.records), 5) << v.what;
    for (int e = 3; e <= 5; ++e) {
      ASSERT_TRUE(LoadEntryIntoSlot(program_, e, 3)) << v.what;
      ExpectSame(Seen(program_.slots[3]), expected[static_cast<std::size_t>(e - 3)],
                 std::string(v.what) + ", entry " + std::to_string(e));
      EXPECT_EQ(EntryText(program_.records, e), cp866::FromUtf8(kRecords[static_cast<std::size_t>(e - 3)])) << v.what;
    }
  }
}

TEST_F(DatabaseEncodingTest, BrokenUtf8WithHighBytesIsReadAsCp866) {
  // A CP866 line and a UTF-8 line in one file: neither encoding holds for all of it.
  const std::string cp = cp866::FromUtf8(kRecords[0]);
  Write(cp + "\r\n" + kRecords[1] + "\r\n");
  DatabaseLines lines;
  ASSERT_TRUE(lines.Open("DATES.DDD"));
  EXPECT_EQ(lines.Form().encoding, plat::TextEncoding::Cp866);
  EXPECT_EQ(lines.Line(1, kEntryTextLimit), cp);
  EXPECT_EQ(lines.Line(2, kEntryTextLimit), kRecords[1]);  // its bytes as they are
  EXPECT_EQ(lines.Utf8Line(1, kEntryTextLimit), "");
}

TEST_F(DatabaseEncodingTest, AltF7KeepsTheFilesEncodingAndLineEnding) {
  auto& radix = program_.slots[1];
  radix.Name = "Ёлкин_Пётр"_cp;  // typed: CP866, no UTF-8 spelling
  SetCalendar(radix, {1985, 4, 2, 7.5});
  const std::string added = "Ёлкин_Пётр 2.4.1985.7:3000";
  for (const Variant& v : kVariants) {
    const std::string old = FileOf(v, kRecords);
    for (bool openLast : {false, true}) {
      // The last line without its break gets the file's own break first.
      const std::string start = openLast ? old.substr(0, old.size() - v.ending.size()) : old;
      Write(start);
      AltF7();
      EXPECT_EQ(Read(), old + InFile(v, added) + v.ending) << v.what << (openLast ? ", open last line" : "");
      const plat::TextForm form = plat::ScanText(Read());
      EXPECT_EQ(form.encoding, v.encoding) << v.what;
      EXPECT_EQ(form.bom, v.bom) << v.what;
    }
  }
  // A file of a byte-order mark alone gets the line right after the mark.
  Write(std::string(plat::kUtf8Bom));
  AltF7();
  EXPECT_EQ(Read(), std::string(plat::kUtf8Bom) + added + "\r\n");
  // A new file is CP866 with CR LF.
  fs::remove("DATES.DDD");
  AltF7();
  EXPECT_EQ(Read(), cp866::FromUtf8(added) + "\r\n");
}

TEST_F(DatabaseEncodingTest, AUtf8NameTheScreenCannotShowGoesBackUnchanged) {
  // ó and a Greek name: the screen shows "Krakow" and "?????", the file keeps its letters.
  const std::vector<std::string> records = {"Kraków_Jan 1.2.1990.10:0000(50.0300,19.5600)",
                                            "Ἀθηνᾶ_Παππᾶ 3.3.1933.3:3300"};
  const Variant& v = kVariants[3];  // UTF-8, LF
  Write(FileOf(v, records));
  TakeLineIntoRadix(1);
  EXPECT_EQ(program_.slots[1].Name, "Krakow_Jan");
  EXPECT_EQ(EntryText(program_.records, 1), "Krakow_Jan 1.2.1990.10:0000(50.0300,19.5600)");
  EXPECT_EQ(program_.records[1].utf8, records[0]);  // the list keeps the line as the file has it
  AltF7();
  // Read and written back: byte for byte the line it was.
  EXPECT_EQ(Read(), FileOf(v, {records[0], records[1], records[0]}));

  // The same through "ЗАГРУЗИТЬ ВСЮ БАЗУ": an entry into slot 1, then Alt-F7.
  Write(FileOf(v, records));
  LoadWholeDatabase(program_.records, "DATES.DDD");
  EXPECT_EQ(EntryText(program_.records, 4), "?????_????? 3.3.1933.3:3300");
  EXPECT_EQ(program_.records[4].utf8, records[1]);
  ASSERT_TRUE(LoadEntryIntoSlot(program_, 4, 1));
  SetEntryFromSlot(program_, 1, 1);
  EXPECT_EQ(program_.records[1].utf8, records[1]);
  AltF7();
  EXPECT_EQ(Read(), FileOf(v, {records[0], records[1], records[1]}));

  // A name changed since it was read is the typed name, written as such.
  program_.slots[1].Name = "Pappa";
  AltF7();
  EXPECT_EQ(Read(), FileOf(v, {records[0], records[1], records[1], "Pappa 3.3.1933.3:3300"}));
}

TEST_F(DatabaseEncodingTest, ANameTheCp866FileCannotHoldIsRefusedAndNothingWritten) {
  Write(FileOf(kVariants[2], {"Kraków_Jan 1.2.1990.10:0000"}));
  TakeLineIntoRadix(1);
  const std::string cpFile = FileOf(kVariants[0], kRecords);
  for (bool exists : {true, false}) {
    fs::remove("DATES.DDD");
    if (exists) Write(cpFile);
    plat::ResetScreen();
    EXPECT_THROW(AddSlotToDatabase(program_), plat::NoMoreKeys);  // the message waits for a key
    const std::string shown = Screen();
    EXPECT_NE(shown.find("знак U+00F3 (на экране \"o\")"), std::string::npos) << shown;
    EXPECT_NE(shown.find("кодировке CP866 файла DATES.DDD"), std::string::npos) << shown;
    EXPECT_EQ(fs::exists("DATES.DDD"), exists);
    if (exists) {
      EXPECT_EQ(Read(), cpFile);
    }
  }
}

TEST_F(DatabaseEncodingTest, TheF7TitleMarksAUtf8FileWhereThereIsRoom) {
  struct Case {
    const char* what;
    std::string file;
    const Variant& variant;
    bool marked;
  };
  const std::string longName(46, 'A');
  const Case cases[] = {
      {"CP866", "DATES.DDD", kVariants[0], false},
      {"UTF-8", "DATES.DDD", kVariants[2], true},
      {"UTF-8 with a mark", "DATES.DDD", kVariants[4], true},
      {"the longest name with room", longName + ".DDD", kVariants[2], false},
      {"a name one shorter", longName.substr(1), kVariants[2], true},
  };
  for (const auto& c : cases) {
    std::ofstream(c.file, std::ios::binary) << FileOf(c.variant, kRecords);
    program_.settings.DatabaseFile = c.file;
    plat::ResetScreen();
    EXPECT_THROW(TakeDatabaseRecord(program_), plat::NoMoreKeys);  // the list waits for a key
    const std::string title = "БАЗА ДАННЫХ ИЗ ФАЙЛА " + c.file;
    const std::string shown = Screen();
    ASSERT_NE(shown.find(title), std::string::npos) << c.what;
    EXPECT_EQ(shown.find(title + " (UTF-8)") != std::string::npos, c.marked) << c.what << "\n" << shown;
    // The first item is the record as the screen shows it.
    EXPECT_NE(shown.find(kRecords[0]), std::string::npos) << c.what;
  }
}

}  // namespace
}  // namespace nv::shell
