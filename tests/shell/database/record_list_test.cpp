// The record list: entries from and into slots, the cursor, marks, deletion and drawing.
#include "shell/database/record_list.h"

#include <gtest/gtest.h>

#include "engine/chart_slot.h"
#include "platform/console.h"
#include "platform/files/cp866.h"
#include "platform/keys.h"
#include "platform/text_screen.h"
#include "shell/database/record_line.h"
#include "shell/program.h"

using nv::engine::NotComputed, nv::engine::Sun;

namespace nv::shell {
namespace {

// Works a record list inside a Program of the test's own, where entries 1 and 2 carry the lines of
// slots 1 and 2 and added lines go in from entry 3 on. The tests change the list by its functions
// or by setting Cursor and Marked directly, then look at the entry texts, the slots or the screen.
// Row reads columns 3 to 79 of a screen row and drops the trailing blanks, so drawn text can be
// compared with entry text. The screen and the console are shared by the whole process, so the
// fixture resets them before each test.
std::string Row(int row) {
  std::string s;
  for (int c = 3; c <= 79; ++c) s += static_cast<char>(plat::Screen().at(row, c).ch);
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

class RecordListTest : public ::testing::Test {
 protected:
  Program program_;  // the test\'s own program, current while it runs
  // Declared after program_, so it is built from a finished program and destroyed before that
  // program goes.
  CurrentProgramScope current_{program_};
  void SetUp() override {
    plat::ResetScreen();
    plat::ResetConsole();
    program_.records.Reset();
    ClearRecordList(program_.records);
    auto& s1 = program_.slots[1];
    s1.Name = "Radix";
    SetCalendar(s1, {1990, 2, 1, 10.5});
    s1.Latitude = 55.75, s1.Longitude = 37.5;
    auto& s2 = program_.slots[2];
    s2.Name = "Second";
    SetCalendar(s2, {2000, 4, 3, 0});
    // The slots must be filled first, because the entry takes its line from the slot as it is now.
    // A failed ASSERT in SetUp keeps the test body from running.
    ASSERT_TRUE(SetEntryFromSlot(program_, 1, 1));
    ASSERT_TRUE(SetEntryFromSlot(program_, 2, 2));
  }
  // Keys a test has pushed but not used must not reach the next one.
  void TearDown() override { plat::ResetConsole(); }
  // Entries 3.. named A, B, C, ... at noon of day 1, 2, 3 ... of January 2001.
  void AddRecords(int n) {
    // The day runs from 1 to 28 and starts again, so each line has a valid date however many are
    // added; the letters start again after 26.
    for (int i = 0; i < n; ++i) {
      std::string name(1, static_cast<char>('A' + i % 26));
      // A failed ASSERT leaves only this helper, and the calling test goes on with a shorter list.
      ASSERT_TRUE(AddEntryText(program_.records, name + " " + std::to_string(i % 28 + 1) + ".1.2001.12:0000"));
    }
  }
  // Gives the first letters of the entries from 3 up to the first empty one, so order and gaps
  // show in one short string: five added records read ABCDE.
  std::string Names() {
    std::string s;
    for (int i = 3; i <= kRecordEntries && program_.records[i].filled; ++i) s += EntryText(program_.records, i)[0];
    return s;
  }
};

TEST_F(RecordListTest, SlotsGiveTheirLinesAndEntriesLoadBackIntoSlots) {
  EXPECT_EQ(EntryText(program_.records, 1), "Radix 1.2.1990.10:3000(55.4500,37.3000)");
  EXPECT_EQ(EntryText(program_.records, 2), "Second 3.4.2000.0:0000");
  AddRecords(1);
  ASSERT_TRUE(LoadEntryIntoSlot(program_, 3, 4));
  EXPECT_EQ(program_.slots[4].Name, "A");
  EXPECT_EQ(CalendarOf(program_.slots[4]).day, 1);
  EXPECT_DOUBLE_EQ(CalendarOf(program_.slots[4]).hours, 12.0);
  // Loading sets a new moment, so the slot's positions are marked as not computed until they are
  // worked out for it.
  EXPECT_EQ(program_.slots[4].Position[Sun], NotComputed);
  double T = 0;
  ASSERT_TRUE(EntryEpochT(program_.records, 3, T));
  // The entry's time must equal that of the slot loaded from the same entry, to within a few units
  // in the last place.
  EXPECT_DOUBLE_EQ(T, program_.slots[4].EpochT);
  EXPECT_FALSE(EntryEpochT(program_.records, 4, T));  // empty
  ASSERT_TRUE(AddEntryText(program_.records, "Bad 12.x.1990"));
  program_.slots[4].Name = "Kept";
  EXPECT_FALSE(LoadEntryIntoSlot(program_, 4, 4));
  EXPECT_EQ(program_.slots[4].Name, "Kept");  // a bad line changes nothing
}

TEST(RecordEntries, AFreshListReadsEmptyAndACopyIsAListOfItsOwn) {
  RecordListState fresh;
  // Reading through a const reference takes the const access, which must give empty entries for a
  // list that holds nothing yet.
  const RecordListState& seen = fresh;
  EXPECT_EQ(FilledEntries(seen), 0);
  for (int i : {1, 2, 3, kRecordEntries}) {
    EXPECT_FALSE(seen[i].filled) << i;
    EXPECT_EQ(EntryText(seen, i), "") << i;
  }
  // The line goes to entry 3 although 1 and 2 are empty. The count is then 1, so it counts filled
  // entries and is not the highest index.
  ASSERT_TRUE(AddEntryText(fresh, "A 1.1.2001.12:0000"));
  RecordListState copy = fresh;
  ASSERT_TRUE(AddEntryText(copy, "B 2.1.2001.12:0000"));
  copy[3].Marked = 1;
  EXPECT_EQ(FilledEntries(fresh), 1);
  EXPECT_EQ(fresh[3].Marked, 0);
  EXPECT_EQ(FilledEntries(copy), 2);
  EXPECT_EQ(EntryText(copy, 3), "A 1.1.2001.12:0000");
  copy = fresh;  // assigned back: the same one entry again, unmarked
  EXPECT_EQ(FilledEntries(copy), 1);
  EXPECT_EQ(copy[3].Marked, 0);
  ClearRecordList(copy);
  EXPECT_EQ(FilledEntries(copy), 0);
  EXPECT_EQ(FilledEntries(fresh), 1);
}

TEST_F(RecordListTest, CursorStopsAtTheLastFilledEntry) {
  AddRecords(2);
  // Two records fill entries 3 and 4, so ten steps down must stop at 4 and ten steps up at 1.
  for (int i = 0; i < 10; ++i) MoveCursor(program_.records, +1);
  EXPECT_EQ(ListCursor(program_.records), 4);
  for (int i = 0; i < 10; ++i) MoveCursor(program_.records, -1);
  EXPECT_EQ(ListCursor(program_.records), 1);
}

TEST_F(RecordListTest, DeletionClosesGapsAndNeverTakesTheSlots) {
  AddRecords(5);  // A..E in entries 3..7
  DeleteEntry(program_.records, 5);
  EXPECT_EQ(Names(), "ABDE");
  // Entries 1 and 2 belong to the slots, and deleting them must do nothing.
  DeleteEntry(program_.records, 1);
  DeleteEntry(program_.records, 2);
  EXPECT_TRUE(program_.records[1].filled && program_.records[2].filled);
  // With C gone, entries 3 to 6 hold A, B, D and E, so the marks fall on 4, 5 and 6.
  program_.records.Cursor = 4;
  ToggleMark(program_.records);  // B
  program_.records.Cursor = 6;
  ToggleMark(program_.records);  // E
  program_.records[5].Marked = 1;  // D: two marked entries in a row
  // Closing a gap moves the next entry into the freed place, so a pass that steps on after each
  // deletion would miss D or E.
  DeleteMarked(program_.records);
  EXPECT_EQ(Names(), "A");
  // The cursor was left on 6, and entry 3 is now the last filled one.
  ClampCursor(program_.records);
  EXPECT_EQ(ListCursor(program_.records), 3);
  DeleteAll(program_.records);
  EXPECT_EQ(Names(), "");
  EXPECT_EQ(ListCursor(program_.records), 1);
  EXPECT_EQ(FilledEntries(program_.records), 2);
}

TEST_F(RecordListTest, MarksCoverFilledEntriesFromThreeOn) {
  AddRecords(3);
  program_.records.Cursor = 1;
  ToggleMark(program_.records);
  EXPECT_EQ(program_.records[1].Marked, 1);
  // A single mark may stand on a slot's entry, but marking all starts at entry 3. Unmarking all
  // also clears entry 1.
  MarkAll(program_.records);
  EXPECT_EQ(program_.records[2].Marked, 0);
  EXPECT_EQ(program_.records[5].Marked, 1);
  EXPECT_EQ(program_.records[6].Marked, 0);  // empty
  UnmarkAll(program_.records);
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(program_.records[i].Marked, 0);
}

TEST_F(RecordListTest, PutEntryOnSlotExchangesAndLoads) {
  AddRecords(3);
  program_.records.Cursor = 4;  // B
  program_.records[4].Marked = 1;
  // Entries 1 and 4 exchange their lines, slot 1 is loaded from B, and the chart it held moves to
  // slot 5.
  PutEntryOnSlot(program_, 1);
  EXPECT_EQ(program_.slots[1].Name, "B");
  EXPECT_EQ(program_.slots[5].Name, "Radix");  // the previous chart
  EXPECT_EQ(RecordName(EntryText(program_.records, 4)), "Radix");
  EXPECT_EQ(program_.records[1].Marked, 1);  // the mark goes with the text
  program_.records.Cursor = 1;
  PutEntryOnSlot(program_, 2);  // the cursor stands before entry 2: nothing
  EXPECT_EQ(program_.slots[2].Name, "Second");
}

TEST_F(RecordListTest, PutEntryOnSlotKeepsTheSlotAndTheListForABadLine) {
  AddRecords(1);
  // The file name and the number 7 go with the entry as its source, and the message below quotes
  // them.
  ASSERT_TRUE(AddEntryText(program_.records, "Bad 1.13.2001", "DATES.DDD", 7));
  program_.records.Cursor = 4;
  // The message waits for a key that does not come: the screen shows where the line is from.
  EXPECT_THROW(PutEntryOnSlot(program_, 1), plat::NoMoreKeys);
  std::string screen;
  // All rows are joined, so the check does not depend on where the message window stands.
  for (int r = 1; r <= plat::kRows; ++r) screen += Row(r) + "\n";
  EXPECT_NE(cp866::ToUtf8(screen).find("Файл DATES.DDD, строка 7 (дата)"), std::string::npos);
  // The line must be tested before anything is exchanged; otherwise the bad record would already
  // stand in entry 1.
  EXPECT_EQ(program_.slots[1].Name, "Radix");
  EXPECT_EQ(RecordName(EntryText(program_.records, 1)), "Radix");
  EXPECT_EQ(RecordName(EntryText(program_.records, 4)), "Bad");
}

TEST_F(RecordListTest, TheFullListRefusesMore) {
  // The two slot entries are already there, so this fills the list to its last entry.
  AddRecords(kRecordEntries - 2);
  EXPECT_TRUE(program_.records[kRecordEntries].filled);
  EXPECT_FALSE(AddEntryText(program_.records, "X 1.1.2000"));
  // The refusal shows a message that waits for a key.
  plat::PushKeys({key::Esc});  // "Количество карт не должно превышать 200"
  EXPECT_FALSE(AddEntryFromSlot(program_, 1));
  // The last record has i = kRecordEntries - 3, as entry 3 has i = 0. Its letter shows that
  // neither refused line overwrote it.
  EXPECT_EQ(EntryText(program_.records, kRecordEntries)[0], 'A' + (kRecordEntries - 3) % 26);
}

TEST_F(RecordListTest, DrawingShowsTwentyRowsAroundTheCursorInItsColours) {
  AddRecords(40);
  program_.records[3].Marked = 1;
  program_.records.Cursor = 3;
  DrawRecordList(program_.records);
  // The two slot entries carry the letters R and T in place of a number. With the list at its top,
  // entry n stands in row n + 3, so entry 21 is in row 24.
  EXPECT_EQ(Row(4), "R " + EntryText(program_.records, 1));
  EXPECT_EQ(Row(5), "T " + EntryText(program_.records, 2));
  EXPECT_EQ(Row(6), "3 " + EntryText(program_.records, 3));
  EXPECT_EQ(Row(24), "21 " + EntryText(program_.records, 21));
  EXPECT_EQ(plat::Screen().at(6, 3).attr, 0x5E);   // marked under the cursor
  EXPECT_EQ(plat::Screen().at(7, 3).attr, 0x1E);
  EXPECT_EQ(plat::Screen().at(6, 79).attr, 0x5E);  // 77 characters wide
  EXPECT_EQ(plat::Screen().at(6, 80).attr, 0x07);
  program_.records.Cursor = 30;
  DrawRecordList(program_.records);
  EXPECT_EQ(Row(6), "12 " + EntryText(program_.records, 12));    // top = 10: entries 12..30
  EXPECT_EQ(Row(24), "30 " + EntryText(program_.records, 30));
  // The colour depends on both cursor and mark: 0x4F for an unmarked entry under the cursor, 0x5E
  // for a marked one there, 0x1E for a plain entry.
  EXPECT_EQ(plat::Screen().at(24, 3).attr, 0x4F);
  EXPECT_EQ(plat::Screen().at(6, 3).attr, 0x1E);
}

}  // namespace
}  // namespace nv::shell
