// The kit's pick lists and the file picker: layout, colours, bar movement, masks, directories.
#include "platform/widgets/pick_list.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/console.h"
#include "platform/files/cp866.h"
#include "platform/keys.h"
#include "platform/text_screen.h"
#include "platform/widgets/file_picker.h"

namespace nv::plat {
namespace {

// Reads the live screen, whose rows and columns count from 1, and returns the raw character bytes
// without any conversion.
std::string RowText(int row, int col, int width) {
  std::string s;
  for (int c = col; c < col + width; ++c) s += static_cast<char>(Screen().at(row, c).ch);
  return s;
}

class PickListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetScreen();
    ResetConsole();
  }
  void TearDown() override { ResetConsole(); }
  // Items "item N" in a window of 3 rows and 2 columns of 10 characters.
  PickList Numbers(int count) {
    PickList l;
    // The frame takes one cell on each side, which leaves columns 2 to 21 and rows 2 to 4. The 20
    // inner columns split in two give 10 per item.
    l.x1 = 1, l.y1 = 1, l.x2 = 22, l.y2 = 5;
    l.columns = 2;
    l.count = count;
    l.itemText = [](int n) { return "item " + std::to_string(n); };
    // Items 3, 6, 9 and so on are marked, so a short list has both marked and plain items to
    // compare.
    l.marked = [](int n) { return n % 3 == 0; };
    return l;
  }
};

// Items run left to right and then down: item n is on row 2 + (n - 1) / 2, and even items start at
// column 12. Item 3 is therefore at (3, 2) and item 4 at (3, 12).
TEST_F(PickListTest, ItemsFillRowsOfColumnsInTheirColours) {
  PickList l = Numbers(7);
  PickPosition pos{3, 0};
  DrawPickList(l, pos);
  EXPECT_EQ(RowText(2, 2, 20), "item 1    item 2    ");
  EXPECT_EQ(RowText(3, 2, 20), "item 3    item 4    ");
  EXPECT_EQ(Screen().at(2, 2).attr, l.colours.normal);
  EXPECT_EQ(Screen().at(3, 2).attr, l.colours.markedBar);  // 3 is marked and under the bar
  EXPECT_EQ(Screen().at(3, 12).attr, l.colours.normal);
  pos.item = 4;
  DrawPickList(l, pos);
  EXPECT_EQ(Screen().at(3, 2).attr, l.colours.marked);
  EXPECT_EQ(Screen().at(3, 12).attr, l.colours.bar);
}

TEST_F(PickListTest, KeysMoveTheBarWithinTheListAndScroll) {
  // Right adds one item, Down a row of two, PgDn three rows of two, so 1 goes to 7. A step to an
  // item that does not exist leaves the bar where it is: from 6, Down would need 8, and the bar
  // stays on 6 instead of going to 7.
  struct Case {
    std::vector<std::uint16_t> keys;
    int item;
  };
  const Case cases[] = {
      {{key::Down, key::Right, key::Enter}, 4},
      {{key::Up, key::Left, key::Enter}, 1},        // nothing before item 1
      {{key::End, key::Down, key::Right, key::Enter}, 7},  // nothing after the last
      {{key::PgDn, key::Enter}, 7},                 // three rows down from 1
      {{key::End, key::PgUp, key::Enter}, 1},
      {{key::Right, key::Down, key::Down, key::Down, key::Enter}, 6},  // 8 does not exist
  };
  for (const auto& c : cases) {
    PickList l = Numbers(7);
    PickPosition pos;
    for (auto k : c.keys) PushKey(k);
    EXPECT_EQ(RunPickList(l, pos), key::Enter);
    EXPECT_EQ(pos.item, c.item);
  }
  // A bar on the last of 300 rows shows it on the bottom row of the window.
  PickList l = Numbers(600);
  PickPosition pos{599, 0};
  DrawPickList(l, pos);
  // Item 599 is in row 299 counted from 0, and a window of three rows that ends there starts at
  // 297. Drawing itself moves topRow from the 0 passed in, so the caller's position is changed.
  EXPECT_EQ(pos.topRow, 297);
  EXPECT_EQ(RowText(4, 2, 20), "item 599  item 600  ");
}

