// The start-up orb table command: its message when Orb.dat is missing, none when it is there.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <stdlib.h>
#include <unistd.h>

#include "chart/orb_table.h"
#include "platform/keys.h"
#include "screen_recorder.h"
#include "shell/start_up_commands.h"
#include "shell_fixture.h"

namespace nv::shell {
namespace {

// Runs in an empty directory that is also the shipped data directory.
class OrbStartupTest : public test::EmptyDataDirTest {
 protected:
  OrbStartupTest() : EmptyDataDirTest("nv_orb_startup") {}
};

TEST_F(OrbStartupTest, MissingFileShowsTheMessageAndWaitsForAKey) {
  FillOrbTable(TheOrbTable(), 90);
  auto& rec = test::InstallRecorder({key::Esc});
  LoadOrbTable();
  ASSERT_EQ(rec.screens.size(), 1u);
  bool shown = false;
  for (int row = 1; row <= plat::kRows; ++row)
    if (test::RowText(rec.screens[0], row).find("Ошибка в файле Orb.dat орбисы устанавливаются в 3 гр") != std::string::npos)
      shown = true;
  EXPECT_TRUE(shown);
  EXPECT_EQ(TheOrbTable()(Sun, Moon, 1), 30);
}

TEST_F(OrbStartupTest, FileThereMeansNoMessage) {
  std::ofstream(dir_ / "Orb.dat", std::ios::binary) << std::string(kOrbFileSize, '\x50');
  auto& rec = test::InstallRecorder({});
  LoadOrbTable();
  EXPECT_TRUE(rec.screens.empty());
  EXPECT_EQ(TheOrbTable()(Sun, Moon, 1), 80);
}

}  // namespace
}  // namespace nv::shell
