// Two programs on one file: orbedit's F2 and nuvestra's F8 notice that another program saved
// the file since this one read it, say so and ask; keeping the other's version writes nothing,
// overwriting writes this one's. The other program is a second process saving the same way.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "orbedit/orb_file.h"
#include "orbedit/orb_grid.h"
#include "platform/console.h"
#include "platform/files/cp866.h"
#include "platform/files/file_stamp.h"
#include "platform/keys.h"
#include "platform/text_screen.h"
#include "settings/settings.h"
#include "shell/config_file.h"
#include "shell/program.h"
#include "shell/settings_file.h"
#include "tests/shell/shell_fixture.h"
#include "tests/support/child_process.h"
#include "tests/support/file_bytes.h"
#include "tests/support/keys_with_actions.h"

namespace nv::test {
namespace {

namespace fs = std::filesystem;

// Reads the cells row by row, numbered from 1, and converts the CP866 characters to UTF-8 at the
// end, so the tests can search for Russian text written in this source. Each row ends in a line
// break, so a phrase is found only if it stands whole on one row.
std::string ScreenText() {
  std::string text;
  for (int r = 1; r <= plat::kRows; ++r) {
    for (int c = 1; c <= plat::kCols; ++c) text += static_cast<char>(plat::Screen().at(r, c).ch);
    text += '\n';
  }
  return cp866::TextToUtf8(text);
}

// How the user answers the question: the keys, and whether this version is written then.
struct Answer {
  const char* what;
  // Must hold at least one key: the tests hang the capture of the question on the first one.
  std::vector<std::uint16_t> keys;
  bool overwrites;
};

// The bar starts on the answer that keeps the other version, so a bare Enter writes nothing and
// overwriting takes a deliberate Up first.
const std::vector<Answer>& Answers() {
  static const std::vector<Answer> answers = {
      {"Enter where the bar starts (keep)", {key::Enter}, false},
      {"Esc (keep)", {key::Esc}, false},
      {"Up, Enter (overwrite)", {key::Up, key::Enter}, true},
  };
  return answers;
}

class LostUpdate : public EmptyDataDirTest {
 protected:
  LostUpdate() : EmptyDataDirTest("nv_lost_update") {}
};

// One value in every byte makes each version recognisable in the file: 0x14 is what was read, 0x19
// this editor's edits, 0x1E the other editor's save.
orbedit::OrbTable OrbsOf(std::uint8_t orb) {
  orbedit::OrbTable t;
  t.bytes.fill(orb);
  return t;
}

TEST_F(LostUpdate, OrbeditF2AsksBeforeItWritesOverAnotherEditorsSave) {
  for (const Answer& a : Answers()) {
    // Each answer needs this fresh start, because the round before left either 0x19 or 0x1E in the
    // file.
    ASSERT_TRUE(orbedit::WriteOrbFile(orbedit::kOrbFileName, OrbsOf(0x14)).ok);
    // Must be taken before the other editor saves: RunGrid gets this stamp to tell that the file
    // has changed since.
    plat::FileStamp read = plat::StampFile(orbedit::kOrbFileName);  // this editor read it
    orbedit::OrbTable mine = OrbsOf(0x19);
    // The other editor saves its edits (the same length, the same second).
    const auto otherSaves = [] { InChild([] { return orbedit::WriteOrbFile(orbedit::kOrbFileName, OrbsOf(0x1E)).ok ? 0 : 1; }); };
    std::string asked;
    // A step's action runs before its key is handed over, so the other save lands after the stamp
    // was taken and before F2 is acted on.
    std::vector<KeysWithActions::Step> steps = {{key::F2, otherSaves}};
    // The screen is captured at the first answer key, while the question is still up; with Up,
    // Enter the second key has no action.
    for (std::size_t i = 0; i < a.keys.size(); ++i)
      steps.push_back({a.keys[i], i == 0 ? std::function<void()>([&asked] { asked = ScreenText(); }) : nullptr});
    std::string after;
    // Reached only when the other version is kept: the grid then stays open, shows its message and
    // needs F3 to quit. After an overwrite F2 has already ended the grid, and this step is left
    // unread.
    steps.push_back({key::F3, [&after] { after = ScreenText(); }});
    plat::InstallBackend(std::make_unique<KeysWithActions>(steps));
    const orbedit::GridResult r = orbedit::RunGrid(mine, 1, {}, read);
    plat::ResetConsole();
    EXPECT_NE(asked.find("Файл Orb.dat изменен другой программой"), std::string::npos) << a.what << "\n" << asked;
    EXPECT_NE(asked.find("ОСТАВИТЬ ВЕРСИЮ ДРУГОЙ ПРОГРАММЫ"), std::string::npos) << a.what;
    const auto expected = a.overwrites ? mine : OrbsOf(0x1E);
    EXPECT_EQ(FileBytes(orbedit::kOrbFileName), std::string(expected.bytes.begin(), expected.bytes.end())) << a.what;
    EXPECT_EQ(r.exit, a.overwrites ? orbedit::GridExit::Saved : orbedit::GridExit::Quit) << a.what;
    if (!a.overwrites) {
      EXPECT_NE(after.find("Orb.dat не записан: оставлена версия другой программы"), std::string::npos) << after;
    }
  }
}

TEST_F(LostUpdate, OrbeditF2WritesWithoutAQuestionWhenNobodyElseSaved) {
  ASSERT_TRUE(orbedit::WriteOrbFile(orbedit::kOrbFileName, OrbsOf(0x14)).ok);
  plat::FileStamp read = plat::StampFile(orbedit::kOrbFileName);
  orbedit::OrbTable mine = OrbsOf(0x19);
  // Twice: the stamp of its own first save is what the second one compares with.
  for (int save = 0; save < 2; ++save) {
    // A different byte for each save, 0x20 and then 0x21, so the second comparison cannot pass on
    // what the first save left.
    mine.bytes[0] = static_cast<std::uint8_t>(0x20 + save);
    // F2 is the whole script, with no key to answer a question.
    plat::InstallBackend(std::make_unique<KeysWithActions>(std::vector<KeysWithActions::Step>{{key::F2, nullptr}}));
    EXPECT_EQ(orbedit::RunGrid(mine, 1, {}, read).exit, orbedit::GridExit::Saved) << save;
    plat::ResetConsole();
    EXPECT_EQ(FileBytes(orbedit::kOrbFileName), std::string(mine.bytes.begin(), mine.bytes.end())) << save;
  }
}

TEST_F(LostUpdate, F8AsksBeforeItWritesOverAnotherProgramsF8) {
  for (const Answer& a : Answers()) {
    // Without the files of the previous round, the first save below has nothing to ask about.
    for (const char* name : {"Nuvestra.cfg", "Nuvestra.ini"}) fs::remove(name);
    program_.settings.ZoneHours = 1;
    shell::SaveConfiguration(program_);
    // Reading both files back after the save gives this program the versions that its later F8
    // compares with.
    shell::ReadConfigurationFile(program_);  // this program's start
    shell::LoadSettingsFile(program_.settings, program_.configuration);
    // The other program changes its zone and presses F8.
    InChild([] {
      // Changed in the child process only; this program still holds zone 1 until it sets 2 below.
      nv::shell::CurrentProgram().settings.ZoneHours = 5;
      nv::shell::CurrentProgram().settings.SearchCycles = 7;
      shell::SaveConfiguration(shell::CurrentProgram());
      return 0;
    });
    const std::string theirs = FileBytes("Nuvestra.cfg"), theirSettings = FileBytes("Nuvestra.ini");
    program_.settings.ZoneHours = 2;
    std::string asked;
    std::vector<KeysWithActions::Step> steps;
    // No F8 key here: SaveConfiguration is called directly, so the script begins with the answer.
    for (std::size_t i = 0; i < a.keys.size(); ++i)
      steps.push_back({a.keys[i], i == 0 ? std::function<void()>([&asked] { asked = ScreenText(); }) : nullptr});
    plat::InstallBackend(std::make_unique<KeysWithActions>(steps));
    shell::SaveConfiguration(program_);
    plat::ResetConsole();
    EXPECT_NE(asked.find("Файлы Nuvestra.cfg и Nuvestra.ini изменены другой программой"), std::string::npos) << a.what << "\n" << asked;
    shell::ConfigRecord mine;
    shell::EncodeConfiguration(program_, mine);
    // Zone 2 here against 5 in the other program's file shows whose version was written.
    EXPECT_EQ(FileBytes("Nuvestra.cfg"), a.overwrites ? std::string(mine.begin(), mine.end()) : theirs) << a.what;
    if (!a.overwrites) {
      EXPECT_EQ(FileBytes("Nuvestra.ini"), theirSettings) << a.what;
    }
  }
}

TEST_F(LostUpdate, F8NamesTheSettingsFileWhenOnlyItChanged) {
  program_.settings.ZoneHours = 1;
  shell::SaveConfiguration(program_);
  shell::ReadConfigurationFile(program_);
  shell::LoadSettingsFile(program_.settings, program_.configuration);
  // Only this file is touched after the reading, so the question must name it alone, in the
  // singular.
  std::ofstream("Nuvestra.ini", std::ios::binary) << "# another program's settings\n";
  std::string asked;
  plat::InstallBackend(std::make_unique<KeysWithActions>(
      std::vector<KeysWithActions::Step>{{key::Esc, [&asked] { asked = ScreenText(); }}}));
  shell::SaveConfiguration(program_);
  plat::ResetConsole();
  EXPECT_NE(asked.find("Файл Nuvestra.ini изменен другой программой"), std::string::npos) << asked;
  EXPECT_EQ(FileBytes("Nuvestra.ini"), "# another program's settings\n");
}

}  // namespace
}  // namespace nv::test
