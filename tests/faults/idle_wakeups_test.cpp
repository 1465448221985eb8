// An idle screen sleeps: in the terminal front end each screen that waits for a key wakes about
// once a second (the main screen to move its clock on), not a hundred times. Counted by the
// kernel as the voluntary context switches of the program while no key comes.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/scenario/run_pty.h"

namespace nv::test {
namespace {

constexpr const char* kEsc = "\x1b";
constexpr const char* kF1 = "\x1bOP";
constexpr const char* kF3 = "\x1bOR";
constexpr const char* kF4 = "\x1bOS";
constexpr const char* kF6 = "\x1b[17~";
constexpr const char* kF7 = "\x1b[18~";
constexpr const char* kAltF3 = "\x1b[1;3R";
constexpr const char* kEnter = "\r";
constexpr int kIdleMs = 1500;
constexpr long kMostWakeUps = 6;  // in kIdleMs: one a second and a few for the scheduler

long VoluntarySwitches(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(in, line);)
    if (line.rfind("voluntary_ctxt_switches:", 0) == 0) return std::stol(line.substr(line.find(':') + 1));
  return -1;
}

struct IdleScreen {
  const char* name;
  std::vector<std::string> keys;  // typed after the start-up notice is away
};

void PrintTo(const IdleScreen& s, std::ostream* out) { *out << s.name; }

class IdleWakeUps : public testing::TestWithParam<IdleScreen> {};

TEST_P(IdleWakeUps, AScreenWaitingForAKeyWakesAboutOnceASecond) {
  const IdleScreen& screen = GetParam();
  PtyRun run(NV_NUVESTRA_EXE, 80, 25, {{"NUVESTRA_GRAPHICS", "text"}});
  ASSERT_TRUE(run.Started());
  std::ofstream(run.dir / "DATES.DDD", std::ios::binary) << "Petrov_Ivan 12.3.1973.21:4324(55.45,37.35)\r\n";
  run.Settle(300);
  run.Type(kEsc);
  run.Settle(300);
  for (const std::string& k : screen.keys) {
    run.Type(k);
    run.Settle(300);
  }
  const long before = VoluntarySwitches(run.Pid());
  ASSERT_GE(before, 0);
  std::this_thread::sleep_for(std::chrono::milliseconds(kIdleMs));
  const long woke = VoluntarySwitches(run.Pid()) - before;
  EXPECT_LE(woke, kMostWakeUps) << screen.name << ": woke " << woke << " times in " << kIdleMs << " ms";
  run.Settle(100, 100, 500);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, IdleWakeUps,
    testing::Values(IdleScreen{"main", {}}, IdleScreen{"F4Menu", {kF4}}, IdleScreen{"F4Submenu", {kF4, kEnter}},
                    IdleScreen{"F3Form", {kF3}}, IdleScreen{"Atlas", {kF3, kF4}}, IdleScreen{"F6", {kF6}},
                    IdleScreen{"F1", {kF1}}, IdleScreen{"ChartScreen", {kAltF3}}, IdleScreen{"F7List", {kF7}},
                    IdleScreen{"Hours", {"H"}}),
    [](const testing::TestParamInfo<IdleScreen>& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace nv::test
