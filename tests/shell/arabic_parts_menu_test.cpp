// The Arabic-parts menu of F4: the current parts file is loaded on entry, the file picked with
// item 3 becomes the parts file and is loaded at once, and the parts are released on leaving.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <stdlib.h>
#include <unistd.h>

#include "chart/arabic_parts.h"
#include "engine/chart_slot.h"
#include "settings/settings.h"
#include "platform/keys.h"
#include "screen_recorder.h"
#include "shell/analysis_menu.h"
#include "shell/program.h"
#include "shell_fixture.h"

using nv::engine::ChartSlot, nv::engine::kObjectCount, nv::engine::kOn;

using nv::chart::LoadedPart, nv::chart::LoadedParts;

namespace nv::shell {
namespace {

// Notes the names of the loaded parts each time a key is read.
class PartsRecorder : public test::ScreenRecorder {
 public:
  using ScreenRecorder::ScreenRecorder;
  std::vector<std::vector<std::string>> partsAtKey;
  std::optional<std::uint16_t> PollKey() override {
    std::vector<std::string> names;
    for (const LoadedPart& p : LoadedParts(nv::shell::CurrentProgram().parts)) names.push_back(p.Name);
    partsAtKey.push_back(names);
    return ScreenRecorder::PollKey();
  }
};

class ParsMenuTest : public test::EmptyDataDirTest {
 protected:
  ParsMenuTest() : EmptyDataDirTest("nv_pars_menu") {}
  void SetUp() override {
    EmptyDataDirTest::SetUp();
    ChartSlot& radix = program_.slots[1];
    radix.ObjectOn.fill(kOn);
    for (int o = 0; o < kObjectCount; ++o) radix.Position[o] = 10.0 * o;
  }
};

TEST_F(ParsMenuTest, LoadsTheCurrentFileThenThePickedOne) {
  std::ofstream(dir_ / "Pars.prs") << "First Sol+Sel\r\nSecond Sel\r\n";
  std::ofstream(dir_ / "Zodiac.prs") << "Mine Sol+Sol\r\n";
  // Menu: Down to item 3 (past the bar), Enter; picker: End to the last entry, Enter; menu: Esc.
  auto backend = std::make_unique<PartsRecorder>(
      std::vector<std::uint16_t>{key::Down, key::Enter, key::End, key::Enter, key::Esc});
  PartsRecorder& rec = *backend;
  plat::InstallBackend(std::move(backend));
  RunAnalysisItem(program_, 8);

  ASSERT_GE(rec.partsAtKey.size(), 5u);
  EXPECT_EQ(rec.partsAtKey.front(), (std::vector<std::string>{"First", "Second"}));
  EXPECT_EQ(rec.partsAtKey.back(), (std::vector<std::string>{"Mine"}));
  EXPECT_EQ(program_.settings.ParsFile, "Zodiac.prs");
  EXPECT_TRUE(LoadedParts(program_.parts).empty());  // released on leaving the menu
}

}  // namespace
}  // namespace nv::shell
