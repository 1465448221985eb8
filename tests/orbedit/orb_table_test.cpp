// The orb table's file order, the degrees.minutes conversions, reading and writing Orb.dat,
// and the cursor and view of the grid.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "orbedit/orb_file.h"
#include "orbedit/orb_grid.h"
#include "orbedit/orb_table.h"
#include "platform/keys.h"
#include "tests/support/child_process.h"

namespace nv::orbedit {
namespace {

// The offset is 217 * (second argument - 1) + 7 * (third - 1) + (first - 1), with 217 = 31 * 7
// bytes for one object's block. The last cell is 6510 + 210 + 6 = 6726, so the file holds 6727
// bytes.
TEST(OrbTable, CellsLieInTheFileOrderFirstObjectSecondObjectColumn) {
  EXPECT_EQ(OrbOffset(1, 1, 1), 0u);
  EXPECT_EQ(OrbOffset(7, 1, 1), 6u);
  EXPECT_EQ(OrbOffset(1, 1, 2), 7u);
  EXPECT_EQ(OrbOffset(1, 2, 1), 217u);
  EXPECT_EQ(OrbOffset(3, 2, 4), 217u * 1 + 7u * 3 + 2u);
  EXPECT_EQ(OrbOffset(7, 31, 31), kOrbFileSize - 1);
}

// The digits after the point are minutes, and a byte holds tenths of a degree, six minutes each.
// 12.50 is 12.83° and becomes 128, which comes back as 12.48; 0.03 is half a tenth and rounds up
// to 1, while 0.02 rounds down to 0.
TEST(OrbTable, DegreesMinutesConversions) {
  struct Case {
    double degMin;
    std::uint8_t tenths;
  } entered[] = {{1.30, 15}, {0.06, 1}, {12.50, 128}, {2.30, 25}, {0.0, 0}, {3.0, 30}, {0.03, 1}, {0.02, 0}};
  for (const auto& c : entered) EXPECT_EQ(DegMinToOrb(c.degMin), c.tenths) << c.degMin;
  EXPECT_NEAR(OrbToDegMin(25), 2.30, 1e-12);
  EXPECT_NEAR(OrbToDegMin(128), 12.48, 1e-12);
  EXPECT_EQ(OrbText(25), " 2.30");
  EXPECT_EQ(OrbText(128), "12.48");
  EXPECT_EQ(OrbText(0), " 0.00");
  // Every byte comes back from the degrees.minutes it is shown as.
  for (int b = 0; b <= 255; ++b) EXPECT_EQ(DegMinToOrb(OrbToDegMin(static_cast<std::uint8_t>(b))), b);
}

class OrbFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("nv_orbfile_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // Leftovers of a run that was cut short could otherwise give the missing-file test a file to
    // find.
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    path_ = (dir_ / "Orb.dat").string();
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  // The temporary stream closes at the end of the statement, so the bytes are in the file before
  // the test reads it.
  void Write(const std::string& bytes) { std::ofstream(path_, std::ios::binary) << bytes; }
  std::string Read() {
    std::ifstream in(path_, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  std::filesystem::path dir_;
  std::string path_;
};

TEST_F(OrbFileTest, AMissingFileGivesTwoDegreesAndCreatesNothing) {
  OrbTable t;
  EXPECT_EQ(ReadOrbFile(path_, t).result, OrbReadResult::Missing);
  for (auto b : t.bytes) ASSERT_EQ(b, kEditorDefaultOrb);
  EXPECT_FALSE(std::filesystem::exists(path_));
}

TEST_F(OrbFileTest, AWholeFileIsReadInFileOrder) {
  std::string bytes(kOrbFileSize, '\0');
  // 251 shares no factor with 7 or 31, so the pattern does not line up with columns or objects and
  // swapped indices show: cell (3, 2, 4) holds 240, while (3, 4, 2) holds 660 % 251 = 158.
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i % 251);
  Write(bytes);
  OrbTable t;
  OrbFileState s = ReadOrbFile(path_, t);
  EXPECT_EQ(s.result, OrbReadResult::Read);
  EXPECT_EQ(t.at(3, 2, 4), OrbOffset(3, 2, 4) % 251);
  EXPECT_EQ(t.at(7, 31, 31), (kOrbFileSize - 1) % 251);
}

TEST_F(OrbFileTest, ShortAndLongFilesAreReadAsFarAsTheyGoAndReported) {
  Write(std::string(100, '\x11'));
  OrbTable t;
  OrbFileState s = ReadOrbFile(path_, t);
  EXPECT_EQ(s.result, OrbReadResult::WrongLength);
  EXPECT_EQ(s.length, 100u);
  EXPECT_EQ(t.bytes[99], 0x11);
  EXPECT_EQ(t.bytes[100], kMainDefaultOrb);  // what the main program takes after the end
  Write(std::string(kOrbFileSize, '\x05') + "extra");
  s = ReadOrbFile(path_, t);
  EXPECT_EQ(s.result, OrbReadResult::WrongLength);
  EXPECT_EQ(s.length, kOrbFileSize + 5);
  EXPECT_EQ(t.bytes[kOrbFileSize - 1], 5);
  Write("");
  s = ReadOrbFile(path_, t);
  EXPECT_EQ(s.result, OrbReadResult::WrongLength);
  EXPECT_EQ(s.length, 0u);
}

TEST_F(OrbFileTest, AFileThatCannotBeReadIsAnError) {
  // A directory under the file's name exists but cannot be read as a file, so the result must be
  // Error and not Missing.
  std::filesystem::create_directory(path_);
  OrbTable t;
  EXPECT_EQ(ReadOrbFile(path_, t).result, OrbReadResult::Error);
}

TEST_F(OrbFileTest, WritingReplacesTheWholeFileOrLeavesTheOldOne) {
  OrbTable t;
  t.bytes.fill(42);
  t.at(2, 5, 6) = 7;
  Write("old");
  ASSERT_TRUE(WriteOrbFile(path_, t).ok);
  std::string written = Read();
  ASSERT_EQ(written.size(), kOrbFileSize);
  EXPECT_EQ(written[OrbOffset(2, 5, 6)], 7);
  EXPECT_EQ(written[0], 42);
  const auto dir = std::filesystem::path(path_).parent_path();
  // A single entry means that writing left no other file beside Orb.dat.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), std::filesystem::directory_iterator()), 1);
  // The disk fills up half way: the old file stays as it was, and the reason is told.
  t.bytes.fill(9);
  // The limit of 3363 bytes applies in a child process, so the test itself can go on writing. The
  // child answers through its exit code, 0 when the write failed with EFBIG and gave a reason.
  const int code = test::InChild([&] {
    const auto result = WriteOrbFile(path_, t);
    return !result.ok && result.error == EFBIG && !result.reason.empty() ? 0 : 1;
  }, kOrbFileSize / 2);
  EXPECT_EQ(code, 0);
  EXPECT_EQ(Read(), written);
}

// The view shows 8 columns and 10 rows of the 31 by 31 grid, so its last positions are 31 - 8 + 1
// = 24 and 31 - 10 + 1 = 22. It stays put while the cursor moves inside it.
TEST(GridView, TheCursorStopsAtTheEndsAndTheViewScrollsOneObjectAtATime) {
  GridView v;
  MoveCursor(v, key::Up);
  MoveCursor(v, key::Left);
  EXPECT_EQ(v.CursorRow, 1);
  EXPECT_EQ(v.CursorColumn, 1);
  for (int n = 1; n <= 7; ++n) MoveCursor(v, key::Right);
  EXPECT_EQ(v.GridLeft, 1);  // column 8 is still in view
  MoveCursor(v, key::Right);
  EXPECT_EQ(v.CursorColumn, 9);
  EXPECT_EQ(v.GridLeft, 2);
  for (int n = 0; n < 40; ++n) MoveCursor(v, key::Right);
  EXPECT_EQ(v.CursorColumn, 31);
  EXPECT_EQ(v.GridLeft, 24);
  for (int n = 0; n < 40; ++n) MoveCursor(v, key::Down);
  EXPECT_EQ(v.CursorRow, 31);
  EXPECT_EQ(v.GridTop, 22);
  // Nine steps up from row 31 reach row 22, the top of the view, without scrolling; the tenth
  // brings in row 21.
  for (int n = 1; n <= 9; ++n) MoveCursor(v, key::Up);
  EXPECT_EQ(v.CursorRow, 22);
  EXPECT_EQ(v.GridTop, 22);
  MoveCursor(v, key::Up);
  EXPECT_EQ(v.GridTop, 21);
}

}  // namespace
}  // namespace nv::orbedit