TEST_F(PickListTest, CommandKeysAndEscEndTheRunWithTheBarKept) {
  PickList l = Numbers(7);
  l.commandKeys = {key::Space};
  // Both runs share this position: the first leaves the bar on 3, and the second starts there and
  // moves to 4. Esc ends a run without being listed in commandKeys.
  PickPosition pos;
  PushKeys({key::Down, key::Space});
  EXPECT_EQ(RunPickList(l, pos), key::Space);
  EXPECT_EQ(pos.item, 3);
  PushKeys({key::Right, key::Esc});
  EXPECT_EQ(RunPickList(l, pos), key::Esc);
  EXPECT_EQ(pos.item, 4);
}

TEST(FileMask, MatchesAsDosDidWithoutRegardToCase) {
  struct Case {
    const char* mask;
    const char* name;
    bool match;
  };
  // A mask has to cover the whole name, so "*.prs" refuses "pars.prs.bak". A star may stand for
  // nothing ("x.dd"), a question mark takes exactly one character, and "*.*" also takes a name
  // without a dot.
  const Case cases[] = {
      {"*.dd*", "DATES.DDD", true},   {"*.dd*", "dates.ddd", true},  {"*.DD*", "x.dd", true},
      {"*.dd*", "dates.txt", false},  {"*.dd*", "ddd", false},       {"*.prs", "Pars.PRS", true},
      {"*.prs", "pars.prs.bak", false}, {"?ates.ddd", "Dates.DDD", true}, {"?ates.ddd", "ates.ddd", false},
      {"*.*", "README", true},        {"*", "a.b", true},            {"база.*", "БАЗА.DDD", true},
      {"*.ddd", "Ёлка.DDD", true},
  };
  // In CP866 each of these letters is one byte, while in UTF-8 a Cyrillic letter takes two.
  for (const auto& c : cases)
    EXPECT_EQ(MaskMatches(cp866::FromUtf8(c.mask), cp866::FromUtf8(c.name)), c.match)
        << c.mask << " " << c.name;
}

class FilePickerTest : public ::testing::Test {
 protected:
  std::filesystem::path dir;
  void SetUp() override {
    ResetScreen();
    ResetConsole();
    // ctest runs the cases of this fixture in parallel processes: one directory each.
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir = std::filesystem::path(NV_BINARY_DIR) / (std::string("picker_test_") + info->name());
    // Clears what an earlier run may have left if it ended before TearDown.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "sub");
    // The hidden file fits the mask "*.dd*" and must still be left out, c.txt does not fit it, and
    // inner.ddd can be seen only from inside sub/.
    for (const char* f : {"b.DDX", "A.ddd", "c.txt", ".hidden.ddd", "sub/inner.ddd"})
      std::ofstream(dir / f) << "x\n";
  }
  void TearDown() override {
    ResetConsole();
    std::filesystem::remove_all(dir);
  }
};

TEST_F(FilePickerTest, ListsParentSubdirectoriesThenMatchingFiles) {
  auto entries = ListForPicker(dir, "*.dd*");
  std::vector<std::string> names;
  for (const auto& e : entries) names.push_back(e.name);
  EXPECT_EQ(names, (std::vector<std::string>{"../", "sub/", "A.ddd", "b.DDX"}));
}

TEST_F(FilePickerTest, EnterChoosesAFileOrOpensADirectoryAndEscGivesUp) {
  // A copy, not a reference: the picker draws on the live screen, and the comparison needs the
  // cells as they were.
  auto before = Screen();
  PushKeys({key::Right, key::Right, key::Enter});  // "../", "sub/", "A.ddd"
  auto chosen = PickFile("*.dd*", {}, dir);
  ASSERT_TRUE(chosen);
  EXPECT_EQ(chosen->filename(), "A.ddd");
  EXPECT_EQ(Screen().cells, before.cells);  // the area under the window is restored

  // Opening sub/ puts the bar on its "../" entry, so one more Right is needed to reach inner.ddd.
  PushKeys({key::Right, key::Enter, key::Right, key::Enter});  // into sub/, then inner.ddd
  chosen = PickFile("*.dd*", {}, dir);
  ASSERT_TRUE(chosen);
  EXPECT_EQ(*chosen, std::filesystem::canonical(dir / "sub" / "inner.ddd"));

  PushKeys({key::Esc});
  EXPECT_FALSE(PickFile("*.dd*", {}, dir));
}

}  // namespace
}  // namespace nv::plat
