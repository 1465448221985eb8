// MessageBox and LogError.
#include "platform/widgets/message_box.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/console.h"
#include "platform/keys.h"
#include "platform/text_screen.h"
#include "screen_recorder.h"
#include "shell/error_log.h"
#include "shell_fixture.h"

using nv::plat::MessageBox, nv::plat::SplitMessageLines;

namespace nv::shell {
namespace {

using test::RowHasAttr;
using test::RowText;

// Each test scripts its keys with InstallRecorder before it calls MessageBox, because the box
// waits for a key. The recorder keeps the screen as it stood at each key read, so the drawn box is
// examined in rec.screens, while plat::Screen() afterwards shows what was put back. The LogError
// tests further down use the same recorder for the tones and a directory of their own for the log.
class MessageBoxTest : public test::ShellTest {};

TEST_F(MessageBoxTest, SplitsLinesAtCrLfAndLoneBreaks) {
  // The pair CR LF counts as one break; taken as two it would give an empty line between "ab" and
  // "c".
  EXPECT_EQ(SplitMessageLines("ab\r\nc"), (std::vector<std::string>{"ab", "c"}));
  EXPECT_EQ(SplitMessageLines("a\nb\rc"), (std::vector<std::string>{"a", "b", "c"}));
  // An empty text still gives one empty line, not an empty list.
  EXPECT_EQ(SplitMessageLines(""), (std::vector<std::string>{""}));
}

TEST_F(MessageBoxTest, TwoLinesGiveABoxOfTwoTextRowsAndTwoColumns) {
  // The pattern 0xB1 makes a stray character outside the box, or a cell not restored afterwards,
  // show up in the comparisons.
  plat::FillRect(1, 1, 80, 25, 0xB1, 0x00);
  const plat::TextScreen before = plat::Screen();
  auto& rec = test::InstallRecorder({key::Space});
  MessageBox("ab\r\nc",
             {.x = 10, .y = 5, .boxAttr = plat::palette::kYellowOnRed, .titleAttr = plat::palette::kCyanOnRed, .title = "T"});

  ASSERT_EQ(rec.screens.size(), 1u);
  const plat::TextScreen& s = rec.screens[0];
  // (x, y)-(x + m + 2, y + k + 2) with m = 2, k = 2; the text from (x + 1, y + 1).
  EXPECT_EQ(RowText(s, 5, 10, 5), "╔═T═╗");
  // The right edge is at 10 + 2 + 2 = 14, which leaves three columns inside: two for "ab" and one
  // blank.
  EXPECT_EQ(RowText(s, 6, 10, 5), "║ab ║");
  EXPECT_EQ(RowText(s, 7, 10, 5), "║c  ║");
  // The bottom edge is at 5 + 2 + 2 = 9, so a blank row follows the two text rows.
  EXPECT_EQ(RowText(s, 8, 10, 5), "║   ║");
  EXPECT_EQ(RowText(s, 9, 10, 5), "╚═══╝");
  EXPECT_EQ(s.at(10, 10).ch, 0xB1);
  EXPECT_EQ(s.at(5, 15).ch, 0xB1);
  EXPECT_TRUE(RowHasAttr(s, 5, 10, 2, 0x4E));
  // With three columns inside the frame, a title of one character stands in the middle one, column
  // 12, and has its own attribute.
  EXPECT_EQ(s.at(5, 12).attr, 0x43);  // the title
  for (int row = 6; row <= 9; ++row) EXPECT_TRUE(RowHasAttr(s, row, 10, 5, 0x4E)) << row;
  // Afterwards: the screen, the text attribute and the full-screen window are back.
  EXPECT_EQ(plat::Screen().cells, before.cells);
  EXPECT_EQ(plat::TextAttr(), 0x07);
  auto w = plat::CurrentWindow();
  EXPECT_EQ(w.x1, 1);
  EXPECT_EQ(w.y1, 1);
  EXPECT_EQ(w.x2, 80);
  EXPECT_EQ(w.y2, 25);
}

TEST_F(MessageBoxTest, ShowsTheBoxAndWaitsEvenWhenTheScreenCannotBeSaved) {
  // One failed save makes MenuBox return at once, but a message must still be shown and
  // acknowledged.
  plat::SimulateSaveFailures(1);
  auto& rec = test::InstallRecorder({key::Enter});
  MessageBox("Нет файла"_cp,
             {.x = 30, .y = 10, .boxAttr = plat::palette::kBlackOnRed, .titleAttr = plat::palette::kBlackOnRed});
  ASSERT_EQ(rec.screens.size(), 1u);  // the key was waited for
  EXPECT_EQ(RowText(rec.screens[0], 11, 31, 9), "Нет файла");
}

// LogError finds its log through the current directory, so each test runs in an empty directory
// named after it and cannot touch a real Mult.err.
class ErrorLogTest : public test::ShellTest {
 protected:
  void SetUp() override {
    test::ShellTest::SetUp();
    old_ = std::filesystem::current_path();
    dir_ = std::filesystem::temp_directory_path() /
           ("nv_errlog_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    std::filesystem::current_path(dir_);
  }
  void TearDown() override {
    // The process leaves the directory before it is removed; a later test would otherwise start in
    // a directory that no longer exists.
    std::filesystem::current_path(old_);
    std::filesystem::remove_all(dir_);
    test::ShellTest::TearDown();
  }
  static std::string Read(const char* name) {
    // Binary mode keeps CR LF as written, so the line ends are compared too.
    std::ifstream in(name, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  std::filesystem::path old_, dir_;
};

TEST_F(ErrorLogTest, AppendsALineOnlyToAnExistingLogAndSoundsThreeTones) {
  auto& rec = test::InstallRecorder({});
  LogError("first");
  EXPECT_FALSE(std::filesystem::exists("Mult.err"));  // no log, the line is lost
  { std::ofstream("Mult.err", std::ios::binary) << "old\r\n"; }
  LogError("Не могу открыть окно"_cp);
  EXPECT_EQ(Read("Mult.err"), "old\r\n" + std::string("Не могу открыть окно"_cp) + "\r\n");
  const std::vector<std::pair<int, int>> alarm = {{300, 150}, {450, 150}, {600, 150}};
  // Six tones for two calls: the alarm sounds for "first" as well, although that line was not
  // logged.
  EXPECT_EQ(rec.tones, (std::vector<std::pair<int, int>>{alarm[0], alarm[1], alarm[2], alarm[0], alarm[1], alarm[2]}));
}

}  // namespace
}  // namespace nv::shell
