// The texts and refusals of the configuration search and the dynamics: no first object chosen
// from the list (refused, the screen put back), the names of found charts, the rows of the
// dynamics page, the lines of the midpoint table.
#include <gtest/gtest.h>

#include "engine/chart_slot.h"
#include "platform/files/cp866.h"
#include "platform/keys.h"
#include "platform/text_screen.h"
#include "shell/techniques/aspect_dynamics_screen.h"
#include "shell/techniques/midpoints_screen.h"
#include "tests/shell/screen_recorder.h"
#include "tests/shell/shell_fixture.h"

using nv::engine::Mars, nv::engine::Moon, nv::engine::Saturn, nv::engine::Sun, nv::engine::Venus;

namespace nv::shell {
namespace {

using test::RowText;

class ConfigurationSearchTest : public test::ShellTest {};

TEST_F(ConfigurationSearchTest, NoFirstObjectChosenIsRefusedAndTheScreenPutBack) {
  plat::FastWrite("the screen before"_cp, 5, 5, 0x1E);
  const plat::TextScreen before = plat::Screen();
  // The object list is left at once with nothing marked; the message waits for a key.
  auto& rec = test::InstallRecorder({key::Esc, key::Enter});
  ConfigurationSearch(program_, 1, kPickFirstObject, Moon);
  ASSERT_EQ(rec.screens.size(), 2u);
  bool said = false;
  for (int r = 1; r <= plat::kRows; ++r) said |= RowText(rec.screens[1], r).find("Не выбран ни один объект") != std::string::npos;
  EXPECT_TRUE(said);
  EXPECT_TRUE(plat::Screen().cells == before.cells);
}

TEST_F(ConfigurationSearchTest, NamesOfFoundCharts) {
  struct {
    int mode, a, b;
    double target;
    const char* name;
  } const cases[] = {
      {1, Moon, Moon, 97.0226, "ЛУНА_^Рак______7gr.1min."},
      {1, Sun, Mars, 90, "СОЛНЦЕ-МАРС^90.00"},
      {1, Sun, Mars, 29.9999, "СОЛНЦЕ-МАРС^30.00"},  // minutes rounded, never 29.60
      {2, Venus, Saturn, 120.5, "ВЕНЕРА_рад.-САТУРН_трз.^120.30"},
  };
  for (const auto& c : cases) EXPECT_EQ(cp866::ToUtf8(FoundChartName(c.mode, c.a, c.b, c.target)), c.name);
}

TEST_F(ConfigurationSearchTest, DynamicsRowsOfOnePositionAnAngleAndNoValue) {
  const double T = 1.269781;  // 2026-12-24 around 9 h
  const techniques::DynamicsPair one{1, 1, Sun, Sun}, pair{1, 2, Sun, Moon};
  const std::string position = cp866::ToUtf8(DynamicsLine(one, {T, 272.5, true}, false, T));
  EXPECT_EQ(position.substr(0, position.find(" - ")), " Козерог  2gr.30min.  ");
  const std::string angle = cp866::ToUtf8(DynamicsLine(pair, {T + 2.0 / 36525, 90.25, true}, true, T));
  EXPECT_EQ(angle.substr(0, 15), " 90.15    -   2");
  EXPECT_NE(angle.find("/  2.0)"), std::string::npos);
  const std::string none = cp866::ToUtf8(DynamicsLine(pair, {T, 0, false}, false, T));
  EXPECT_EQ(none.substr(0, 14), " -        -   ");
  EXPECT_EQ(DynamicsLine(pair, {T, 1, true}, true, T).size(), 63u);
}

TEST_F(ConfigurationSearchTest, MidpointLinesPutThePairOfTheEarlierChartFirst) {
  const techniques::MidpointHit h{Sun, Moon, 20.0, Mars, 20.5, 0.5};
  const std::string first = MidpointLine(h, true), second = MidpointLine(h, false);
  EXPECT_EQ(first.find("СОЛНЦЕ*ЛУНА Овен"_cp), 0u);
  EXPECT_EQ(first.find(" - МАРС Овен"_cp), 30u);  // each part padded to 30
  EXPECT_EQ(second.find("МАРС Овен"_cp), 0u);
  EXPECT_EQ(second.find(" - СОЛНЦЕ*ЛУНА"_cp), 30u);
  EXPECT_EQ(first.substr(first.size() - 6), "  0.30");
}

}  // namespace
}  // namespace nv::shell
