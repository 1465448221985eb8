// Scenarios of the events of a period as a user drives them from the transit menu: the period
// typed in the two forms, the list paged, F2 and F3 writing the list and the calendar, Enter on
// a Saturn hit showing the chart of its moment and Esc coming back to the list; the list in the
// civil time of the second chart's place as the batch gives it; Esc while the list is computed; the
// next lunar return put on the second chart.
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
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
constexpr const char* kForms = "Enter\nEsc\nEsc\n";
// ... and the listing left to its end: it sees no key while the script idles.
constexpr const char* kPeriod = "Enter\nEsc\nEsc\nidle 0.1\n";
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

// "01.03.2026 07:15" from the batch's local moment "2026-03-01 07:15:40 -05:00" (the screen
// shows the minute the moment is in, as the batch's seconds do).
std::set<std::string> BatchLocalMinutes(const std::string& output) {
  static const std::regex moment(R"((\d{4})-(\d\d)-(\d\d) (\d\d):(\d\d):\d\d [+-]\d\d:\d\d)");
  std::set<std::string> out;
  for (auto m = std::sregex_iterator(output.begin(), output.end(), moment); m != std::sregex_iterator(); ++m)
    out.insert((*m)[3].str() + "." + (*m)[2].str() + "." + (*m)[1].str() + " " + (*m)[4].str() + ":" + (*m)[5].str());
  return out;
}

// The calendar's entries by start (Greenwich, "20260301T071540Z") with their descriptions.
std::set<std::string> CalendarStarts(const std::string& ics) {
  static const std::regex start(R"(DTSTART:(\d{8}T\d{6}Z))");
  std::set<std::string> out;
  for (auto m = std::sregex_iterator(ics.begin(), ics.end(), start); m != std::sregex_iterator(); ++m) out.insert((*m)[1]);
  return out;
}

// A list line's local moment ("01.03.2026 04:00") and its offset from the Greenwich time beside
// it, whole hours east.
struct ListedMoment {
  std::string local;
  int hours;
};
std::vector<ListedMoment> ListedMoments(const std::vector<std::string>& lines) {
  static const std::regex line(R"((\d\d\.\d\d\.\d{4}) (\d\d):(\d\d) Гр\.(\d\d):(\d\d)(..))");
  std::vector<ListedMoment> out;
  for (std::size_t k = 1; k < lines.size(); ++k) {
    std::smatch m;
    if (!std::regex_search(lines[k], m, line)) {
      ADD_FAILURE() << lines[k];
      continue;
    }
    const int day = m[6] == "-1" ? -1 : m[6] == "+1" ? 1 : 0;  // Greenwich's day beside the local one
    const int minutes = std::stoi(m[2]) * 60 + std::stoi(m[3]) - (std::stoi(m[4]) * 60 + std::stoi(m[5]) + day * 24 * 60);
    out.push_back({m[1].str() + " " + m[2].str() + ":" + m[3].str(), minutes / 60});
  }
  return out;
}

// The events of a screen's list (its NAME.evt) by their offset: hours east → lines.
std::map<int, int> OffsetsOf(const std::vector<ListedMoment>& moments) {
  std::map<int, int> out;
  for (const ListedMoment& m : moments) ++out[m.hours];
  return out;
}

// The place fields of the birth-data form typed as New York's.
constexpr const char* kNewYork = "Down\nDown\nDown\nDown\nDown\ntext 40.43\nDown\ntext -74\nEsc\n";
// From the transit menu's first row: the second chart's form, then down to the events.
const std::string kSecondInNewYork = std::string("Down\nEnter\n") + kNewYork + "Down\nDown\nDown\nDown\nDown\nDown\nDown\n";

