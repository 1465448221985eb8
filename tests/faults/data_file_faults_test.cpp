// Data files far longer than their formats hold (a sparse file of 1 GiB stands for a damaged
// or wrong file): only what the format can hold is read, and the user is told that the rest
// was not.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "batch/batch_command.h"
#include "chart/arabic_parts.h"
#include "engine/chart_slot.h"
#include "engine/ephemeris_tables.h"
#include "graphics/glyph_files.h"
#include "graphics/user_notice.h"
#include "graphics/wheel_geometry.h"
#include "platform/files/cp866.h"
#include "platform/files/file_head.h"
#include "settings/settings.h"
#include "shell/program.h"
#include "tests/shell/shell_fixture.h"

using nv::engine::ChartSlot, nv::engine::LoadChironTable, nv::engine::ResetEphemerisTables,
      nv::engine::TheEphemerisTables, nv::engine::kOn;

using nv::gfx::LoadGlyphs, nv::gfx::ObjectGlyph, nv::gfx::SetNoticeHandler,
      nv::gfx::TryInitGraphics, nv::gfx::kGlyphSize;

using nv::chart::LoadParsFile, nv::chart::ReleaseParsEntries, nv::chart::kArabicPartEntries,
      nv::chart::kPartsFileLimit, nv::chart::kPartsLineLength;

