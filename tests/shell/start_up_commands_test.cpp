// The start-up step and its orb table: which Orb.dat is read (the current directory, the table
// directory of the command line), its message when there is none, the settings files read in
// their order.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <stdlib.h>
#include <unistd.h>

#include "chart/orb_table.h"
#include "engine/chart_slot.h"
#include "platform/keys.h"
#include "screen_recorder.h"
#include "settings/settings.h"
#include "shell/program.h"
#include "shell/program_start.h"
#include "shell/start_up_commands.h"
#include "shell_fixture.h"

using nv::engine::EphemerisSource, nv::engine::Moon, nv::engine::Sun;

using nv::chart::FillOrbTable, nv::chart::kOrbFileSize;

namespace nv::shell {
namespace {

// Runs in an empty directory that is also the shipped data directory.
class OrbStartupTest : public test::EmptyDataDirTest {
 protected:
  // Starts the program state in a temporary directory with chosen files present or absent, then
  // checks the orb table, the reported problems and what the two callbacks saw. The command line
  // callback can still name the table directory because it runs before Orb.dat is looked for; the
  // second callback runs when the outcome of that search is known, before the configuration is
  // read.
  OrbStartupTest() : EmptyDataDirTest("nv_orb_startup") {}
  void WriteOrbFile(const std::filesystem::path& path, char tenths) {
    // One byte repeated over the full file size gives every orb the same value, so checking a
    // single pair tells which file was read.
    std::ofstream(path, std::ios::binary) << std::string(kOrbFileSize, tenths);
  }
};

TEST_F(OrbStartupTest, TheOrbTableComesFromTheFileTheStartUpFinds) {
  struct Case {
    const char* what;
    bool inCurrentDir, inTableDir, tableDirOnCommandLine, orbFileSwitch;
    bool unreadable;
    int sunMoonTenths;
  };
  // Values are tenths of a degree: the current directory's file holds 0x50, which is 80 or 8°, the
  // table directory's 0x46, which is 70 or 7°. Without a file the result is 30, or 3°. Switching
  // the file off also gives 30 but is not reported as a problem.
  const Case cases[] = {
      {"no file anywhere", false, false, false, true, true, 30},
      {"in the current directory", true, false, false, true, false, 80},
      {"in the table directory of the command line", false, true, true, true, false, 70},
      {"a table directory not given is not searched", false, true, false, true, true, 30},
      {"the current directory before the table directory", true, true, true, true, false, 80},
      {"the switch off reads nothing", true, false, false, false, false, 30},
  };
  for (const Case& c : cases) {
    std::filesystem::remove_all(dir_ / "tables");
    std::filesystem::remove(dir_ / "Orb.dat");
    std::filesystem::create_directories(dir_ / "tables");
    if (c.inCurrentDir) WriteOrbFile(dir_ / "Orb.dat", '\x50');
    if (c.inTableDir) WriteOrbFile(dir_ / "tables" / "Orb.dat", '\x46');
    // No case expects 90, so a table the start-up left untouched would fail. The settings are put
    // back too, because all cases share one program.
    FillOrbTable(program_.orbs, 90);
    program_.settings.OrbFileSwitch = c.orbFileSwitch;
    program_.settings.TableDir.clear();
    bool sawUnreadable = false;
    const StartUpProblems problems = StartProgramState(program_, {
        .commandLine = [&](Settings& s) {
          if (c.tableDirOnCommandLine) s.TableDir = (dir_ / "tables").string() + "/";
        },
        .beforeConfiguration = [&](const StartUpProblems& sofar) { sawUnreadable = sofar.orbFileUnreadable; },
    });
    EXPECT_EQ(problems.orbFileUnreadable, c.unreadable) << c.what;
    EXPECT_EQ(sawUnreadable, c.unreadable) << c.what;
    EXPECT_EQ(program_.orbs(Sun, Moon, 1), c.sunMoonTenths) << c.what;
  }
}

TEST_F(OrbStartupTest, TheMessageOfAMissingFileWaitsForAKey) {
  auto& rec = test::InstallRecorder({key::Esc});
  ShowOrbFileMessage();
  // One recorded screen for one key means the message was up when the key was asked for; the check
  // also guards the index below.
  ASSERT_EQ(rec.screens.size(), 1u);
  bool shown = false;
  for (int row = 1; row <= plat::kRows; ++row)
    if (test::RowText(rec.screens[0], row).find("Ошибка в файле Orb.dat орбисы устанавливаются в 3 гр") != std::string::npos)
      shown = true;
  EXPECT_TRUE(shown);
}

TEST_F(OrbStartupTest, NuvestraIniGoesBeforeTheCommandLineAndNuvestraCfgAfterTheOrbTable) {
  // The temporary stream closes at the end of the statement, so the text is on disk before the
  // start-up reads it.
  std::ofstream(dir_ / "Nuvestra.ini") << "ephemeris-source = precise\n";
  // Begins as Theory, so seeing Precise proves that the file was applied before the callback ran.
  EphemerisSource seenByCommandLine = EphemerisSource::Theory;
  const StartUpProblems problems = StartProgramState(program_, {
      .commandLine = [&](Settings& s) { seenByCommandLine = s.Ephemeris; },
      .beforeConfiguration = {},
  });
  EXPECT_EQ(seenByCommandLine, EphemerisSource::Precise);
  EXPECT_TRUE(problems.settingsFile.empty());
  EXPECT_FALSE(problems.configuration.damaged);
  // A missing Nuvestra.cfg was no problem above, but one of five bytes is reported as damaged. The
  // empty braces show that both callbacks may be left out.
  std::ofstream(dir_ / "Nuvestra.cfg", std::ios::binary) << "short";
  EXPECT_TRUE(StartProgramState(program_, {}).configuration.damaged);
}

}  // namespace
}  // namespace nv::shell
