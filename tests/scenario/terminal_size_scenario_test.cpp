// The terminal front end in a terminal that is too small: the message says so, the keys typed
// meanwhile do nothing once it has grown again, and Ctrl-C still ends the program.
#include <gtest/gtest.h>

#include "run_pty.h"
#include "tests/platform/tty/tty_terminal_model.h"

namespace nv::test {
namespace {

std::vector<std::u32string> Rows(const plat::testing::TerminalModel& term) {
  std::vector<std::u32string> rows(25);
  for (int r = 0; r < 25; ++r)
    for (int c = 0; c < 80; ++c) rows[static_cast<std::size_t>(r)] += term.at(r, c).ch;
  return rows;
}

TEST(TerminalSizeScenario, KeysTypedWhileTheTerminalIsTooSmallAreIgnored) {
  PtyRun run(NV_NUVESTRA_EXE, 80, 25);
  ASSERT_TRUE(run.Started());
  plat::testing::TerminalModel term(80, 25);
  term.Feed(run.Settle());
  run.Type("\x1b");  // past the start-up notice to the main screen
  term.Feed(run.Settle());
  const std::vector<std::u32string> main = Rows(term);

  run.Resize(60, 20);
  const std::string small = run.Settle();
  EXPECT_NE(small.find("NUVESTRA needs at least 80×25"), std::string::npos);
  EXPECT_NE(small.find("Keys typed until then are ignored; Ctrl-C ends"), std::string::npos);
  term.Feed(small);
  run.Type("\x1bOP");   // F1: the help screen
  run.Type("\x1b[3~");  // Delete
  term.Feed(run.Settle(400, 1000));  // nothing is expected
  run.Resize(80, 25);
  term.Feed(run.Settle());
  const std::vector<std::u32string> after = Rows(term);
  for (std::size_t r = 0; r < 25; ++r) {
    if (r == 1) continue;  // row 2: the running clock
    EXPECT_EQ(after[r], main[r]) << "row " << r + 1;
  }

  // Keys work again, and Ctrl-C ends the program while the message is shown.
  run.Type("\x1bOP");
  term.Feed(run.Settle());
  EXPECT_NE(Rows(term), after);
  run.Resize(50, 10);
  run.Settle();
  run.Type("\x03");
  EXPECT_NE(run.Wait(), -1);
}

}  // namespace
}  // namespace nv::test
