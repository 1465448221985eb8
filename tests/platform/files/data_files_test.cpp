// Finding files in a directory by a name matched without regard to letter case, one name or
// several at once.
#include "platform/files/data_files.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace nv::plat {
namespace {

namespace fs = std::filesystem;

class DataFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("nv_data_files_" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "pl.DAT");  // a directory is never the file asked for
    for (const char* name : {"Nuvestra.ini", "NUVESTRA.CFG", "Orb.dat", "ORB.DAT", "Пары.prs"})
      std::ofstream(dir_ / name) << name;
    fs::create_symlink("Orb.dat", dir_ / "orbs.LNK");  // a link counts by what it points to
    fs::create_symlink("gone.dat", dir_ / "Dangling.dat");
  }
  void TearDown() override { fs::remove_all(dir_); }
  // The file found for `name`, by its contents (each file holds its own name); "" for none.
  static std::string Found(const std::optional<fs::path>& p) {
    if (!p) return "";
    std::ifstream in(*p);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  fs::path dir_;
};

TEST_F(DataFilesTest, EachNameIsFoundAsWrittenFirstThenWithoutRegardToCase) {
  struct Case {
    std::string_view name;
    std::string found;
  };
  const Case cases[] = {
      {"Nuvestra.ini", "Nuvestra.ini"},  // as written
      {"nuvestra.cfg", "NUVESTRA.CFG"},  // another case
      {"Orb.dat", "Orb.dat"},            // as written, before the entry in another case
      {"ORB.DAT", "ORB.DAT"},
      {"Pl.dat", ""},                    // only a directory of that name
      {"Pars.prs", ""},
      {"Пары.prs", "Пары.prs"},          // bytes past ASCII compare as they are
      {"ПАРЫ.prs", ""},
      {"degrees.psv", ""},
      {"ORBS.lnk", "Orb.dat"},
      {"orbs.LNK", "Orb.dat"},
      {"dangling.dat", ""},
  };
  std::vector<std::string_view> names;
  for (const Case& c : cases) names.push_back(c.name);
  const auto all = FindEachInDirectory(dir_, names);
  ASSERT_EQ(all.size(), std::size(cases));
  for (std::size_t k = 0; k < all.size(); ++k) {
    EXPECT_EQ(Found(all[k]), cases[k].found) << cases[k].name;
    EXPECT_EQ(Found(FindInDirectory(dir_, cases[k].name)), cases[k].found) << cases[k].name;
  }
  // Names that are all found as written, and a directory that is not there.
  const std::string_view written[] = {"Orb.dat", "NUVESTRA.CFG"};
  const auto exact = FindEachInDirectory(dir_, written);
  EXPECT_EQ(Found(exact[0]), "Orb.dat");
  EXPECT_EQ(Found(exact[1]), "NUVESTRA.CFG");
  const auto none = FindEachInDirectory(dir_ / "gone", written);
  EXPECT_FALSE(none[0] || none[1]);
}

}  // namespace
}  // namespace nv::plat