TEST(EventsScenario, TheListShowsTheCivilTimeOfTheChartsPlace) {
  // Radix and second chart in New York while the user's correction is Moscow's +3: the list's
  // local moments are New York's, −5 hours before the clocks went forward on 8 March and −4
  // after, the local moments the batch gives for the same record; the calendar keeps Greenwich
  // moments, the batch's.
  const ScriptRun run = RunScript(NV_NUVESTRA_EXE, std::string("Enter\nF3\n") + kNewYork + "Enter\ndump main\n" +
                                                       kTransitMenu + kSecondInNewYork + kPeriod +
                                                       "dump list\nF2\nEsc\nF3\nEsc\n" + kLeave);
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  ASSERT_EQ(run.Text("main", 4, 3, 43), "R NonName 1.3.2026.9:0000(40.4300,-74.0000)");
  const std::vector<std::string> lines = Lines(run.ReadFile("NonName.evt"));
  ASSERT_GT(lines.size(), 100u);
  EXPECT_NE(run.Text("list", 3).find(lines[1]), std::string::npos) << lines[1];

  const std::string all(31, '1');
  const std::vector<std::string> events = {"--events", "NonName 1.3.2026.9:0000(40.4300,-74.0000)", "--from",
                                           "2026-03-01 09:00", "--to", "2026-05-31 09:00", "--objects", all,
                                           "--radix-objects", all, "--format"};
  std::vector<std::string> csv = events, ics = events;
  csv.push_back("csv");
  ics.push_back("ics");
  const ScriptRun batch = RunPlain(NV_NUVESTRA_EXE, csv);
  ASSERT_EQ(batch.exitCode, 0) << batch.errors;
  const std::set<std::string> expected = BatchLocalMinutes(batch.output);
  const std::vector<ListedMoment> moments = ListedMoments(lines);
  for (const ListedMoment& m : moments) EXPECT_EQ(expected.count(m.local), 1u) << m.local;
  const std::map<int, int> offsets = OffsetsOf(moments);
  EXPECT_EQ(offsets.size(), 2u);
  EXPECT_GT(offsets.count(-5) ? offsets.at(-5) : 0, 0);
  EXPECT_GT(offsets.count(-4) ? offsets.at(-4) : 0, 0);

  const ScriptRun calendar = RunPlain(NV_NUVESTRA_EXE, ics);
  ASSERT_EQ(calendar.exitCode, 0) << calendar.errors;
  const std::set<std::string> shown = CalendarStarts(run.ReadFile("NonName.ics")), listed = CalendarStarts(calendar.output);
  ASSERT_FALSE(shown.empty());
  for (const std::string& start : shown) EXPECT_EQ(listed.count(start), 1u) << start;
}

TEST(EventsScenario, TheListTakesTheZoneOfTheSecondChartsPlace) {
  // The radix stays in Moscow, the second chart (where the moving chart is cast) is in New York:
  // the list is in New York's civil time, not the radix's nor the user's +3.
  const ScriptRun run = RunScript(NV_NUVESTRA_EXE, std::string(kTransitMenu) + kSecondInNewYork + kPeriod + "F2\nEsc\n" + kLeave);
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  const std::map<int, int> offsets = OffsetsOf(ListedMoments(Lines(run.ReadFile("NonName.evt"))));
  EXPECT_EQ(offsets.size(), 2u);
  EXPECT_TRUE(offsets.count(-5) && offsets.count(-4));
}

TEST(EventsScenario, EscWhileTheListIsComputedStopsIt) {
  // The listing looks for a key after each moving object: the screen taken then shows the
  // "СЧЕТ" window with the first one counted, and the Esc typed ends the listing with no list,
  // the menu as it was.
  const ScriptRun run = RunScript(NV_NUVESTRA_EXE, std::string(kTransitMenu) + kToEvents + "dump menu\n" + kForms +
                                                       "dump counting\nEsc\ndump after\nEsc\nEsc\nAlt-X\n");
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_NE(run.Text("counting", 10).find("СЧЕТ"), std::string::npos) << run.Text("counting", 10);
  EXPECT_EQ(run.Text("counting", 11, 36, 8), "ШАГ=1   ");
  EXPECT_EQ(run.Text("counting", 2).find("СОБЫТИЯ ПЕРИОДА"), std::string::npos);
  for (int row = 3; row <= 24; ++row) {
    EXPECT_EQ(run.Text("after", row), run.Text("menu", row)) << row;
    for (int col = 1; col <= 80; ++col) ASSERT_EQ(run.Attr("after", row, col), run.Attr("menu", row, col)) << row << "," << col;
  }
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
