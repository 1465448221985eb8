// Scenarios of the research screens as a user drives them: the planetary hours (H) and the
// lunar days (L) of the radix with their current hour and day, the refusal at a polar latitude,
// the aspect table with its cursor and window, the dynamics of a pair paged through time, and
// the search of a configuration whose found charts go into the record list. Every screen puts
// back the one it found.
#include <gtest/gtest.h>

#include <cstdio>
#include <regex>
#include <set>

#include "run_script.h"

namespace nv::test {
namespace {

RunOptions Christmas() {
  RunOptions o;
  o.clock = "2026-12-24 12:00:00";
  return o;
}

// Whether two dumps show the same text and colours between the status lines (the clock and
// the free memory there change on their own).
bool SameScreen(const ScriptRun& run, const std::string& a, const std::string& b) {
  for (int row = 3; row <= 24; ++row) {
    if (run.Text(a, row) != run.Text(b, row)) return false;
    for (int col = 1; col <= 80; ++col)
      if (run.Attr(a, row, col) != run.Attr(b, row, col)) return false;
  }
  return true;
}

TEST(TechniquesScenario, PlanetaryHoursAndLunarDaysOfTheRadix) {
  const ScriptRun run = RunScript(NV_NUVESTRA_EXE,
                                  "Enter\ndump before\ntext H\ndump hours\nSpace\nEsc\ndump afterHours\n"
                                  "text L\ndump lunar\nEsc\ndump afterLunar\nAlt-X\n",
                                  Christmas());
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  // Moscow's default place, 24 December, noon local time: Thursday, the sixth day hour (Moon).
  EXPECT_NE(run.Text("hours", 3).find(" ПЛАНЕТАРНЫЕ ЧАСЫ (Esc-выход) "), std::string::npos);
  EXPECT_EQ(run.Text("hours", 5, 4, 27), "ВОСХОД СОЛНЦА - 24.12.2026 ");
  EXPECT_EQ(run.Text("hours", 6, 4, 61), "ЧАС - 6  УПРАВИТЕЛЬ ДНЯ -  ЮПИТЕР   УПРАВИТЕЛЬ ЧАСА -  ЛУНА  ");
  EXPECT_EQ(run.Text("hours", 9, 4, 13), "1     ЮПИТЕР ");
  EXPECT_EQ(run.Text("hours", 9, 40, 13), "13    ЛУНА   ");
  EXPECT_TRUE(run.AttrRun("hours", 14, 4, 20, 0x3E));  // hour 6
  EXPECT_TRUE(run.AttrRun("hours", 13, 4, 20, 0x30));
  EXPECT_NE(run.Text("hours", 21).find("ЗДЕСЬ ВЕЗДЕ УКАЗАНО МЕСТНОЕ ГРАЖДАНСКОЕ ВРЕМЯ"), std::string::npos);
  EXPECT_TRUE(SameScreen(run, "before", "afterHours"));

  EXPECT_NE(run.Text("lunar", 3).find(" ЛУННЫЕ ДНИ (Esc-выход) "), std::string::npos);
  EXPECT_EQ(run.Text("lunar", 4, 4, 17), "1-Е НОВОЛУНИЕ - 9");
  EXPECT_EQ(run.Text("lunar", 5, 4, 50), "ЛУННЫЙ ДЕНЬ НОМЕР - 16   ЛУННАЯ СТОЯНКА НОМЕР - 8 ");
  EXPECT_EQ(run.Text("lunar", 7, 3, 16), "ЛУННЫЙ ДЕНЬ-1   ");
  EXPECT_EQ(run.Text("lunar", 7, 40, 16), "ЛУННЫЙ ДЕНЬ-16  ");
  EXPECT_TRUE(run.AttrRun("lunar", 7, 40, 16, 0x3E));
  EXPECT_TRUE(run.AttrRun("lunar", 7, 3, 16, 0x30));
  EXPECT_TRUE(SameScreen(run, "before", "afterLunar"));
}

// The local moments a dump shows ("1.3.2026 6h35m48s"), as the batch writes them with their
// offset ("2026-03-01 06:35:48-05:00") read back into the screen's form.
std::set<std::string> ScreenMoments(const ScriptRun& run, const std::string& dump) {
  static const std::regex moment(R"(\d+\.\d+\.\d{4} \d+h\d+m\d+s)");
  std::set<std::string> out;
  for (int row = 4; row <= 23; ++row) {
    const std::string text = run.Text(dump, row);
    for (auto m = std::sregex_iterator(text.begin(), text.end(), moment); m != std::sregex_iterator(); ++m)
      out.insert(m->str());
  }
  return out;
}
std::set<std::string> BatchLocalMoments(const std::string& output) {
  static const std::regex moment(R"((\d{4})-(\d\d)-(\d\d) (\d\d):(\d\d):(\d\d)[+-]\d\d:\d\d)");
  std::set<std::string> out;
  for (auto m = std::sregex_iterator(output.begin(), output.end(), moment); m != std::sregex_iterator(); ++m) {
    char text[40];
    std::snprintf(text, sizeof text, "%d.%d.%s %dh%dm%ds", std::stoi((*m)[3]), std::stoi((*m)[2]), (*m)[1].str().c_str(),
                  std::stoi((*m)[4]), std::stoi((*m)[5]), std::stoi((*m)[6]));
    out.insert(text);
  }
  return out;
}

TEST(TechniquesScenario, HoursAndLunarDaysShowTheCivilTimeOfTheChartsPlace) {
  // A chart in New York while the user's correction is Moscow's +3: the tables show New York's
  // civil time, the offset of each moment (the lunation holds the clocks' change on 8 March),
  // as the batch gives them for the same moment and coordinates.
  const ScriptRun run = RunScript(NV_NUVESTRA_EXE,
                                  "Enter\nF3\nDown\nDown\nDown\nDown\nDown\ntext 40.43\nDown\ntext -74\nEsc\nEnter\n"
                                  "dump main\ntext H\ndump hours\nEsc\ntext L\ndump lunar\nEsc\nAlt-X\n");
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  ASSERT_EQ(run.Text("main", 4, 3, 43), "R NonName 1.3.2026.9:0000(40.4300,-74.0000)");
  for (const char* command : {"--hours", "--lunar-days"}) {
    const ScriptRun batch = RunPlain(NV_NUVESTRA_EXE, {command, "NonName", "--local", "1.3.2026.4:00", "--at", "40.43,-74.00"});
    ASSERT_EQ(batch.exitCode, 0) << batch.errors;
    ASSERT_NE(batch.errors.find("America/New_York"), std::string::npos) << batch.errors;
    const std::set<std::string> expected = BatchLocalMoments(batch.output);
    const std::set<std::string> shown = ScreenMoments(run, command == std::string("--hours") ? "hours" : "lunar");
    EXPECT_GE(shown.size(), command == std::string("--hours") ? 24u : 29u) << command;
    for (const std::string& m : shown) EXPECT_EQ(expected.count(m), 1u) << command << ": " << m;
  }
}

TEST(TechniquesScenario, AtAPolarLatitudeTheScreenSaysTheSunDoesNotRise) {
  const ScriptRun run = RunScript(NV_NUVESTRA_EXE,
                                  "Enter\nF3\nDown\nDown\nDown\nDown\nDown\ntext 75\nEsc\nEnter\ndump main\n"
                                  "text H\ndump polar\nEnter\ndump after\nAlt-X\n",
                                  Christmas());
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_EQ(run.Text("main", 4, 3, 44), "R NonName 24.12.2026.9:0000(75.0000,37.1800)");
  EXPECT_EQ(run.Text("polar", 11, 21, 33), "Солнце не восходит на этой широте");
  EXPECT_EQ(run.Text("polar", 12, 21, 17), "в день 24.12.2026");
  EXPECT_EQ(run.Text("after", 4), run.Text("main", 4));
  EXPECT_EQ(run.Text("after", 11), run.Text("main", 11));
}

TEST(TechniquesScenario, AspectTableCursorWindowAndDynamics) {
  const ScriptRun run = RunScript(NV_NUVESTRA_EXE,
                                  "Enter\nF4\nDown\nEnter\ndump menu\nEnter\ndump table\n"
                                  "Right\nRight\nRight\nRight\nRight\nRight\nRight\nRight\nDown\ndump moved\n"
                                  "Enter\ndump dynamics\nPgUp\ndump later\nPgDn\nPgDn\ndump earlier\nEsc\ndump back\n"
                                  "Esc\nEsc\nEsc\ndump main\nAlt-X\n",
                                  Christmas());
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  // The table of the radix with itself: Sun with Sun on the diagonal under the cursor.
  EXPECT_EQ(run.Text("table", 1, 9, 17), " СОЛНЦЕ   ЛУНА   ");
  EXPECT_EQ(run.Text("table", 3, 1, 16), " СОЛНЦЕ    0.00 ");
  EXPECT_EQ(run.Attr("table", 3, 9), 0xCA);
  EXPECT_EQ(run.Text("table", 5, 18, 7), "   0.00");  // Moon with Moon
  EXPECT_EQ(run.Text("table", 25, 20, 29), " СОЛНЦЕ  рад. -  СОЛНЦЕ  рад.");
  EXPECT_EQ(run.Text("table", 23, 2, 4), " ↑ ↓");
  // Eight steps right: the window follows, object 8 (Neptune) is the last column.
  EXPECT_EQ(run.Text("moved", 1, 9, 8), " ЛУНА   ");
  EXPECT_EQ(run.Text("moved", 1, 72, 8), " НЕПТУН ");
  EXPECT_EQ(run.Attr("moved", 5, 72), 0xCA);
  EXPECT_EQ(run.Text("moved", 25, 20, 29), " НЕПТУН  рад. -  ЛУНА    рад.");
  // The dynamics of Neptune and the Moon: 21 days from the radix moment.
  EXPECT_NE(run.Text("dynamics", 1).find("РАДИКС Динамика аспекта  НЕПТУН - ЛУНА   "), std::string::npos);
  EXPECT_NE(run.Text("dynamics", 2, 9, 63).find("-   24.12.2026 9h0m0s (24.12.2026/  0.0)"), std::string::npos);
  EXPECT_NE(run.Text("dynamics", 22, 9, 63).find("-   13.1.2027 9h0m0s (24.12.2046/ 20.0)"), std::string::npos);
  EXPECT_TRUE(run.AttrRun("dynamics", 2, 9, 63, 0x70));
  EXPECT_NE(run.Text("dynamics", 24).find("\"PgUp,PgDn\"-Листание"), std::string::npos);
  // PgUp is 20 intervals later, two PgDn 20 earlier than the start.
  EXPECT_NE(run.Text("later", 2, 9, 63).find("13.1.2027 9h0m0s"), std::string::npos);
  EXPECT_NE(run.Text("earlier", 2, 9, 63).find("4.12.2026 9h0m0s"), std::string::npos);
  EXPECT_TRUE(SameScreen(run, "moved", "back"));
  EXPECT_EQ(run.Text("main", 4, 3, 10), "R NonName ");
}

TEST(TechniquesScenario, TheSearchListsMoonPassagesAndAddsTheChosenChart) {
  const ScriptRun run = RunScript(NV_NUVESTRA_EXE,
                                  "Enter\nF4\nDown\nEnter\nEnter\nRight\nDown\nEnter\ndump dynamics\nIns\ndump form\n"
                                  "Esc\nidle 1\ndump list\nEnter\nDown\nEnter\ndump taken\nEsc\ndump dynamicsAgain\n"
                                  "Esc\nEsc\nEsc\nEsc\ndump main\nAlt-X\n",
                                  Christmas());
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_NE(run.Text("dynamics", 1).find("РАДИКС   ЛУНА"), std::string::npos);
  EXPECT_NE(run.Text("form", 10).find("Луна ЗАДАЕМ ПОЛОЖЕНИЕ"), std::string::npos) << run.Text("form", 10);
  EXPECT_EQ(run.Text("form", 24, 1, 29), " Программа будет искать время");
  // Three cycles, about 27.3 days apart: 20 January, 17 February, 16 March 2027.
  EXPECT_NE(run.Text("list", 12).find("ЦИКЛ. КАРТА"), std::string::npos);
  EXPECT_NE(run.Text("list", 13).find(" 20.1.2027 "), std::string::npos);
  EXPECT_NE(run.Text("list", 14).find(" 17.2.2027 "), std::string::npos);
  EXPECT_NE(run.Text("list", 15).find(" 16.3.2027 "), std::string::npos);
  EXPECT_NE(run.Text("list", 24).find("\"Enter\"-Занести выбранную карту в оперативную Базу Данных"), std::string::npos);
  EXPECT_NE(run.Text("taken", 13).find("►20.1.2027"), std::string::npos);
  EXPECT_NE(run.Text("taken", 14).find("►17.2.2027"), std::string::npos);
  EXPECT_TRUE(SameScreen(run, "dynamics", "dynamicsAgain"));
  EXPECT_EQ(run.Text("main", 6, 3, 44), "3 ЛУНА_^Рак______7gr.1min. 20.1.2027.20:3119");
  EXPECT_EQ(run.Text("main", 7, 3, 43), "4 ЛУНА_^Рак______7gr.1min. 17.2.2027.6:1319");
}

TEST(TechniquesScenario, EndTypedDuringTheSearchStopsItBeforeTheNextCycle) {
  const ScriptRun run = RunScript(NV_NUVESTRA_EXE,
                                  "Enter\nF4\nDown\nEnter\nEnter\nRight\nDown\nEnter\ndump dynamics\nIns\n"
                                  "Esc\nSpace\nEnd\nidle 1\ndump stopped\nEsc\nEsc\nEsc\nEsc\ndump main\nAlt-X\n",
                                  Christmas());
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  // Space is read between two cycles and dropped; End arrives while the solver runs.
  EXPECT_TRUE(SameScreen(run, "dynamics", "stopped"));
  EXPECT_EQ(run.Text("main", 6, 3, 5), "▓▓▓▓▓");  // nothing added to the list
}

TEST(TechniquesScenario, MidpointTablesOfTheRadixAndAcrossTheCharts) {
  const ScriptRun run = RunScript(NV_NUVESTRA_EXE,
                                  "Enter\nF4\nDown\nDown\nDown\nEnter\ndump menu\nEnter\ndump radix\nEsc\ndump back\n"
                                  "Down\nDown\nEnter\ndump across\nEsc\nEsc\nEsc\nAlt-X\n",
                                  Christmas());
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_EQ(run.Text("radix", 1, 14, 6), "РАДИКС");
  EXPECT_EQ(run.Text("radix", 1, 44, 6), "РАДИКС");
  EXPECT_EQ(run.Text("radix", 1, 68, 5), "ОРБИС");
  // Moon/Jupiter at 1°55' Leo, the 6th cusp at 2°47': 0°53' apart.
  EXPECT_EQ(run.Text("radix", 2, 2, 71), "ЛУНА*ЮПИТЕР Лев    1.55        - 6-ДОМ Лев    2.47                 0.53");
  EXPECT_TRUE(run.AttrRun("radix", 2, 2, 71, 0x0F));
  EXPECT_TRUE(SameScreen(run, "menu", "back"));
  // Across the charts the radix's pairs come first, then the second chart's with the radix
  // object on the left.
  EXPECT_EQ(run.Text("across", 1, 44, 7), "ТРАНЗИТ");
  EXPECT_EQ(run.Text("across", 3, 2, 30), "6-ДОМ Лев    2.47             ");
  EXPECT_EQ(run.Text("across", 3, 32, 26), " - ЛУНА*ЮПИТЕР Лев    1.55");
}

}  // namespace
}  // namespace nv::test