namespace nv::test {
namespace {

namespace fs = std::filesystem;

constexpr std::uintmax_t kGiB = 1ull << 30;

// A file of `size` bytes that starts with `head` (the rest a hole that takes no room).
void WriteSparse(const fs::path& p, const std::string& head, std::uintmax_t size) {
  std::ofstream(p, std::ios::binary) << head;
  fs::resize_file(p, size);
}

std::vector<std::string>& Notices() {
  static std::vector<std::string> notices;
  return notices;
}
void KeepNotice(std::string_view, const std::vector<std::string>& lines) {
  for (const auto& l : lines) Notices().push_back(cp866::TextToUtf8(l));
}

class DataFileFaults : public EmptyDataDirTest {
 protected:
  DataFileFaults() : EmptyDataDirTest("nv_data_file_faults") {}
  void SetUp() override {
    EmptyDataDirTest::SetUp();
    Notices().clear();
    SetNoticeHandler(KeepNotice);
    ResetEphemerisTables();
  }
  void TearDown() override {
    SetNoticeHandler(nullptr);
    ResetEphemerisTables();
    EmptyDataDirTest::TearDown();
  }
};

TEST(FileHead, ReadsAtMostTheLimitAndTellsWhetherThereWasMore) {
  const fs::path p = fs::temp_directory_path() / ("nv_file_head_" + std::to_string(::getpid()));
  struct Case {
    std::string bytes;
    std::size_t limit;
    std::string head;
    bool cut;
  } cases[] = {{"", 4, "", false}, {"abc", 4, "abc", false}, {"abcd", 4, "abcd", false}, {"abcde", 4, "abcd", true},
               {"abc", std::size_t{1} << 30, "abc", false},  // the buffer follows the file, not the limit
               {std::string(100000, 'x'), 150000, std::string(100000, 'x'), false},
               {std::string(200000, 'y'), 150000, std::string(150000, 'y'), true}};
  for (const Case& c : cases) {
    std::ofstream(p, std::ios::binary) << c.bytes;
    const plat::FileHead h = plat::ReadFileHead(p, c.limit);
    EXPECT_TRUE(h.read);
    EXPECT_EQ(h.bytes, c.head) << c.bytes;
    EXPECT_EQ(h.cut, c.cut) << c.bytes;
    EXPECT_EQ(h.size, c.bytes.size());
  }
  fs::remove(p);
  EXPECT_FALSE(plat::ReadFileHead(p, 4).read);
  // A file whose length the system gives as 0 is read on to its end all the same.
  const plat::FileHead proc = plat::ReadFileHead("/proc/self/status", 1 << 20);
  ASSERT_TRUE(proc.read);
  EXPECT_GT(proc.bytes.size(), 100u);
  EXPECT_EQ(proc.bytes.back(), '\n');
  EXPECT_FALSE(proc.cut);
}

// A generous limit costs nothing: the buffer holds what the file holds, whether the file says
// its length (a regular file) or not (a /proc file says 0 and has more).
TEST(FileHead, TheBufferIsSizedToTheFileNotToTheLimit) {
  const fs::path p = fs::temp_directory_path() / ("nv_file_head_sized_" + std::to_string(::getpid()));
  constexpr std::size_t kLimit = std::size_t{64} << 20;
  struct Case {
    std::size_t length;
    std::size_t limit;
  } cases[] = {{0, kLimit}, {23, kLimit}, {200000, kLimit}, {200000, 100000}};
  for (const Case& c : cases) {
    std::string bytes(c.length, 'x');
    for (std::size_t i = 0; i < bytes.size(); i += 97) bytes[i] = '\n';
    std::ofstream(p, std::ios::binary) << bytes;
    const plat::FileHead h = plat::ReadFileHead(p, c.limit);
    ASSERT_TRUE(h.read);
    EXPECT_EQ(h.bytes, bytes.substr(0, c.limit)) << c.length;
    EXPECT_EQ(h.cut, c.length > c.limit) << c.length;
    EXPECT_LE(h.bytes.capacity(), std::max<std::size_t>(std::min(c.length, c.limit) + 1, 32)) << c.length;
  }
  fs::remove(p);
  const plat::FileHead proc = plat::ReadFileHead("/proc/self/status", kLimit);
  ASSERT_TRUE(proc.read);
  EXPECT_NE(proc.bytes.find("VmPeak"), std::string::npos);
  EXPECT_FALSE(proc.cut);
  EXPECT_LT(proc.bytes.capacity(), std::size_t{1} << 20);
  const plat::FileHead procCut = plat::ReadFileHead("/proc/self/status", 10);
  EXPECT_EQ(procCut.bytes.size(), 10u);
  EXPECT_TRUE(procCut.cut);
}

TEST_F(DataFileFaults, AGlyphFileIsReadOnlyForItsRecords) {
  ASSERT_TRUE(TryInitGraphics(program_.settings.VgaScreen));
  std::string sun(32, '\0');
  sun[0] = sun[1] = '\xFF';  // object 0: a bar in the leftmost column
  WriteSparse("P.img", sun, kGiB);
  const std::vector<std::string> notices = LoadGlyphs(program_.settings.TableDir);
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(cp866::TextToUtf8(notices[0]), "Файл P.img: 1073741824 байт,\r\nпрочитаны первые 992, остальные не читаются");
  int lit = 0;
  for (int y = 0; y < kGlyphSize; ++y) lit += ObjectGlyph(0).pixels[static_cast<std::size_t>(y * kGlyphSize)] != 0;
  EXPECT_EQ(lit, kGlyphSize);
}

TEST_F(DataFileFaults, ChironDatIsReadUpToTheYear9999) {
  std::string words = {'\x08', '\x07'};  // the first year: 1800
  WriteSparse("chiron.dat", words, kGiB);
  std::vector<std::string> told;
  TheEphemerisTables().tableCutNotice = [&told](std::string_view text) { told.push_back(cp866::TextToUtf8(text)); };
  ASSERT_TRUE(LoadChironTable("chiron.dat", ""));
  const std::size_t wanted = 1 + 12 * (9999 - 1800 + 1);
  EXPECT_EQ(TheEphemerisTables().chironWords.size(), wanted);
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(told[0], "Файл chiron.dat: 1073741824 байт,\r\nпрочитаны первые " + std::to_string(2 * wanted) +
                         ", остальные не читаются");
  // A table that ends within its years is read whole and nothing is said.
  ResetEphemerisTables();
  told.clear();
  TheEphemerisTables().tableCutNotice = [&told](std::string_view text) { told.push_back(std::string(text)); };
  WriteSparse("chiron.dat", words, 2 * wanted);
  ASSERT_TRUE(LoadChironTable("chiron.dat", ""));
  EXPECT_EQ(TheEphemerisTables().chironWords.size(), wanted);
  EXPECT_TRUE(told.empty());
}

TEST_F(DataFileFaults, TheBatchSaysOnTheErrorStreamThatChironDatWasCut) {
  WriteSparse("chiron.dat", {'\x08', '\x07'}, kGiB);
  std::ostringstream out, err;
  EXPECT_EQ(shell::RunBatch({"--chart", "X 1.1.2000.12:0000"}, out, err), 0);
  EXPECT_NE(err.str().find("nuvestra: Файл chiron.dat: 1073741824 байт, прочитаны первые"), std::string::npos)
      << err.str();
  EXPECT_FALSE(TheEphemerisTables().tableCutNotice);  // gone with the command
}

TEST_F(DataFileFaults, APartsFileIsReadUpToItsLimit) {
  ChartSlot& radix = program_.slots[1];
  radix.ObjectOn[0] = radix.ObjectOn[1] = kOn;
  radix.Position[0] = 10, radix.Position[1] = 50;
  WriteSparse("Pars.prs", "Fortune Sel-Sol\r\n", kGiB);
  EXPECT_EQ(LoadParsFile(program_.parts, "Pars.prs", program_.settings.TableDir, program_.slots[1], program_.settings.NextHouseDegrees), 1);
  ASSERT_EQ(Notices().size(), 1u);
  EXPECT_EQ(Notices()[0], "Файл Pars.prs: 1073741824 байт,\r\nпрочитаны первые 65536, остальные не читаются");
  // The limit holds all 251 parts on lines of the longest length.
  EXPECT_GE(kPartsFileLimit, static_cast<std::size_t>(kArabicPartEntries) * (kPartsLineLength + 2));
  ReleaseParsEntries(program_.parts);
}

}  // namespace
}  // namespace nv::test
