// Scenarios of the rectification screen on a known radix (12 March 1973, 21:43:24 local time,
// 59°57' N 30°19' E): its frames and help lines, an event date with the birth moved by four
// minutes while the directional moment follows, a birth-time search whose moment, put on the
// radix, makes the directed aspect exact on the event, the bank's keys, the filters, and the
// messages of keys that cannot act.
#include <gtest/gtest.h>

#include <string>

#include "run_script.h"

namespace nv::test {
namespace {

// The start-up notice, the radix typed into F3, then F4 and the last item of the analysis menu.
const std::string kOpen =
    "Esc\nF3\ntext Светлов_Иван\nDown\ntext 1973\nDown\ntext 3\nDown\ntext 12\nDown\n"
    "text 21.4324\nDown\ntext 59.57\nDown\ntext 30.19\nDown\nEsc\nF4\nUp\nEnter\n";
// F6 with the event date 1 March 1997; the searches it starts see no keys (idle).
const std::string kEvent = "F6\ntext 1997\nDown\ntext 3\nDown\ntext 1\nDown\nEsc\nidle 0.1\n";
// F4, a situation chosen, the form left as it is and the criteria not checked.
const std::string kSearch = "F4\n";
const std::string kUnchecked = "\nEsc\nidle 0.1\nDown\nEnter\n";

bool Contains(const ScriptRun& run, const std::string& dump, const std::string& text) {
  for (int row = 1; row <= 25; ++row)
    if (run.Text(dump, row).find(text) != std::string::npos) return true;
  return false;
}

TEST(RectificationScenario, TheScreenItsFramesAndHelpLines) {
  ScriptRun run = RunScript(NV_NUVESTRA_EXE, kOpen + "dump open\nUp\ndump up\nDown\nDown\ndump before\n"
                                                 "F2\ndump steps\nDown\nEnter\nUp\nUp\nUp\ndump month\n"
                                                 "Esc\nEnter\nEsc\ndump main\nAlt-X\n");
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_EQ(run.Text("open", 1, 1, 34), " F2-Шаг по времени (Alt)F3-Гермес ");
  EXPECT_EQ(run.Attr("open", 1, 2), 0x74);
  EXPECT_EQ(run.Attr("open", 1, 4), 0x70);
  EXPECT_EQ(run.Text("open", 1, 61, 3), "→←-");
  EXPECT_EQ(run.Attr("open", 1, 61), 0x74);
  EXPECT_EQ(run.Attr("open", 1, 63), 0x70);
  EXPECT_EQ(run.Text("open", 2, 24, 3), "↑↓-");
  EXPECT_EQ(run.Attr("open", 2, 71), 0x74);  // "Esc"
  EXPECT_EQ(run.Text("open", 3, 1, 40), "╔═════ДАТА ВРЕМЯ И МЕСТО РОЖДЕНИЯ══════╗");
  EXPECT_EQ(run.Attr("open", 3, 1), 0x1F);
  EXPECT_EQ(run.Text("open", 3, 41, 40), "╔═АСПЕКТЫ MC И Asc К РАДИКАЛЬНОЙ КАРТЕ═╗");
  EXPECT_EQ(run.Text("open", 14, 1, 40), "╔═════════БАНК ВРЕМЕН РОЖДЕНИЯ═════════╗");
  EXPECT_EQ(run.Text("open", 4, 2, 38), "12.03.1973 18:43;24 GMT               ");
  EXPECT_EQ(run.Attr("open", 4, 2), 0x1E);
  EXPECT_EQ(run.Text("open", 5, 2, 38), "Шир=  59.5700  Долг=  30.1900         ");
  EXPECT_EQ(run.Text("open", 8, 2, 38), std::string(38, ' '));  // no age before the first key
  EXPECT_EQ(run.Text("open", 11, 2, 24), "MC   Рак      29gr.17min");
  // Up: a year of direction; the Midheaven passes into Leo and its row lights up.
  EXPECT_EQ(run.Text("up", 8, 2, 17), "ВОЗРАСТ-  1.00 Г.");
  EXPECT_EQ(run.Text("up", 11, 2, 8), "MC   Лев");
  EXPECT_EQ(run.Attr("up", 11, 2), 0x3F);
  EXPECT_EQ(run.Attr("up", 12, 2), 0x1E);
  // A year before the radix reads as an age just below 360.
  EXPECT_EQ(run.Text("before", 8, 2, 17), "ВОЗРАСТ-359.00 Г.");
  // F2: the step menu; a month of direction three times from a year before.
  EXPECT_EQ(run.Text("steps", 4, 15, 10), "╔══Шаг═══╗");
  EXPECT_EQ(run.Text("steps", 5, 16, 5), "1 Год");
  EXPECT_EQ(run.Text("steps", 7, 16, 8), "1 Неделя");
  EXPECT_EQ(run.Text("month", 8, 2, 17), "ВОЗРАСТ-359.25 Г.");
  // The exit menu's first item keeps the bank and the main screen is back.
  EXPECT_TRUE(Contains(run, "main", "R Светлов_Иван 12.3.1973.18:4324"));
}

TEST(RectificationScenario, TheDirectionalMomentFollowsTheEventWhileTheBirthMoves) {
  ScriptRun run = RunScript(NV_NUVESTRA_EXE, kOpen + "Right\ndump refused\nEsc\n" + kEvent +
                                                 "dump event\nRight\nidle 0.1\ndump right\n"
                                                 "Left\nidle 0.1\nLeft\nidle 0.1\ndump left\nAlt-X\n");
  ASSERT_EQ(run.exitCode, 3) << run.errors;
  EXPECT_TRUE(Contains(run, "refused", "Перед сканированием даты рождения"));
  EXPECT_TRUE(Contains(run, "refused", "задайте дату события (клавиша F6)"));
  // The age the directed Midheaven stands for is the event's, whatever the birth moment.
  for (const char* dump : {"event", "right", "left"})
    EXPECT_EQ(run.Text(dump, 8, 2, 34), "ВОЗРАСТ- 23.97 Г.(1 Март. 1997 г.)") << dump;
  EXPECT_EQ(run.Text("event", 4, 2, 19), "12.03.1973 18:43;24");
  EXPECT_EQ(run.Text("right", 4, 2, 19), "12.03.1973 18:47;24");
  EXPECT_EQ(run.Text("left", 4, 2, 19), "12.03.1973 18:39;24");
  // Four minutes of birth move the directed Midheaven by about a degree.
  EXPECT_EQ(run.Text("event", 11, 2, 24), "MC   Лев      23gr.3min.");
  EXPECT_EQ(run.Text("right", 11, 2, 24), "MC   Лев      24gr.5min.");
  EXPECT_EQ(run.Text("left", 11, 2, 24), "MC   Лев      22gr.2min.");
  EXPECT_EQ(run.Text("event", 4, 42, 21), "MC - 59.09- УРАН    1");
}

TEST(RectificationScenario, TheFoundBirthMakesTheDirectedAspectExactOnTheEvent) {
  ScriptRun run = RunScript(NV_NUVESTRA_EXE, kOpen + kEvent + "F4\ndump menu\nEnter\ndump form\nEsc\nidle 0.1\n"
                                                 "dump check\nEnter\nidle 0.1\ndump bank\n"
                                                 "F5\ndump commands\nEnter\nidle 0.1\n" + kEvent +
                                                 "dump exact\nAlt-X\n");
  ASSERT_EQ(run.exitCode, 3) << run.errors;
  EXPECT_EQ(run.Text("menu", 3, 10, 21), "╔══Выбор ситуации═══╗");
  EXPECT_EQ(run.Text("menu", 4, 11, 19), "MC - 59.09- УРАН   ");
  EXPECT_EQ(run.Text("form", 10, 10, 8), "╔═══════");
  EXPECT_TRUE(Contains(run, "form", "MC - 59.09- УРАН    1"));  // the form's title
  EXPECT_TRUE(Contains(run, "form", " Год....... 1997"));
  EXPECT_TRUE(Contains(run, "check", "Проверяем ТРУТИНУ ГЕРМЕСА,БОНАТИ и ГЕРИХА"));
  // The record: the angle, the aspect's degrees, the object, the status (checked, no criterion
  // holds for this birth, so no box was shown), the birth moment.
  EXPECT_EQ(run.Text("bank", 15, 2, 21), "MC -60  - УРАН   *12.");
  EXPECT_FALSE(Contains(run, "bank", "ТРУТИНА ГЕРМЕСА"));
  const std::string moment = run.Text("bank", 15, 20, 19);
  EXPECT_EQ(run.Text("commands", 9, 1, 39), "╔═════Команды БАНКА РАДИКСНЫХ ДАТ═════╗");
  EXPECT_EQ(run.Text("commands", 15, 1, 1), "►");
  // Put on the radix and directed to the same event, the Midheaven stands 60° from Uranus.
  EXPECT_EQ(run.Text("exact", 4, 2, 19), moment);
  EXPECT_EQ(run.Text("exact", 4, 42, 19), "MC - 60.00- УРАН   ");
  EXPECT_EQ(run.Text("exact", 15, 1, 1), "►");  // Enter leaves the mark
}

TEST(RectificationScenario, TheBankKeysDeleteMarkAndChoose) {
  // Three searches on the three situations: Uranus from the Midheaven, the Moon and Jupiter
  // from the Ascendant.
  const std::string three = kSearch + "Enter" + kUnchecked + kSearch + "Down\nEnter" + kUnchecked + kSearch +
                            "Down\nDown\nEnter" + kUnchecked;
  ScriptRun run = RunScript(NV_NUVESTRA_EXE, kOpen + "F5\ndump empty\nEsc\n" + kEvent + three +
                                                 "dump three\nF5\nDown\nSpace\ndump marked\nDown\nDel\ndump deleted\n"
                                                 "Up\nEnter\nidle 0.1\ndump chosen\nF5\nDel\nDel\ndump emptied\n"
                                                 "Alt-X\n");
  ASSERT_EQ(run.exitCode, 3) << run.errors;
  EXPECT_TRUE(Contains(run, "empty", "БАНК ДАТ ПУСТ !"));
  EXPECT_EQ(run.Text("three", 15, 2, 18), "MC -60  - УРАН    ");
  EXPECT_EQ(run.Text("three", 16, 2, 18), "ASC-120 - ЛУНА    ");
  EXPECT_EQ(run.Text("three", 17, 2, 18), "ASC-90  - ЮПИТЕР  ");
  EXPECT_EQ(run.Text("three", 18, 2, 10), std::string(10, ' '));
  const std::string first = run.Text("three", 15, 20, 19), second = run.Text("three", 16, 20, 19);
  EXPECT_NE(first, second);
  // Space marks record 2.
  EXPECT_EQ(run.Attr("marked", 16, 2), 0x3F);
  EXPECT_EQ(run.Attr("marked", 15, 2), 0x1E);
  EXPECT_EQ(run.Text("marked", 16, 1, 1), "►");
  // Delete on the last record: two are left and the cursor moves up to record 2.
  EXPECT_EQ(run.Text("deleted", 17, 2, 10), std::string(10, ' '));
  EXPECT_EQ(run.Text("deleted", 16, 1, 1), "►");
  EXPECT_EQ(run.Text("deleted", 17, 1, 1), "║");
  // Enter on record 1 puts its moment on the radix.
  EXPECT_EQ(run.Text("chosen", 4, 2, 19), first);
  EXPECT_EQ(run.Text("chosen", 15, 1, 1), "►");  // Enter leaves the mark on the record chosen
  EXPECT_EQ(run.Text("chosen", 10, 2, 10), run.Text("three", 10, 2, 10));  // the command window is gone
  // Deleting both ends the commands with an empty bank and no mark.
  EXPECT_EQ(run.Text("emptied", 15, 2, 10), std::string(10, ' '));
  EXPECT_EQ(run.Text("emptied", 15, 1, 1), "║");
  EXPECT_EQ(run.Text("emptied", 10, 2, 10), run.Text("three", 10, 2, 10));  // the window is restored
}

TEST(RectificationScenario, FiltersHideAPlanetOnlyWhenAllThreeLeaveItOut) {
  // Uranus stands in house 1 and rules no house of this chart. Take it off the planet bar
  // (item 8), then house 1 off the house bar: the Midheaven's sextile to it goes.
  ScriptRun run = RunScript(NV_NUVESTRA_EXE, kOpen + kEvent + "F8\ndump f8\n"
                                                 "Right\nRight\nRight\nRight\nRight\nRight\nRight\nSpace\nEsc\n"
                                                 "dump planetOff\nF8\nDown\nSpace\nEsc\ndump houseOff\nAlt-X\n");
  ASSERT_EQ(run.exitCode, 3) << run.errors;
  EXPECT_EQ(run.Text("f8", 6, 2, 3), "╔══");
  EXPECT_TRUE(Contains(run, "f8", "ДИРЕКТНЫЕ MC и ASC"));
  EXPECT_TRUE(Contains(run, "f8", "УЧИТЫВАЮТСЯ АСПЕКТЫ К ПЛАНЕТАМ НАХОДЯЩИХСЯ В ДОМАХ"));
  EXPECT_EQ(run.Text("f8", 8, 5, 7), "СОЛНЦЕ ");
  EXPECT_EQ(run.Attr("f8", 8, 5), 0x47);  // the first item of the active bar
  EXPECT_EQ(run.Attr("f8", 12, 4), 0x3F);
  EXPECT_EQ(run.Text("planetOff", 4, 42, 19), "MC - 59.09- УРАН   ");
  EXPECT_FALSE(Contains(run, "houseOff", "УРАН"));
  EXPECT_TRUE(Contains(run, "houseOff", "ASC-120.37- ЛУНА    9  $10"));
}

TEST(RectificationScenario, CriteriaTrutinaTableHouseObjectsAndAFullBank) {
  // In 2003 the only situation is the Ascendant's trine to the Part of Fortune, a house object.
  const std::string event2003 = "F6\ntext 2003\nDown\ntext 9\nDown\ntext 1\nDown\nEsc\nidle 0.1\n";
  std::string tenSearches;
  for (int i = 0; i < 10; ++i) tenSearches += kSearch + "Enter" + kUnchecked;
  ScriptRun run = RunScript(NV_NUVESTRA_EXE, kOpen + "F3\nidle 0.1\ndump box\nEsc\nAlt-F3\nidle 0.1\ndump table\n"
                                                 "Esc\n" + event2003 + "F4\ndump bar\nEnter\ndump afterBar\n" +
                                                 kEvent + tenSearches + "dump full\nF4\ndump refused\nAlt-X\n");
  ASSERT_EQ(run.exitCode, 3) << run.errors;
  // The box: Bonati's midpoint of the Sun and Neptune on the lower meridian; the other rows blank.
  EXPECT_EQ(run.Text("box", 17, 20, 46), "╔══════════ ТРУТИНА ГЕРМЕСА ═════════════════╗");
  EXPECT_EQ(run.Text("box", 18, 21, 44), std::string(44, ' '));
  EXPECT_EQ(run.Text("box", 20, 21, 40), "СP. ТЧК  СОЛНЦЕ  -  НЕПТУН  соед.  НАДИР");
  EXPECT_EQ(run.Attr("box", 20, 21), 0x7F);
  EXPECT_EQ(run.Attr("box", 18, 21), 0x79);
  EXPECT_EQ(run.Text("box", 22, 21, 44), std::string(44, ' '));
  // The table: 22 rows two minutes apart, the radix on row 13 alone with ">".
  EXPECT_TRUE(Contains(run, "table", "═ПРОВЕРКА ВЫПОЛНЕНИЯ ТРУТИНЫ ГЕРМЕСА═"));
  for (int row = 3; row <= 24; ++row)
    EXPECT_EQ(run.Text("table", row, 5, 1), row == 13 ? ">" : " ") << row;
  EXPECT_EQ(run.Text("table", 3, 6, 19), "12.03.1973 18:23;24");
  EXPECT_EQ(run.Text("table", 13, 6, 47), "12.03.1973 18:43;24   НЕ ВЫПОЛНЯЕТСЯ      81.58");
  EXPECT_EQ(run.Text("table", 24, 6, 19), "12.03.1973 19:05;24");
  EXPECT_EQ(run.Attr("table", 13, 6), 0x30);
  // A house object is listed, but with no other situation F4 says there is nothing to search
  // instead of a menu of blank items.
  EXPECT_EQ(run.Text("bar", 4, 42, 21), "ASC-120.17- ФОРТ.   9");
  EXPECT_TRUE(Contains(run, "bar", "НЕТ АСПЕКТОВ ДЛЯ ПОИСКА ВРЕМЕНИ РОЖДЕНИЯ !"));
  EXPECT_NE(run.Text("bar", 4, 11, 1), "▓");
  EXPECT_FALSE(Contains(run, "afterBar", "Окончив редактирование"));
  EXPECT_EQ(run.Text("afterBar", 15, 2, 10), std::string(10, ' '));
  // Ten records fill the bank; the eleventh search is refused.
  EXPECT_EQ(run.Text("full", 24, 2, 18), "MC -60  - УРАН    ");
  EXPECT_TRUE(Contains(run, "refused", "БАНК РАДИКСНЫХ ДАТ может содержать не более 10 зиписей !"));
  EXPECT_TRUE(Contains(run, "refused", "Освободите БАНК от ненужных записей (F5 Delete)"));
}

TEST(RectificationScenario, EscDuringTheTrutinaTableStopsItsSearches) {
  // Esc reaches the first row's search: that row says so, the others stay empty, and the
  // table waits for another Esc.
  ScriptRun run = RunScript(NV_NUVESTRA_EXE, kOpen + "Alt-F3\nEsc\ndump stopped\nEsc\ndump back\nAlt-X\n");
  ASSERT_EQ(run.exitCode, 3) << run.errors;
  EXPECT_EQ(run.Text("stopped", 3, 5, 33), " 12.03.1973 18:23;24     ПРЕРВАНО");
  for (int row = 4; row <= 24; ++row) EXPECT_EQ(run.Text("stopped", row, 5, 40), std::string(40, ' ')) << row;
  EXPECT_EQ(run.Text("back", 3, 1, 40), "╔═════ДАТА ВРЕМЯ И МЕСТО РОЖДЕНИЯ══════╗");
}

}  // namespace
}  // namespace nv::test
