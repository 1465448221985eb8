// The database file picked with Ctrl-F7 is added to only as the file picked: a link put under
// its name later is refused, and a link picked stands for the file it pointed to then.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/console.h"
#include "platform/keys.h"
#include "settings/settings.h"
#include "shell/database/database_commands.h"
#include "shell/program.h"
#include "tests/shell/shell_fixture.h"
#include "tests/support/file_bytes.h"
#include "tests/support/keys_with_actions.h"

namespace nv::test {
namespace {

namespace fs = std::filesystem;

class PickedDatabase : public EmptyDataDirTest {
 protected:
  PickedDatabase() : EmptyDataDirTest("nv_picked_database") {}
  // Ctrl-F7: the entry `right` steps from ".." in the picker (directories first, then the
  // files), used in the work.
  void PickEntry(int right) {
    std::vector<KeysWithActions::Step> steps(static_cast<std::size_t>(right), {key::Right, nullptr});
    steps.push_back({key::Enter, nullptr});
    steps.push_back({key::Enter, nullptr});
    plat::InstallBackend(std::make_unique<KeysWithActions>(steps));
    shell::ChooseDatabaseFile(program_);
    plat::ResetConsole();
  }
};

TEST_F(PickedDatabase, ALinkPutUnderThePickedNameLaterIsNotFollowed) {
  const fs::path outside = dir_.string() + "_outside";
  fs::create_directories(outside);
  std::ofstream(outside / "victim", std::ios::binary) << "precious";
  std::ofstream("A.DDD", std::ios::binary) << "A 1.1.2000.12:0000\r\n";
  PickEntry(1);
  EXPECT_EQ(program_.settings.DatabaseFile, "A.DDD");
  fs::remove("A.DDD");
  fs::create_symlink(outside / "victim", "A.DDD");
  plat::PushKeys({key::Esc});  // the message
  shell::AddSlotToDatabase(program_);
  plat::ResetConsole();
  EXPECT_EQ(FileBytes(outside / "victim"), "precious");
  EXPECT_TRUE(fs::is_symlink("A.DDD"));
  fs::remove_all(outside);
}

TEST_F(PickedDatabase, APickedLinkStandsForTheFileItPointedTo) {
  fs::create_directories("real");
  std::ofstream("real/B.DDD", std::ios::binary) << "B 1.1.2000.12:0000\r\n";
  fs::create_symlink("real/B.DDD", "B.DDD");
  PickEntry(2);  // "../", "real/", "B.DDD"
  EXPECT_EQ(fs::path(program_.settings.DatabaseFile), fs::path("real/B.DDD"));
  plat::PushKeys({key::Esc});  // the confirmation
  shell::AddSlotToDatabase(program_);
  plat::ResetConsole();
  EXPECT_EQ(FileBytes("real/B.DDD").substr(0, 20), "B 1.1.2000.12:0000\r\n");
  EXPECT_GT(FileBytes("real/B.DDD").size(), 20u);
}

}  // namespace
}  // namespace nv::test
