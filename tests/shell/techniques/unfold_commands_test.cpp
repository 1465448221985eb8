// The kind list of "Тип Разворота" and the time difference of key P.
#include "shell/program.h"
#include "shell/techniques/unfold_commands.h"

#include <gtest/gtest.h>

#include "engine/calendar.h"
#include "engine/chart_slot.h"
#include "platform/files/cp866.h"
#include "platform/keys.h"
#include "platform/text_screen.h"
#include "shell/database/record_list.h"
#include "shell/object_presets.h"
#include "tests/shell/screen_recorder.h"
#include "tests/shell/shell_fixture.h"

using nv::engine::ChartSlot, nv::engine::JulianCenturies,
      nv::engine::OneDay, nv::engine::Sun, nv::engine::kOff, nv::engine::kOn;

namespace nv::shell {
namespace {

using namespace key;
using test::RowHasAttr;
using test::RowText;

// Scripted keys drive the modal windows, and the text screen is captured as each key is read, so
// screens[i] shows what the user saw before key i took effect. The recorder therefore has to be
// installed before the call under test. The chosen kinds travel as a bit set that
// ChooseUnfoldKinds changes in place, while the object rows, records and slots live in the
// fixture's program_. TimeDifferenceText is checked directly, then through TimeDifference, which
// takes its two moments from slot 1 and the entry under the cursor.
class UnfoldKindsTest : public test::ShellTest {};

// Kind k is bit k, so bit 0 stays unused: Kinds({1, 6}) is 2 + 64 = 66.
constexpr std::uint32_t Kinds(std::initializer_list<int> kinds) {
  std::uint32_t s = 0;
  for (int k : kinds) s |= 1u << k;
  return s;
}

TEST_F(UnfoldKindsTest, TheListShowsTheKindsAndTheChosenOnesBright) {
  // A screen full of x makes both the clearing of the window and the restoring afterwards visible;
  // over a blank screen neither check would prove anything.
  plat::FillRect(1, 1, 80, 25, 'x', 0x07);
  const plat::TextScreen before = plat::Screen();
  auto& rec = test::InstallRecorder({Down, Esc});
  std::uint32_t set = Kinds({1, 6});
  ChooseUnfoldKinds(program_, 1 + 1, set);
  ASSERT_EQ(rec.screens.size(), 2u);
  const plat::TextScreen& first = rec.screens[0];
  EXPECT_NE(RowText(first, 3).find("ВЫБОР АРСЕНАЛА РАЗВОРОТА"), std::string::npos);
  EXPECT_EQ(RowText(first, 22, 7, 65), "↑↓-Перемещение Space-Включение разворота Enter-Включение объектов");
  struct Line { int kind; const char* text; std::uint8_t attr; };
  const Line lines[] = {
      {1, "> +  Транзит", 0x3F},
      {2, "  !  Прогрессия 1 день=1 год", 0x1E},
      {5, "  ^  Профекция", 0x1E},
      {6, "  /  Первичная дирекция 1 град. MC=1 год", 0x3F},
      {8, "  ?  Регрессия", 0x1E},
  };
  for (const auto& l : lines) {
    const std::string text = l.text;
    // RowText and RowHasAttr count screen cells. CP866 has one byte per character, whereas a
    // Cyrillic letter takes two in UTF-8, so the width is measured after conversion.
    const int n = static_cast<int>(cp866::FromUtf8(text).size());
    // Kind k stands on row k + 5: kind 1 on row 6, kind 8 on row 13.
    EXPECT_EQ(RowText(first, l.kind + 5, 13, n), text);
    EXPECT_TRUE(RowHasAttr(first, l.kind + 5, 13, n, l.attr)) << l.kind;
  }
  EXPECT_TRUE(RowHasAttr(first, 4, 6, 69, 0x1F));  // the cleared window
  // Down moved the cursor; Esc with two kinds and a maximum of 2 closed the list.
  EXPECT_EQ(RowText(rec.screens[1], 7, 13, 3), "> !");
  // The row the cursor left loses its > but keeps the + sign of its kind.
  EXPECT_EQ(RowText(rec.screens[1], 6, 13, 3), "  +");
  EXPECT_EQ(set, Kinds({1, 6}));
  EXPECT_EQ(plat::Screen().cells, before.cells);
}

TEST_F(UnfoldKindsTest, SpaceChoosesAndTheCursorStaysWithinTheKinds) {
  // Up at the first kind and Down past the last one do not wrap.
  auto& rec = test::InstallRecorder({Up, Space, Down, Down, Down, Down, Down, Down, Down, Down, Space, Esc});
  std::uint32_t set = Kinds({1});
  ChooseUnfoldKinds(program_, 1, set);
  // Space at kind 1 empties the set. Seven of the eight Downs reach kind 8 and the last one
  // changes nothing, so the second Space adds kind 8 alone, which fits the maximum of 1.
  EXPECT_EQ(set, Kinds({8}));
  EXPECT_EQ(RowText(rec.screens.back(), 13, 13, 3), "> ?");
}

TEST_F(UnfoldKindsTest, MoreKindsThanAllowedKeepTheListOpen) {
  // {3, 5} with a maximum of 1: Esc is refused (the message, a key), until kind 5 is removed.
  auto& rec = test::InstallRecorder({Esc, Enter, Down, Down, Down, Down, Space, Esc});
  std::uint32_t set = Kinds({3, 5});
  ChooseUnfoldKinds(program_, 1, set);
  // The cursor starts at kind 1 even though it is not chosen, so four Downs reach kind 5.
  EXPECT_EQ(set, Kinds({3}));
  bool shown = false;
  for (int r = 1; r <= 25; ++r)
    shown = shown || RowText(rec.screens[1], r).find("Количество разворотов не должно превышать 1") != std::string::npos;
  EXPECT_TRUE(shown);
  // Enter only dismissed the message: the list is back when the first Down is read.
  EXPECT_NE(RowText(rec.screens[2], 3).find("ВЫБОР АРСЕНАЛА РАЗВОРОТА"), std::string::npos);
}

TEST_F(UnfoldKindsTest, EnterEditsTheObjectRowOfTheCursorKind) {
  // Kind 6 shows only the angles; Space in its object list switches the Sun on.
  auto& rec = test::InstallRecorder({Down, Down, Down, Down, Down, Enter, Space, Esc, Esc});
  std::uint32_t set = Kinds({1});
  // The Sun must start switched off, or the check after the call would not show that Space changed
  // it.
  ASSERT_EQ(UnfoldRow(program_.unfold, 6)[Sun], kOff);
  ChooseUnfoldKinds(program_, 1, set);
  EXPECT_EQ(UnfoldRow(program_.unfold, 6)[Sun], kOn);
  EXPECT_EQ(UnfoldRow(program_.unfold, 1)[Sun], kOn);
  bool titled = false;
  // Five Downs and Enter are keys 0 to 5, so screen 6 is the object list waiting for Space. The
  // first Esc leaves that list, the second the list of kinds.
  for (int r = 1; r <= 25; ++r)
    titled = titled || RowText(rec.screens[6], r).find("Первичная дирекция 1 град. MC=1 год") != std::string::npos;
  EXPECT_TRUE(titled);
}

TEST_F(UnfoldKindsTest, TimeDifferenceInDaysAndTheProgressedDate) {
  struct Case { double days; const char* text; };
  // Moments are in Julian centuries, so each case's days are scaled by OneDay before being added.
  // One day counts as a year of life: 10 days give 1980, and -1.5 days go back a year and a half
  // to July 1968.
  const double radix = JulianCenturies(1970, 1, 1, 0);
  const Case cases[] = {
      {10, "Разница во времени=      10.00 дней\r\nПрогрессия 1 год= 1 день соответствует дате:\r\n01.01.1980"},
      {-1.5, "Разница во времени=      -1.50 дней\r\nПрогрессия 1 год= 1 день соответствует дате:\r\n02.07.1968"},
      {0, "Разница во времени=       0.00 дней\r\nПрогрессия 1 год= 1 день соответствует дате:\r\n01.01.1970"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(TimeDifferenceText(radix + c.days * OneDay, radix), cp866::FromUtf8(c.text)) << c.days;
}

TEST_F(UnfoldKindsTest, KeyPShowsTheDifferenceOfTheCursorEntry) {
  ChartSlot& r = program_.slots[1];
  SetCalendar(r, {1970, 1, 1, 0});
  // The entry is ten days after the radix in slot 1, hence the 10.00 expected below.
  ASSERT_TRUE(AddEntryText(program_.records, "A 11.1.1970.0:0000"));
  program_.records.Cursor = 3;
  auto& rec = test::InstallRecorder({Esc});
  TimeDifference(program_);
  ASSERT_EQ(rec.screens.size(), 1u);
  EXPECT_EQ(RowText(rec.screens[0], 11, 19, 37).find("Разница во времени=      10.00 дней"), 0u);
  // An entry that does not parse: nothing at all.
  ASSERT_TRUE(AddEntryText(program_.records, "not a record"));
  // The cursor has to move to the new entry; left at 3 it would still be on the valid one and the
  // message would appear.
  program_.records.Cursor = 4;
  auto& none = test::InstallRecorder({});
  TimeDifference(program_);
  EXPECT_TRUE(none.screens.empty());
}

}  // namespace
}  // namespace nv::shell
