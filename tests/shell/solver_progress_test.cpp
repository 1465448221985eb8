// The solver's progress windows on the text screen and Esc abandoning a search.
#include "shell/solver_progress.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/angles.h"
#include "engine/solver.h"
#include "engine/solver_cusps.h"
#include "engine/solver_progress.h"
#include "platform/console.h"
#include "platform/keys.h"
#include "platform/text_screen.h"
#include "screen_recorder.h"
#include "shell_fixture.h"

using nv::engine::CuspFunction, nv::engine::ReduceModulo, nv::engine::SinDeg,
      nv::engine::SolveCrossing, nv::engine::SolveCuspNewton, nv::engine::SolveOutcome,
      nv::engine::SolveResult, nv::engine::TimeFunction;

namespace nv::shell {
namespace {

using test::RowHasAttr;
using test::RowText;

// Runs the engine's solvers with the progress windows installed and looks at the screen from
// inside the function being solved, since the window is gone once the solver returns. The test
// functions count their calls and copy the screen at a chosen one. Each test ends by comparing the
// screen with the copy taken in SetUp, so a window must put back what it covered.
class SolverWindows : public test::ShellTest {
 protected:
  void SetUp() override {
    test::ShellTest::SetUp();
    InstallSolverProgressWindows();
    // A shaded pattern over the whole screen makes a stray write or an incomplete restore show up
    // as a changed cell.
    plat::FillRect(1, 1, 80, 25, 0xB1, 0x17);
    before_ = plat::Screen();
  }
  // Besides the cells, the active window must be the full 80 by 25 screen again, or later output
  // would be placed relative to the small window.
  void ExpectScreenRestored() {
    EXPECT_TRUE(plat::Screen().cells == before_.cells) << "the screen under the window is back";
    plat::WindowRect w = plat::CurrentWindow();
    EXPECT_EQ(w.x1, 1);
    EXPECT_EQ(w.y1, 1);
    EXPECT_EQ(w.x2, 80);
    EXPECT_EQ(w.y2, 25);
  }
  plat::TextScreen before_;
};

// 1° per step from 0°: the target 5.5° is bracketed in the sixth scan step.
double Linear(double T) { return ReduceModulo(T, 360); }

TEST_F(SolverWindows, CrossingWindowShowsTheScanAndIterationCounters) {
  static plat::TextScreen duringScan, duringRefinement;
  // Static, so the lambda can use them without a capture; the counter is set to 0 because statics
  // outlive a run of the test.
  static int calls;
  calls = 0;
  TimeFunction watched = [](double T) {
    ++calls;
    if (calls == 5) duringScan = plat::Screen();  // after the third step was counted
    if (calls == 10) duringRefinement = plat::Screen();
    // The sine shifts the line by at most 0.01°, so the crossing stays between 5 and 6 but is no
    // longer exactly at 5.5.
    return Linear(T) + 0.01 * SinDeg(T * 50);
  };
  ASSERT_TRUE(SolveCrossing(0, 100, 1, 5.5, watched).found());

  EXPECT_EQ(RowText(duringScan, 10, 30, 18), "╔════РЕШЕНИЕ═════╗");
  EXPECT_EQ(RowText(duringScan, 11, 30, 18), "║СКАНИРОВАНИЕ=3  ║");
  EXPECT_EQ(RowText(duringScan, 12, 30, 18), "╚════════════════╝");
  EXPECT_TRUE(RowHasAttr(duringScan, 11, 31, 16, 0x3F));
  EXPECT_TRUE(RowHasAttr(duringScan, 10, 30, 18, 0x3F));
  // Both counters share one row, so the shorter iteration text must be padded to 16 columns to
  // wipe the scan text.
  EXPECT_EQ(RowText(duringRefinement, 11, 31, 16), " ИТЕРАЦИЯ=1     ");
  EXPECT_EQ(RowText(duringScan, 11, 29, 1), "▒");  // nothing outside the window is touched
  ExpectScreenRestored();
}

TEST_F(SolverWindows, CuspWindowShowsTheSteps) {
  static plat::TextScreen during;
  static int calls;
  calls = 0;
  CuspFunction cusp = [](double T) {
    if (++calls == 3) during = plat::Screen();  // the second step
    // T is in centuries of 36525 days, so the cusp moves 360° a day, or 15° an hour: from 100° it
    // reaches 130° after two hours.
    return ReduceModulo(100 + 15 * 24 * 36525 * T, 360);
  };
  ASSERT_TRUE(SolveCuspNewton(0, 130, cusp).found());
  EXPECT_EQ(RowText(during, 10, 35, 10), "╔══СЧЕТ══╗");
  EXPECT_EQ(RowText(during, 11, 35, 11), "║ШАГ=2   ║▒");
  EXPECT_TRUE(RowHasAttr(during, 11, 36, 8, 0x0E));
  EXPECT_TRUE(RowHasAttr(during, 10, 35, 10, 0x0F));
  ExpectScreenRestored();
}

TEST_F(SolverWindows, EscAbandonsTheSearchOtherKeysDoNot) {
  struct Case {
    std::uint16_t key;
    bool found;
  } cases[] = {{key::Esc, false}, {*key::OfChar(U'x'), true}, {key::Enter, true}};
  // The target at 50.5 leaves about fifty scan steps in which a waiting key can be noticed.
  for (const Case& c : cases) {
    plat::PushKeys({c.key});
    EXPECT_EQ(SolveCrossing(0, 100, 1, 50.5, Linear).outcome, c.found ? SolveOutcome::Found : SolveOutcome::Abandoned)
        << c.key;
    EXPECT_FALSE(plat::KeyPressed()) << "the key was taken";
    ExpectScreenRestored();
  }
  plat::PushKeys({key::Esc});
  EXPECT_EQ(SolveCuspNewton(0, 130, [](double T) { return ReduceModulo(100 + 1e6 * T, 360); }).outcome,
            SolveOutcome::Abandoned);
  ExpectScreenRestored();
}

TEST_F(SolverWindows, ASearchWithoutRoomForItsWindowRunsWithoutIt) {
  // Makes the save of the area under the window fail once; the search must then give the same
  // result without drawing.
  plat::SimulateSaveFailures(1);
  static bool untouched;
  untouched = true;
  TimeFunction watched = [this](double T) {
    // Checked at every evaluation, and once false it stays false, so even a brief window would be
    // caught.
    untouched = untouched && plat::Screen().cells == before_.cells;
    return Linear(T);
  };
  const SolveResult r = SolveCrossing(0, 100, 1, 5.5, watched);
  ASSERT_TRUE(r.found());
  EXPECT_NEAR(r.moment, 5.5, 1e-9);
  EXPECT_TRUE(untouched);
  ExpectScreenRestored();
}

}  // namespace
}  // namespace nv::shell
