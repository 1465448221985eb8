// Orb.dat: missing, short, full and switched off; the shipped table.
#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "chart_fixture.h"
#include "platform/files/cp866.h"
#include "shell/program.h"

using nv::engine::Ascendant, nv::engine::House2, nv::engine::House3, nv::engine::Mars,
      nv::engine::Mercury, nv::engine::Moon, nv::engine::Pluto, nv::engine::Sun,
      nv::engine::Uranus, nv::engine::Venus, nv::engine::kObjectCount;

using nv::chart::AspectKindOf, nv::chart::FillOrbTable, nv::chart::LoadOrbTable,
      nv::chart::OrbFileMessage, nv::chart::OrbTable, nv::chart::PairOrb,
      nv::chart::SetOrbTableFromBytes, nv::chart::kAspectKinds, nv::chart::kOrbColumns,
      nv::chart::kOrbFileSize;

namespace nv {
namespace {

// Checks how the orb table is filled, with one byte of tenths of a degree for each object pair and
// aspect column, so that 30 stands for 3°. The file tests prepare Orb.dat in a temporary
// directory, or leave it out, load program_.orbs under the settings' switch and table directory,
// and then look at the cells. AllCellsAre reads the current program's table, so it speaks of the
// loaded one only while program_ is current. The last test stands apart: it decodes the shipped
// bytes into its own table and compares cells with each other.
class OrbFileTest : public test::TempDirFixture {
 protected:
  static void WriteOrbFile(const std::filesystem::path& p, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(p, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  static bool AllCellsAre(std::uint8_t v) {
    for (auto b : nv::shell::CurrentProgram().orbs.bytes)
      if (b != v) return false;
    return true;
  }
};

TEST_F(OrbFileTest, MissingFileGivesTheMessageAndThreeDegreesEverywhere) {
  // Filled with 99 first, so that the 30s found afterwards must have been written by the failed
  // load.
  FillOrbTable(program_.orbs, 99);
  EXPECT_FALSE(LoadOrbTable(program_.orbs, program_.settings.OrbFileSwitch, program_.settings.TableDir));
  EXPECT_TRUE(AllCellsAre(30));
  EXPECT_EQ(OrbFileMessage(), std::string("Ошибка в файле Orb.dat орбисы устанавливаются в 3 гр"_cp));
  for (int k = 1; k <= kAspectKinds; ++k)
    EXPECT_DOUBLE_EQ(PairOrb(program_.orbs, k, Sun, Moon), 3.0 * AspectKindOf(k).OrbFactor) << k;
}

TEST_F(OrbFileTest, CellsFollowTheFileOrder) {
  std::vector<std::uint8_t> bytes(kOrbFileSize);
  // 251 is prime and shares no factor with the strides 7 and 217, so neighbours along each index
  // differ and a wrong stride shows. Cell [1, 2, 3] is byte 217 + 14 + 2 = 233; the last cell,
  // [30, 30, 7], is byte 6726 and holds 6726 % 251 = 200.
  for (std::size_t n = 0; n < bytes.size(); ++n) bytes[n] = static_cast<std::uint8_t>(n % 251);
  WriteOrbFile(dir_ / "Orb.dat", bytes);
  ASSERT_TRUE(LoadOrbTable(program_.orbs, program_.settings.OrbFileSwitch, program_.settings.TableDir));
  // byte 217·i + 7·j + (k − 1) is cell [i, j, k]
  struct Cell {
    int i, j, k;
  };
  for (Cell c : {Cell{0, 0, 1}, Cell{0, 0, 7}, Cell{0, 1, 1}, Cell{1, 0, 1}, Cell{1, 2, 3}, Cell{30, 30, 7}, Cell{17, 4, 5}}) {
    std::size_t n = static_cast<std::size_t>(217 * c.i + 7 * c.j + c.k - 1);
    EXPECT_EQ(program_.orbs(c.i, c.j, c.k), n % 251) << c.i << "," << c.j << "," << c.k;
  }
}

TEST_F(OrbFileTest, ShortFileLeavesTheRestAtThreeDegrees) {
  WriteOrbFile(dir_ / "Orb.dat", std::vector<std::uint8_t>(10, 5));
  ASSERT_TRUE(LoadOrbTable(program_.orbs, program_.settings.OrbFileSwitch, program_.settings.TableDir));
  // Bytes 9 and 10 are the two sides of the cut: the last one read from the file and the first one
  // left at its default.
  EXPECT_EQ(program_.orbs.bytes[9], 5);
  EXPECT_EQ(program_.orbs.bytes[10], 30);
  EXPECT_EQ(program_.orbs.bytes[kOrbFileSize - 1], 30);
}

TEST_F(OrbFileTest, LongFileReadsOnlyTheTable) {
  std::vector<std::uint8_t> bytes(kOrbFileSize + 100, 7);
  WriteOrbFile(dir_ / "Orb.dat", bytes);
  ASSERT_TRUE(LoadOrbTable(program_.orbs, program_.settings.OrbFileSwitch, program_.settings.TableDir));
  EXPECT_TRUE(AllCellsAre(7));
}

TEST_F(OrbFileTest, EmptyFileIsNotAnError) {
  // An empty file loads with success, unlike a missing one, though both leave every cell at 30.
  WriteOrbFile(dir_ / "Orb.dat", {});
  EXPECT_TRUE(LoadOrbTable(program_.orbs, program_.settings.OrbFileSwitch, program_.settings.TableDir));
  EXPECT_TRUE(AllCellsAre(30));
}

TEST_F(OrbFileTest, SwitchOffKeepsTheDefaultsWithoutMessage) {
  // A complete file of 7s is there to be found, so cells of 30 show that it was not read.
  WriteOrbFile(dir_ / "Orb.dat", std::vector<std::uint8_t>(kOrbFileSize, 7));
  program_.settings.OrbFileSwitch = false;
  EXPECT_TRUE(LoadOrbTable(program_.orbs, program_.settings.OrbFileSwitch, program_.settings.TableDir));
  EXPECT_TRUE(AllCellsAre(30));
}

TEST_F(OrbFileTest, FoundInTheTableDirectory) {
  std::filesystem::create_directories(dir_ / "tables");
  WriteOrbFile(dir_ / "tables" / "ORB.DAT", std::vector<std::uint8_t>(kOrbFileSize, 12));
  // The directory ends in a DOS backslash and the file name is in capitals, so the loader must
  // cope with both to find the 12s.
  program_.settings.TableDir = "tables\\";
  ASSERT_TRUE(LoadOrbTable(program_.orbs, program_.settings.OrbFileSwitch, program_.settings.TableDir));
  EXPECT_TRUE(AllCellsAre(12));
}

// The table shipped in data/: complete, symmetric, and ordered as an astrologer expects.
TEST(ShippedOrbTable, IsSensible) {
  std::ifstream in(std::string(NV_SOURCE_DIR) + "/data/Orb.dat", std::ios::binary);
  ASSERT_TRUE(in);
  // The extra parentheses round the first iterator keep this from being parsed as a function
  // declaration.
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_EQ(bytes.size(), kOrbFileSize);
  OrbTable t;
  SetOrbTableFromBytes(t, bytes);
  for (int i = 0; i < kObjectCount; ++i)
    for (int j = 0; j < kObjectCount; ++j)
      for (int k = 1; k <= kOrbColumns; ++k) {
        // An orb belongs to the pair, so the order of the two objects must not matter; ASSERT
        // stops at the first bad cell instead of reporting thousands.
        ASSERT_EQ(t(i, j, k), t(j, i, k)) << i << "," << j << "," << k;
        ASSERT_GT(t(i, j, k), 0) << i << "," << j << "," << k;
      }
  // The lights get the widest orbs; major aspects wider than minor ones; cusps narrow.
  EXPECT_GT(t(Sun, Moon, 1), t(Mercury, Venus, 1));
  EXPECT_GT(t(Mercury, Venus, 1), t(Uranus, Pluto, 1));
  EXPECT_GT(t(Sun, Mars, 1), t(Sun, Mars, 2));
  EXPECT_GT(t(Sun, Mars, 3), t(Sun, Mars, 6));
  EXPECT_GT(t(Mars, Ascendant, 1), t(Mars, House2, 1));
  EXPECT_GE(t(Sun, Moon, 1), 80);   // at least 8° for a conjunction of the lights
  EXPECT_LE(t(House2, House3, 1), 30);
}

}  // namespace
}  // namespace nv
