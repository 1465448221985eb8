// Scenarios of the main screen: the notice, the status lines, the clock, the free-memory
// figure, the blanking, the help screen, the end of the script, --help and --version.
#include <gtest/gtest.h>

#include "run_script.h"

namespace nv::test {
namespace {

std::string Repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

TEST(MainScreen, StartsWithTheNoticeThenShowsTheStatusLinesAndTheClock) {
  ScriptRun run = RunScript(NV_NUVESTRA_EXE, "dump notice\nEnter\ndump main\nF5\ndump after_key\nAlt-X\n");
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  // The notice: a box at (25, 8) in 0x1F titled with the version, over the work area.
  EXPECT_EQ(run.Text("notice", 8, 25, 1), "╔");
  EXPECT_NE(run.Text("notice", 8, 25, 56).find("════════════ v.3.00 "), std::string::npos);
  EXPECT_EQ(run.Text("notice", 14, 25, 1), "╚");
  EXPECT_TRUE(run.AttrRun("notice", 9, 25, 20, 0x1F));
  EXPECT_EQ(run.Text("notice", 9, 24, 1), "▓");
  // The main screen.
  EXPECT_EQ(run.Text("main", 1), " F2-Включение  F3-Дата F4-Анализ  F6-Конфигурация (Alt,Ctrl)F7-Работа с Б.Д.    ");
  EXPECT_EQ(run.Text("main", 25), "Alt-F3-Графика Shift-F3-Информ.Файл F8-Сохр.конфиг. F1-Подсказка Alt-X-Выход    ");
  EXPECT_TRUE(run.AttrRun("main", 1, 2, 2, 0x74));    // "F2"
  EXPECT_TRUE(run.AttrRun("main", 1, 4, 10, 0x70));   // "-Включение"
  EXPECT_TRUE(run.AttrRun("main", 25, 1, 6, 0x74));   // "Alt-F3"
  EXPECT_TRUE(run.AttrRun("main", 25, 7, 9, 0x70));
  // The clock at row 2, column 31, over the black work area: written in light grey there.
  EXPECT_EQ(run.Text("main", 2, 31, 40), " 2026 г 03 мec 01 д - 12 ч. 00 мин. 00 с");
  EXPECT_EQ(run.Text("main", 2, 1, 30), Repeat("▓", 30));
  EXPECT_TRUE(run.AttrRun("main", 2, 1, 30, 0x00));
  EXPECT_TRUE(run.AttrRun("main", 2, 31, 40, 0x07));
  EXPECT_TRUE(run.AttrRun("main", 2, 71, 10, 0x00));
  for (int row = 3; row <= 24; ++row) {
    if (row == 4 || row == 5) continue;  // the record list: the two slots
    EXPECT_EQ(run.Text("main", row), Repeat("▓", 80)) << row;
    EXPECT_TRUE(run.AttrRun("main", row, 1, 80, 0x00)) << row;
  }
  EXPECT_EQ(run.Text("main", 4, 1, 44), "▓▓R NonName 1.3.2026.9:0000(55.3000,37.1800)");
  EXPECT_EQ(run.Text("main", 5, 1, 44), "▓▓T ТРАНЗИТ 1.3.2026.9:0000(55.3000,37.1800)");
  EXPECT_TRUE(run.AttrRun("main", 4, 3, 77, 0x4F));  // the cursor on entry 1
  EXPECT_TRUE(run.AttrRun("main", 5, 3, 77, 0x1E));
  EXPECT_EQ(run.Text("main", 4, 80, 1), "▓");
  // After a key: the free memory with its unit in the four columns after "Alt-X-Выход",
  // which stays whole.
  EXPECT_EQ(run.Text("after_key", 25, 66, 11), "Alt-X-Выход");
  const std::string figure = run.Text("after_key", 25, 77, 4);
  ASSERT_EQ(figure.size(), 4u);
  EXPECT_NE(std::string("KMG").find(figure.back()), std::string::npos) << figure;
  EXPECT_EQ(figure.substr(0, 3).find_first_not_of(" 0123456789"), std::string::npos) << figure;
  EXPECT_TRUE(run.AttrRun("after_key", 25, 77, 4, 0x1F));
}

TEST(MainScreen, TheClockRunsOnAndTheScreenBlanksAfterAHundredSeconds) {
  RunOptions newYear;
  newYear.clock = "2026-12-31 23:59:30";
  ScriptRun run = RunScript(NV_NUVESTRA_EXE,
                            "Enter\nidle 65\ndump later\nidle 36\ndump blank\n"
                            "Space\ndump restored\nF1\ndump help\nEsc\nAlt-X\n",
                            newYear);
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_EQ(run.Text("later", 2, 31, 40), " 2027 г 01 мec 01 д - 00 ч. 00 мин. 35 с");
  for (int row = 1; row <= 25; ++row) {
    EXPECT_EQ(run.Text("blank", row), std::string(80, ' ')) << row;
    EXPECT_TRUE(run.AttrRun("blank", row, 1, 80, 0x03)) << row;
  }
  // The key that wakes the screen only restores it; the next key acts again.
  EXPECT_EQ(run.Text("restored", 1, 1, 13), " F2-Включение");
  EXPECT_EQ(run.Text("restored", 2, 31, 40), " 2027 г 01 мec 01 д - 00 ч. 01 мин. 11 с");
  EXPECT_EQ(run.Text("help", 2, 5, 2), "F3");
}

TEST(MainScreen, HelpScreenAndBackWithEsc) {
  ScriptRun run = RunScript(NV_NUVESTRA_EXE, "Enter\nF1\ndump help\nEnter\ndump still\nEsc\ndump main\nAlt-X\n");
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_EQ(run.Text("help", 1), "╔════════════════Астрологический процессор NUVESTRA версия 3.0═════════════════╗");
  EXPECT_TRUE(run.AttrRun("help", 1, 18, 45, 0x1F));
  EXPECT_EQ(run.Text("help", 3, 5, 73), "F2     - Задание  астрологических об\"ектов,включенных в радикальную карту");
  EXPECT_TRUE(run.AttrRun("help", 3, 5, 73, 0x1E));
  EXPECT_EQ(run.Text("help", 10, 2, 77), "F4-Листание в окне всех аспектов                 Ctrl-F4 - очистить это окно)");
  EXPECT_TRUE(run.AttrRun("help", 10, 2, 77, 0x1B));
  EXPECT_EQ(run.Text("help", 14, 25, 23), "РАБОТА С БАЗАМИ ДАННЫХ:");
  EXPECT_EQ(run.Attr("help", 14, 25), 0x1F);
  EXPECT_EQ(run.Text("help", 23, 5, 62), "Space-Пометить запись, Deletе-уничтожить записи оперативной БД");
  EXPECT_EQ(run.Text("help", 25, 1, 1), "╚");
  EXPECT_EQ(run.Text("still", 1), run.Text("help", 1));  // only Esc closes it
  EXPECT_EQ(run.Text("main", 1, 1, 13), " F2-Включение");
  EXPECT_EQ(run.Text("main", 10), Repeat("▓", 80));
}

TEST(MainScreen, AScriptThatRunsOutEndsWithStatusThreeAndAFinalDump) {
  ScriptRun run = RunScript(NV_NUVESTRA_EXE, "Enter\nF4\n");
  EXPECT_EQ(run.exitCode, 3);
  ASSERT_TRUE(run.HasDump("final"));
  EXPECT_EQ(run.Text("final", 5, 49, 16), " Разворот Фигуры");  // it stopped in the F4 menu
}

TEST(MainScreen, AltXEndsWithStatusZeroWithoutAFinalDump) {
  ScriptRun run = RunScript(NV_NUVESTRA_EXE, "Enter\nAlt-X\n");
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_FALSE(run.HasDump("final"));
}

TEST(CommandLine, HelpVersionAndWrongOptions) {
  ScriptRun help = RunPlain(NV_NUVESTRA_EXE, {"--help"});
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_NE(help.output.find("--backend"), std::string::npos);
  EXPECT_NE(help.output.find("/B dir"), std::string::npos);
  ScriptRun version = RunPlain(NV_NUVESTRA_EXE, {"--version"});
  EXPECT_EQ(version.exitCode, 0);
  EXPECT_EQ(version.output, "nuvestra 3.00\n");
  ScriptRun wrong = RunPlain(NV_NUVESTRA_EXE, {"--clock", "yesterday"});
  EXPECT_EQ(wrong.exitCode, 2);
  EXPECT_NE(wrong.errors.find("--clock"), std::string::npos);
}

}  // namespace
}  // namespace nv::test
