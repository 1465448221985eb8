// F4 → " Композит": the mean moment of the marked records as a new entry, and the refusals.
#include "shell/program.h"
#include "shell/techniques/composite_command.h"

#include <gtest/gtest.h>

#include "engine/calendar.h"
#include "engine/chart_slot.h"
#include "platform/files/cp866.h"
#include "platform/keys.h"
#include "shell/database/record_list.h"
#include "tests/shell/screen_recorder.h"
#include "tests/shell/shell_fixture.h"

using nv::engine::ChartSlot, nv::engine::JulianCenturies,
      nv::engine::OneDay;

namespace nv::shell {
namespace {

using test::RowText;

// Marks records, runs the composite command and checks its results: slot 4, a new entry at the end
// of the record list and a message on the recorded screens. SetUp fills entries 1 and 2 from the
// slots, so added lines are numbered from 3. The command works on all marked records or none: with
// no mark, or one unreadable record, slot and list stay as they were.
class CompositeTest : public test::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    ChartSlot& r = program_.slots[1];
    r.Name = "Radix";
    SetCalendar(r, {1990, 2, 1, 12});
    r.Latitude = 55.75, r.Longitude = 37.5;
    ASSERT_TRUE(SetEntryFromSlot(program_, 1, 1));
    ASSERT_TRUE(SetEntryFromSlot(program_, 2, 2));
  }
  // Marks entries; adds the lines from entry 3 on first.
  void Records(std::initializer_list<const char*> lines) {
    // A failed assertion leaves only this helper, not the test that called it.
    for (const char* l : lines) ASSERT_TRUE(AddEntryText(program_.records, l));
  }
  void Mark(std::initializer_list<int> entries) {
    for (int e : entries) program_.records[e].Marked = 1;
  }
  // Looks through every recorded screen, so a test need not know when or on which row the message
  // appeared.
  static bool Shows(const test::ScreenRecorder& rec, const std::string& text) {
    for (const auto& s : rec.screens)
      for (int r = 1; r <= plat::kRows; ++r)
        if (RowText(s, r).find(text) != std::string::npos) return true;
    return false;
  }
};

TEST_F(CompositeTest, TheMeanMomentOfTheMarkedRecords) {
  struct Case {
    std::initializer_list<int> marked;
    double T;
    const char* name;
  };
  Records({"A 1.3.2000.0:0000(10.0000,20.0000)", "B 2.3.2000.0:0000", "C 4.3.2000.6:0000"});
  const double a = JulianCenturies(2000, 3, 1, 0);
  // The expected moment is the plain average. Entries 3, 4 and 5 lie 0, 1 and 3.25 days after a,
  // the last being at 6 hours on the 4th, so their mean is 4.25 / 3, about 1.417 days after it.
  const Case cases[] = {
      {{3, 4}, a + 0.5 * OneDay, "КОМПОЗИТ_2_КАРТ"},   // a day apart: half a day after the first
      {{5}, JulianCenturies(2000, 3, 4, 6), "КОМПОЗИТ_1_КАРТ"},  // one record: its own moment
      {{1, 3}, (JulianCenturies(1990, 2, 1, 12) + a) / 2, "КОМПОЗИТ_2_КАРТ"},  // the radix counts
      {{3, 4, 5}, a + (0 + 1 + 3.25) / 3 * OneDay, "КОМПОЗИТ_3_КАРТ"},
  };
  for (const auto& c : cases) {
    // Clears the marks of the previous case, while the entries it added stay; hence the count is
    // taken afresh before each run.
    UnmarkAll(program_.records);
    Mark(c.marked);
    const int filled = FilledEntries(program_.records);
    auto& rec = test::InstallRecorder({key::Esc});
    Composite(program_);
    SCOPED_TRACE(c.name);
    const ChartSlot& s = program_.slots[4];
    EXPECT_EQ(cp866::ToUtf8(s.Name), c.name);
    EXPECT_NEAR(s.EpochT, c.T, 1e-12);
    EXPECT_EQ(s.Latitude, 0);
    EXPECT_EQ(s.Longitude, 0);
    // The calendar fields must describe the same moment as EpochT, so they are converted back and
    // compared.
    const engine::CalendarMoment at = CalendarOf(s);
    EXPECT_NEAR(JulianCenturies(at.year, at.month, at.day, at.hours), c.T, 1e-10);
    EXPECT_EQ(FilledEntries(program_.records), filled + 1);
    // The new entry: the name and the moment, no place.
    double T = 0;
    ASSERT_TRUE(EntryEpochT(program_.records, filled + 1, T));
    // Looser than the slot's check: 1e-7 of a century is about five minutes, while 1e-12 is about
    // three milliseconds.
    EXPECT_NEAR(T, c.T, 1e-7);
    // A place is written in brackets after the moment, as in record A, so no bracket means no
    // place.
    EXPECT_EQ(EntryText(program_.records, filled + 1).find('('), std::string::npos);
    EXPECT_TRUE(Shows(rec, "КОМПОЗИТ СОЗДАН"));
    program_.records[filled + 1].Marked = 0;
  }
}

TEST_F(CompositeTest, NoMarkedOrAnUnreadableRecordChangesNothing) {
  // The list accepts any text as an entry; the second line, entry 4, is found unreadable only when
  // the composite needs its moment.
  Records({"A 1.3.2000.0:0000", "not a record", "C 4.3.2000.6:0000"});
  struct Case { std::initializer_list<int> marked; const char* message; };
  const Case cases[] = {
      {{}, "Нет помеченных карт: композит не создан"},
      {{3, 4, 5}, "Запись 4 не читается: композит не создан"},  // wherever it stands in the list
      {{4, 5}, "Запись 4 не читается: композит не создан"},
  };
  // A copy taken before the runs, so a refusal that had already changed the name or moment would
  // be noticed.
  const ChartSlot slot4 = program_.slots[4];
  for (const auto& c : cases) {
    UnmarkAll(program_.records);
    Mark(c.marked);
    auto& rec = test::InstallRecorder({key::Esc});
    Composite(program_);
    EXPECT_TRUE(Shows(rec, c.message)) << c.message;
    EXPECT_EQ(FilledEntries(program_.records), 5);  // entries 1 to 5
    EXPECT_EQ(program_.slots[4].Name, slot4.Name);
    EXPECT_EQ(program_.slots[4].EpochT, slot4.EpochT);
  }
}

}  // namespace
}  // namespace nv::shell
