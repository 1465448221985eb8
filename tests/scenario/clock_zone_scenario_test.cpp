// Scenarios of the clock's moment in different system zones: --clock is the civil time of the
// system's zone, the charts stand at its Greenwich moment, the clock row shows the civil time,
// and the zone correction starts as the system zone's unless Nuvestra.cfg keeps one.
#include <gtest/gtest.h>

#include "run_script.h"

namespace nv::test {
namespace {

const char kRadixAt1046UT[] = "R NonName 22.12.2026.10:4600(55.3000,37.1800)";

TEST(ClockZone, TheRadixStandsAtTheSameGreenwichMomentInEverySystemZone) {
  struct Case { const char* tz; const char* clock; const char* row; const char* zoneTitle; const char* formHour; };
  const Case cases[] = {
      {"UTC", "2026-12-22 10:46:00", " 2026 г 12 мec 22 д - 10 ч. 46 мин. 00 с", "ПОПРАВКА НА ГРИНВИЧ=  0.0000", " 10.4600"},
      {"Europe/Moscow", "2026-12-22 13:46:00", " 2026 г 12 мec 22 д - 13 ч. 46 мин. 00 с", "ПОПРАВКА НА ГРИНВИЧ=  3.0000", " 13.4600"},
      {"Asia/Novosibirsk", "2026-12-22 17:46:00", " 2026 г 12 мec 22 д - 17 ч. 46 мин. 00 с", "ПОПРАВКА НА ГРИНВИЧ=  7.0000", " 17.4600"},
      {"America/St_Johns", "2026-12-22 07:16:00", " 2026 г 12 мec 22 д - 07 ч. 16 мин. 00 с", "ПОПРАВКА НА ГРИНВИЧ= -3.3000", "  7.1600"},
  };
  for (const Case& c : cases) {
    RunOptions o;
    o.tz = c.tz;
    o.clock = c.clock;
    ScriptRun run = RunScript(NV_NUVESTRA_EXE, "Esc\ndump main\nF3\ndump form\nEsc\nAlt-X\n", o);
    ASSERT_EQ(run.exitCode, 0) << c.tz << run.errors;
    EXPECT_EQ(run.Text("main", 2, 31, 40), c.row) << c.tz;
    EXPECT_EQ(run.Text("main", 4, 3, 45), kRadixAt1046UT) << c.tz;
    EXPECT_EQ(run.Text("main", 5, 3, 1), "T") << c.tz;
    EXPECT_EQ(run.Text("main", 5, 13, 35), "22.12.2026.10:4600(55.3000,37.1800)") << c.tz;
    // The form shows the local time again, converted with the system zone's correction.
    EXPECT_NE(run.Text("form", 10).find(c.zoneTitle), std::string::npos) << c.tz << "\n" << run.Text("form", 10);
    EXPECT_NE(run.Text("form", 15).find(c.formHour), std::string::npos) << c.tz << "\n" << run.Text("form", 15);
  }
}

TEST(ClockZone, ASavedZoneCorrectionIsKeptInAnotherSystemZone) {
  RunOptions moscow;
  moscow.clock = "2026-12-22 13:46:00";
  ScriptRun saved = RunScript(NV_NUVESTRA_EXE, "Esc\nF8\nAlt-X\n", moscow);
  ASSERT_EQ(saved.exitCode, 0) << saved.errors;
  const std::string cfg = saved.ReadFile("Nuvestra.cfg");
  ASSERT_FALSE(cfg.empty());

  RunOptions novosibirsk;
  novosibirsk.tz = "Asia/Novosibirsk";
  novosibirsk.clock = "2026-12-22 17:46:00";
  novosibirsk.files = {{"Nuvestra.cfg", cfg}};
  ScriptRun run = RunScript(NV_NUVESTRA_EXE, "Esc\ndump main\nF3\ndump form\nEsc\nAlt-X\n", novosibirsk);
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_EQ(run.Text("main", 4, 3, 45), kRadixAt1046UT);
  EXPECT_NE(run.Text("form", 10).find("ПОПРАВКА НА ГРИНВИЧ=  3.0000"), std::string::npos) << run.Text("form", 10);
  EXPECT_NE(run.Text("form", 15).find("13.4600"), std::string::npos) << run.Text("form", 15);
}

}  // namespace
}  // namespace nv::test
