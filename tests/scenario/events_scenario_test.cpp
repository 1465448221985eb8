// Scenarios of the events of a period as a user drives them from the transit menu: the period
// typed in the two forms, the list paged, F2 and F3 writing the list and the calendar, Enter on
// a Saturn hit showing the chart of its moment and Esc coming back to the list; the next lunar
// return put on the second chart.
#include <gtest/gtest.h>

#include <regex>
#include <sstream>

#include "platform/files/cp866.h"
#include "run_script.h"

namespace nv::test {
namespace {

// From the main screen to the transit menu (the cursor on its first row).
constexpr const char* kTransitMenu = "Esc\nF4\nEnter\n";
// From the first row to " События периода" (the caption row is skipped), and one more to returns.
constexpr const char* kToEvents = "Down\nDown\nDown\nDown\nDown\nDown\nDown\nDown\n";
// The two forms of the period taken as proposed: three months from the second chart's moment.
constexpr const char* kPeriod = "Enter\nEsc\nEsc\n";
constexpr const char* kLeave = "Esc\nEsc\nEsc\nAlt-X\n";

std::vector<std::string> Lines(const std::string& cp866Text) {
  std::vector<std::string> lines;
  std::istringstream in(cp866::TextToUtf8(cp866Text));
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

TEST(EventsScenario, TheListIsPagedWrittenAndOpensTheChartOfAHit) {
  const ScriptRun run = RunScript(NV_NUVESTRA_EXE, std::string(kTransitMenu) + kToEvents + "dump menu\n" + kPeriod +
                                                       "dump list\nPgDn\ndump next\nPgUp\nF2\ndump written\nEsc\nF3\nEsc\n" +
                                                       kLeave);
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_EQ(run.Text("menu", 15, 42, 15), "События периода");
  EXPECT_EQ(run.Text("menu", 16, 42, 11), "Возвращения");
  std::smatch m;
  const std::string title = run.Text("list", 2);
  ASSERT_TRUE(std::regex_search(title, m, std::regex("СОБЫТИЯ ПЕРИОДА: (\\d+)"))) << title;
  const std::size_t count = std::stoul(m[1]);
  EXPECT_GT(count, 500u);
  EXPECT_NE(run.Text("list", 24).find("Enter-карта события"), std::string::npos);
  // The next page starts where the first one ended, later in the period.
  EXPECT_NE(run.Text("next", 3), run.Text("list", 3));
  EXPECT_GE(run.Text("next", 3, 3, 16), run.Text("list", 22, 3, 16));

  // The text file holds the radix's name and every line of the list; the calendar one entry per hit.
  const std::vector<std::string> lines = Lines(run.ReadFile("NonName.evt"));
  ASSERT_EQ(lines.size(), count + 1);
  EXPECT_NE(run.Text("list", 3).find(lines[1]), std::string::npos) << lines[1];
  EXPECT_NE(run.Text("written", 11).find("Записан файл NonName.evt"), std::string::npos);
  const std::string ics = run.ReadFile("NonName.ics");
  EXPECT_EQ(ics.rfind("BEGIN:VCALENDAR\r\n", 0), 0u);
  std::size_t entries = 0, exact = 0;
  for (std::size_t at = ics.find("BEGIN:VEVENT"); at != std::string::npos; at = ics.find("BEGIN:VEVENT", at + 1)) ++entries;
  for (const auto& line : lines) exact += line.find("точно") != std::string::npos;
  std::size_t instants = 0;
  for (const auto& line : lines) instants += line.find("вход в знак") != std::string::npos ||
                                             line.find("-й дом") != std::string::npos ||
                                             line.find("стояние") != std::string::npos;
  EXPECT_EQ(entries, exact + instants);

  // Enter on the first Saturn hit after the start: the chart screen, then the list again.
  std::size_t saturn = 0;
  for (std::size_t k = 1; k < lines.size(); ++k)
    if (lines[k].find("САТУРН") != std::string::npos && lines[k].find("точно") != std::string::npos &&
        lines[k].rfind("01.03.2026 12:00", 0) != 0) {
      saturn = k;
      break;
    }
  ASSERT_GT(saturn, 0u);
  std::string down;
  for (std::size_t k = 1; k < saturn; ++k) down += "Down\n";
  const ScriptRun hit = RunScript(NV_NUVESTRA_EXE, std::string(kTransitMenu) + kToEvents + kPeriod + down +
                                                       "dump bar\nEnter\ndump chart\nEsc\ndump back\n" + kLeave);
  ASSERT_EQ(hit.exitCode, 0) << hit.errors;
  EXPECT_TRUE(std::filesystem::exists(hit.dir / "chart.png"));
  EXPECT_FALSE(std::filesystem::exists(hit.dir / "back.png"));
  const int barRow = saturn <= 20 ? static_cast<int>(saturn) + 2 : 22;
  EXPECT_NE(hit.Text("back", barRow).find("САТУРН"), std::string::npos);
  EXPECT_EQ(hit.Attr("back", barRow, 5), hit.Attr("bar", barRow, 5));
  // Back on the same line of the list.
  EXPECT_EQ(hit.Text("back", barRow, 3, 16), lines[saturn].substr(0, 16));
}

TEST(EventsScenario, TheLunarReturnBecomesTheSecondChart) {
  // The radix and the second chart are the clock's moment, 1 March 2026 noon in Moscow; the Moon
  // is back on its radix place 27.3 days later, and the transit date form then shows that moment.
  const ScriptRun run = RunScript(NV_NUVESTRA_EXE, std::string(kTransitMenu) + kToEvents +
                                                       "Down\nEnter\ndump kinds\nDown\nEnter\ndump chart\nEsc\n"
                                                       "Up\nUp\nUp\nUp\nUp\nUp\nUp\nUp\nEnter\ndump form\nEsc\n" + kLeave);
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_NE(run.Text("kinds", 11).find("Соляр"), std::string::npos);
  EXPECT_NE(run.Text("kinds", 12).find("Лунар"), std::string::npos);
  EXPECT_TRUE(std::filesystem::exists(run.dir / "chart.png"));
  EXPECT_EQ(run.Text("form", 13, 12, 12), "Месяц..... 3");
  EXPECT_EQ(run.Text("form", 14, 12, 12), "День......28");
  EXPECT_EQ(run.Text("form", 15, 12, 19), "Час.......  18.2312");
}

}  // namespace
}  // namespace nv::test
