// The object list, the aspect list, the step menus and the toggle bar, driven by keys.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/calendar.h"
#include "engine/chart_slot.h"
#include "platform/console.h"
#include "platform/files/cp866.h"
#include "platform/keys.h"
#include "platform/text_screen.h"
#include "platform/widgets/toggle_bar.h"
#include "settings/settings.h"
#include "shell/program.h"
#include "shell/aspect_set_list.h"
#include "shell/object_list.h"
#include "shell/object_presets.h"
#include "shell/program_state.h"
#include "shell/techniques/step_menus.h"

using nv::engine::Moon, nv::engine::OneDay, nv::engine::PlanetNode, nv::engine::Sun, nv::engine::kObjectCount;

using nv::plat::ToggleBar;

namespace nv::shell {
namespace {

using Row = std::array<std::uint8_t, kObjectCount>;

// Runs the selection lists, step menus and toggle bar on queued keys, then checks the values they
// changed and, in places, the characters and colours left on the screen. Keys go into the console
// queue before a list is called, because the call returns once a closing key is read. The fixture
// resets the program state around each test, but within a test the object row, settings and
// remembered menu position carry over from one run to the next, so the order of the runs matters.
std::string ScreenRow(int row, int col, int width) {
  std::string s;
  for (int c = col; c < col + width; ++c) s += static_cast<char>(plat::Screen().at(row, c).ch);
  return cp866::ToUtf8(s);
}

class SelectionListTest : public ::testing::Test {
 protected:
  Program program_;  // the test's own program, current while it runs
  // Declared after program_, so the program exists before it is made current and outlives that
  // scope on destruction.
  CurrentProgramScope current_{program_};
  void SetUp() override { ResetProgramState(); }
  void TearDown() override { ResetProgramState(); }
  // Runs the F2 list (multi-state, Insert on) or a plain list on objects with the keys.
  static void RunList(bool multiState, bool insertKey, Row& objects, std::initializer_list<std::uint16_t> keys) {
    // The keys must include the one that closes the list; when the queue runs dry the wait for
    // input throws NoMoreKeys.
    plat::PushKeys(keys);
    ObjectList(CurrentProgram(), {.multiState = multiState, .insertKey = insertKey, .title = "Учет об\"ектов"_cp}, objects);
  }
};

TEST_F(SelectionListTest, SpaceCyclesTheValuesOfEachMode) {
  struct Case {
    bool multiState;
    std::uint8_t start;
    int presses;
    std::uint8_t end;
  };
  // Multi-state mode steps 0, 1, 9, 17 and back to 0, while plain mode swaps 0 and 1. The row
  // starting at 9 in plain mode shows that a value left by the other mode goes to 1, not to 0.
  const Case cases[] = {
      {true, 0, 1, 1}, {true, 0, 2, 9}, {true, 0, 3, 17}, {true, 0, 4, 0},
      {false, 0, 1, 1}, {false, 1, 1, 0}, {false, 9, 1, 1}, {false, 0, 2, 0},
  };
  for (const auto& c : cases) {
    Row objects{};
    objects[Sun] = c.start;
    for (int i = 0; i < c.presses; ++i) plat::PushKey(key::Space);
    RunList(c.multiState, false, objects, {key::Esc});
    EXPECT_EQ(objects[Sun], c.end) << c.multiState << " " << int(c.start) << " " << c.presses;
  }
}

TEST_F(SelectionListTest, DeleteInsertAndTheNodePlanet) {
  Row objects = ObjectPresetRow(1);
  // The items stand in two columns with the Sun first, so one Right reaches the Moon.
  RunList(true, true, objects, {key::Right, key::Del, key::Enter, key::Esc});  // Луна off; Enter does not close
  EXPECT_EQ(objects[Moon], 0);
  RunList(false, true, objects, {key::Del, key::Esc});  // plain mode has no Delete
  EXPECT_EQ(objects[Sun], 1);
  // Up from the first row of the preset menu wraps to its last one.
  RunList(true, true, objects, {key::Ins, key::Up, key::Enter, key::Esc});  // "Очистка"
  EXPECT_EQ(objects, Row{});
  // The row is already empty, so the single Esc is the real check: an opened menu would have used
  // it up and left the list without a key.
  RunList(true, false, objects, {key::Ins, key::Esc});  // Insert not offered
  EXPECT_EQ(objects, Row{});
  // Row 1 comes up although the clearing row was chosen last, so this menu does not remember its
  // position.
  RunList(true, true, objects, {key::Ins, key::Enter, key::Esc});  // row 1
  EXPECT_EQ(objects, ObjectPresetRow(1));

  objects[PlanetNode] = 0;
  RunList(true, true, objects, {key::End, key::Space, key::Esc});  // no planet chosen yet
  EXPECT_EQ(objects[PlanetNode], 0);
  // The first planet row stores 2, and the same run can then switch the item on. Up from there
  // wraps to the last row, which stores 9; the item's name follows the choice both times.
  RunList(true, true, objects, {key::F2, key::Enter, key::End, key::Space, key::Esc});  // Меркурия
  EXPECT_EQ(program_.settings.NodePlanet, 2);
  EXPECT_EQ(cp866::ToUtf8(program_.objectNames[PlanetNode]), "Восх У  МЕРК.");
  EXPECT_EQ(objects[PlanetNode], 1);
  RunList(true, true, objects, {key::F2, key::Up, key::Enter, key::Esc});  // Плутона
  EXPECT_EQ(cp866::ToUtf8(program_.objectNames[PlanetNode]), "Восх У  ПЛУТО");
  EXPECT_EQ(program_.settings.NodePlanet, 9);
}

TEST_F(SelectionListTest, ItemsShowNamesLabelsAndMarkedColours) {
  Row objects = ObjectPresetRow(1);
  plat::PushKeys({key::Right});
  // With no Esc in the queue the exception leaves the list while it is still drawn, which lets the
  // checks below read the open window.
  EXPECT_THROW(ObjectList(program_, {.multiState = true, .insertKey = true, .title = "Учет об\"ектов"_cp}, objects), plat::NoMoreKeys);
  // Two cells of 25 columns each: the Sun from column 6, the Moon from column 31.
  EXPECT_EQ(ScreenRow(3, 6, 50), " Солнце       -учит.      Луна         -учит.     ");
  EXPECT_EQ(plat::Screen().at(3, 6).attr, 0x31);   // marked
  EXPECT_EQ(plat::Screen().at(3, 31).attr, 0x2F);  // marked under the bar
  EXPECT_EQ(ScreenRow(18, 6, 25), " Узлы ПЛАНЕТ  -нет       ");
  EXPECT_EQ(plat::Screen().at(18, 6).attr, 0x70);
  EXPECT_NE(ScreenRow(2, 5, 53).find("Учет об\"ектов"), std::string::npos);
  EXPECT_EQ(plat::Screen().at(2, 5).attr, 0x7E);
}

TEST_F(SelectionListTest, AScreenThatCannotBeSavedIsLogged) {
  auto dir = std::filesystem::path(NV_BINARY_DIR) / "selection_log_test";
  std::filesystem::create_directories(dir);
  auto before = std::filesystem::current_path();
  std::filesystem::current_path(dir);
  // Starts the log empty, so the first line read back comes from this run.
  std::ofstream("Mult.err").close();
  Row objects{};
  plat::SimulateSaveFailures(1);
  RunList(true, true, objects, {key::Space, key::Esc});
  std::ifstream in("Mult.err");
  std::string line;
  std::getline(in, line);
  std::filesystem::current_path(before);
  std::filesystem::remove_all(dir);
  // getline removes the line feed only, so the carriage return of the CR LF ending is still there.
  EXPECT_EQ(cp866::TextToUtf8(line), "Не хватает памяти для SaveWindow\r");
  EXPECT_EQ(objects[Sun], 1);  // and the list works on
}

TEST_F(SelectionListTest, AspectListTogglesKindsAndRemembersThePreset) {
  auto& set = program_.settings.AspectSet;
  // Bit k stands for aspect kind k and bit 0 is unused, so kinds 1 to 5 give 0b111110.
  const std::uint32_t majors = 0b111110;
  ASSERT_EQ(set, majors);
  plat::PushKeys({key::Space, key::Right, key::Right, key::Right, key::Right, key::Space, key::Esc});
  AspectSetList(program_);
  EXPECT_EQ(set, 0b011100u);  // kinds 1 and 5 taken out
  plat::PushKeys({key::Ins});
  for (int i = 0; i < 12; ++i) plat::PushKey(key::Down);  // "Все"
  plat::PushKeys({key::Enter, key::Esc});
  AspectSetList(program_);
  EXPECT_EQ(set, 0x3FFFFEu);  // kinds 1..21
  // Emptied first, so the full set can only come from applying the remembered preset again.
  set = 0;
  plat::PushKeys({key::Ins, key::Enter, key::Esc});  // opens on "Все" again
  AspectSetList(program_);
  EXPECT_EQ(set, 0x3FFFFEu);
  plat::PushKeys({key::Ins, key::Down, key::Enter, key::Esc});  // "Очистка"
  AspectSetList(program_);
  EXPECT_EQ(set, 0u);
}

TEST_F(SelectionListTest, StepMenusOpenOnTheCurrentStepAndSetTheChosenOne) {
  // Steps are in Julian centuries: one minute is 1 / (36525 * 1440), about 1.9e-8. A step that
  // matches no item, such as 0.123, selects item 1.
  EXPECT_EQ(StepItem(TransitSteps(), 1.90128526875e-08), 10);  // "1 МИНУТА"
  EXPECT_EQ(StepItem(TransitSteps(), 0.123), 1);                 // " 1 ЧАС"
  EXPECT_EQ(StepItem(RadixSteps(), 7.605141075e-08), 3);
  EXPECT_EQ(StepItem(TransitSteps(), OneDay), 3);  // 1/36525 is " 1 ДЕНЬ"
  double step = OneDay;
  plat::PushKeys({key::Down, key::Enter});
  TransitStepMenu(step);
  EXPECT_DOUBLE_EQ(step, 0.00019164955509);  // " 7 ДНЕЙ"
  plat::PushKeys({key::Esc});
  TransitStepMenu(step);
  EXPECT_DOUBLE_EQ(step, 0.00019164955509);
  step = 5.70385580625e-07;
  plat::PushKeys({key::Down, key::Enter});
  RadixStepMenu(step);
  EXPECT_DOUBLE_EQ(step, 1.14077116125e-06);  // " 1 ЧАС"
}

TEST_F(SelectionListTest, ToggleBarMovesRoundAndReturnsItsLastKey) {
  auto text = [](int k) { return "k" + std::to_string(k); };
  // From item 1: Right to 2, Space adds it, two Lefts pass 1 and wrap to 4, Space adds that. Down
  // ends the bar.
  plat::PushKeys({key::Right, key::Space, key::Left, key::Left, key::Space, key::Down});
  const plat::ToggleBarResult r = ToggleBar({.x = 10, .row = 5, .count = 4, .stride = 3}, text, 0);
  EXPECT_EQ(r.set, (1u << 2) | (1u << 4));
  EXPECT_EQ(r.lastKey, key::Down);
  EXPECT_EQ(ScreenRow(5, 10, 11), "k1 k2 k3 k4");
  // Item k starts at column 10 + 3 * (k - 1). Item 1 has the current colour at the end, although
  // the last toggle was on 4.
  EXPECT_EQ(plat::Screen().at(5, 10).attr, 0x47);  // current is 1 again
  EXPECT_EQ(plat::Screen().at(5, 13).attr, 0x3F);  // a member
  EXPECT_EQ(plat::Screen().at(5, 16).attr, 0x70);
}

}  // namespace
}  // namespace nv::shell
