// Scenarios of the record list and the database keys, and of the selection lists, as a user
// works them in the headless front end: store with Alt-F7 and read back with F7, load a whole
// file with Ctrl-F7, mark, delete and move records, the F2 object sets and the Alt-F2 aspects.
#include <gtest/gtest.h>

#include "run_script.h"

namespace nv::test {
namespace {

std::string Lines(int from, int to) {
  std::string s;
  for (int i = from; i <= to; ++i) s += "N" + std::to_string(i) + " " + std::to_string(i % 28 + 1) + ".1.2000.12:0000\r\n";
  return s;
}

std::string Repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

// At the fixed clock (12:00 local, three hours east) slot 1 is NonName at 09:00 Greenwich time
// at the default place 55°30' N, 37°18' E.
const std::string kRadixLine = "NonName 1.3.2026.9:0000(55.3000,37.1800)";

TEST(DatabaseScenario, AltF7StoresTheRadixAndF7ReadsItBackIntoSlotTwo) {
  RunOptions options;
  // CP866 like every database file; the last line has no line break.
  options.files["DATES.DDD"] = cp866::FromUtf8("Петров_Иван 12.3.1973.21:4324(55.45,37.35)");
  ScriptRun run = RunScript(NV_NUVESTRA_EXE,
                            "Enter\nAlt-F7\ndump stored\nEsc\n"
                            "F7\ndump pick\nDown\nEnter\ndump menu\nDown\nEnter\ndump main\n"
                            "F7\ndump pick_again\nEsc\nAlt-X\n",
                            options);
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_EQ(run.ReadFile("DATES.DDD"),
            cp866::FromUtf8("Петров_Иван 12.3.1973.21:4324(55.45,37.35)\r\n") + kRadixLine + "\r\n");
  EXPECT_NE(run.Text("stored", 10, 5, 60).find("ЗАНЕСЕНА ЗАПИСЬ"), std::string::npos);
  EXPECT_NE(run.Text("stored", 11, 1, 80).find(kRadixLine), std::string::npos);
  // The pick list of the file's lines.
  EXPECT_NE(run.Text("pick", 2, 2, 77).find("БАЗА ДАННЫХ ИЗ ФАЙЛА DATES.DDD"), std::string::npos);
  EXPECT_EQ(run.Text("pick", 3, 3, 42), "Петров_Иван 12.3.1973.21:4324(55.45,37.35)");
  EXPECT_EQ(run.Text("pick", 4, 3, 40), kRadixLine);
  EXPECT_NE(run.Text("menu", 5).find("ПОМЕСТИЬ ЗАПИСЬ НА 1-Е МЕСТО"), std::string::npos);
  // Entry 2 now shows the stored record; entry 1 is the radix as before.
  EXPECT_EQ(run.Text("main", 4, 3, 42), "R " + kRadixLine);
  EXPECT_EQ(run.Text("main", 5, 3, 42), "T " + kRadixLine);
  EXPECT_EQ(run.Attr("main", 4, 3), 0x4F);  // the cursor on entry 1
  EXPECT_EQ(run.Attr("main", 5, 3), 0x1E);
  // The pick list opens again on the line chosen last.
  EXPECT_EQ(run.Attr("pick_again", 4, 3), 0x4F);
}

TEST(DatabaseScenario, AUtf8FileFromAnEditorReadsAndStaysUtf8) {
  RunOptions options;
  // As a text editor saves it: UTF-8, LF, the place with two decimals.
  options.files["DATES.DDD"] = "Петров_Иван 12.3.1973.21:4324(55.45,37.35)\nKraków_Jan 1.2.1990.10:0000\n";
  ScriptRun run = RunScript(NV_NUVESTRA_EXE,
                            "Enter\nF7\ndump pick\nEnter\nEnter\ndump main\n"
                            "F7\nDown\nEnter\nEnter\ndump second\nAlt-F7\nEsc\nAlt-X\n",
                            options);
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_NE(run.Text("pick", 2, 2, 77).find("БАЗА ДАННЫХ ИЗ ФАЙЛА DATES.DDD (UTF-8)"), std::string::npos);
  EXPECT_EQ(run.Text("pick", 3, 3, 42), "Петров_Иван 12.3.1973.21:4324(55.45,37.35)");
  EXPECT_EQ(run.Text("pick", 4, 3, 27), "Krakow_Jan 1.2.1990.10:0000");
  EXPECT_EQ(run.Text("main", 4, 3, 48), "R Петров_Иван 12.3.1973.21:4324(55.4500,37.3500)");
  EXPECT_EQ(run.Text("second", 4, 3, 29), "R Krakow_Jan 1.2.1990.10:0000");
  // Alt-F7 added the radix in UTF-8 with LF, its name as the file spells it.
  EXPECT_EQ(run.ReadFile("DATES.DDD"),
            "Петров_Иван 12.3.1973.21:4324(55.45,37.35)\nKraków_Jan 1.2.1990.10:0000\n"
            "Kraków_Jan 1.2.1990.10:0000\n");
}

TEST(DatabaseScenario, CtrlF7ShowsTheBarInOneColourAndDirectoriesInTheirOwn) {
  RunOptions options;
  options.directories = {"alpha", "beta", "gamma"};
  options.files["people.DDD"] = Lines(1, 2);
  // ../ alpha/ beta/ gamma/ in the first row, people.DDD below; the bar walks over all five.
  ScriptRun run = RunScript(NV_NUVESTRA_EXE,
                            "Enter\nCtrl-F7\ndump p1\nRight\ndump p2\nRight\ndump p3\nRight\ndump p4\n"
                            "Right\ndump p5\nEsc\nAlt-X\n",
                            options);
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  struct Cell {
    int row, col;
  };
  const Cell items[] = {{9, 21}, {9, 35}, {9, 49}, {9, 63}, {10, 21}};
  EXPECT_EQ(run.Text("p1", 9, 22, 3), "../");
  EXPECT_EQ(run.Text("p1", 9, 36, 6), "alpha/");
  EXPECT_EQ(run.Text("p1", 10, 22, 10), "people.DDD");
  const int bar = run.Attr("p1", 9, 21);
  for (int step = 1; step <= 5; ++step) {
    const std::string dump = "p" + std::to_string(step);
    for (int k = 0; k < 5; ++k) {
      const int attr = run.Attr(dump, items[k].row, items[k].col);
      if (k == step - 1) {
        EXPECT_EQ(attr, bar) << dump << " item " << k + 1 << " under the bar";
      } else {
        EXPECT_NE(attr, bar) << dump << " item " << k + 1;
        // Directories in their colour, the file in the window's.
        EXPECT_EQ(attr, k < 4 ? 0x71 : 0x70) << dump << " item " << k + 1;
      }
    }
  }
}

TEST(DatabaseScenario, CtrlF7LoadsAWholeFileThenRecordsAreMarkedDeletedAndMoved) {
  RunOptions options;
  options.files["people.DDD"] = Lines(1, 5);
  options.files["notes.txt"] = "not a database";
  ScriptRun run = RunScript(NV_NUVESTRA_EXE,
                            "Enter\nCtrl-F7\ndump picker\nRight\nEnter\ndump use_menu\nDown\nEnter\n"
                            "dump loaded\n"
                            "Down\nDown\nDown\nSpace\nDown\nSpace\ndump marked\n"
                            "Delete\nDown\nEnter\ndump deleted\n"
                            "Enter\ndump moved\n"
                            "Delete\nDown\nDown\nEnter\ndump all_gone\nAlt-X\n",
                            options);
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  // The picker shows the parent and the files of the mask, case ignored.
  EXPECT_EQ(run.Text("picker", 9, 21, 14), " ../          ");
  EXPECT_EQ(run.Text("picker", 9, 35, 14), " people.DDD   ");
  EXPECT_NE(run.Text("picker", 8, 20, 58).find("*.dd*"), std::string::npos);
  EXPECT_NE(run.Text("use_menu", 5).find(" ИСПОЛЬЗОВАТЬ ЭТУ БАЗУ ДАННЫХ В ПРОЦЕССЕ РАБОТЫ"), std::string::npos);
  for (int i = 1; i <= 5; ++i)
    EXPECT_EQ(run.Text("loaded", 5 + i, 3, 21), std::to_string(i + 2) + " N" + std::to_string(i) + " " +
                                                    std::to_string(i + 1) + ".1.2000.12:0000") << i;
  EXPECT_EQ(run.Text("loaded", 11, 3, 1), "▓");
  // Entries 4 and 5 marked, the cursor on 5.
  EXPECT_EQ(run.Attr("marked", 7, 3), 0x3F);
  EXPECT_EQ(run.Attr("marked", 8, 3), 0x5E);
  EXPECT_EQ(run.Attr("marked", 6, 3), 0x1E);
  // "ОЧИСТИТЬ ПОМЕЧЕННЫЕ ЗАПИСИ": N2 and N3 go, the rest closes up; the cursor comes back to
  // the last entry.
  EXPECT_EQ(run.Text("deleted", 6, 3, 4), "3 N1");
  EXPECT_EQ(run.Text("deleted", 7, 3, 4), "4 N4");
  EXPECT_EQ(run.Text("deleted", 8, 3, 4), "5 N5");
  EXPECT_EQ(run.Text("deleted", 9, 3, 1), "▒");
  EXPECT_EQ(run.Attr("deleted", 8, 3), 0x4F);
  // Enter: N5 becomes the radix, the radix takes N5's place.
  EXPECT_EQ(run.Text("moved", 4, 3, 26), "R N5 6.1.2000.12:0000     ");
  EXPECT_EQ(run.Text("moved", 8, 3, 10), "5 NonName ");
  // "ОЧИСТИТЬ ВСЕ ЗАПИСИ" leaves the two slots.
  EXPECT_EQ(run.Text("all_gone", 4, 3, 4), "R N5");
  EXPECT_EQ(run.Text("all_gone", 6, 3, 1), "▒");
  EXPECT_EQ(run.Attr("all_gone", 4, 3), 0x4F);
}

TEST(DatabaseScenario, AWholeDatabaseFillsTheListToAThousandAndTheCursorStopsThere) {
  RunOptions options;
  options.files["big.ddd"] = Lines(1, 1005);
  ScriptRun run = RunScript(NV_NUVESTRA_EXE,
                            "Enter\nCtrl-F7\nRight\nEnter\nDown\nEnter\n" + Repeat("Down\n", 1010) +
                                "dump bottom\nAlt-X\n",
                            options);
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_EQ(run.Text("bottom", 24, 3, 26), "1000 N998 19.1.2000.12:000");
  EXPECT_EQ(run.Attr("bottom", 24, 3), 0x4F);
  EXPECT_EQ(run.Text("bottom", 6, 3, 9), "982 N980 ");
}

TEST(DatabaseScenario, F2InsertSetsAPresetAndAltF2TheAspects) {
  ScriptRun run = RunScript(NV_NUVESTRA_EXE,
                            "Enter\nF2\ndump f2\nInsert\ndump presets\nUp\nEnter\ndump cleared\nEsc\n"
                            "F2\ndump reopened\nEsc\ndump main\n"
                            "Alt-F2\nInsert\n" + Repeat("Down\n", 12) + "Enter\ndump aspects\nEsc\n"
                            "F4\nEnter\nEnter\ndump transit_objects\nEsc\nEsc\nEsc\nAlt-X\n");
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_EQ(run.Text("f2", 25, 1, 16), " Space - Пометка");
  EXPECT_NE(run.Text("f2", 2, 5, 53).find("Учет об\"ектов"), std::string::npos);
  EXPECT_EQ(run.Text("f2", 3, 6, 20), " Солнце       -учит.");
  EXPECT_EQ(run.Attr("f2", 3, 6), 0x2F);
  EXPECT_NE(run.Text("presets", 10, 20, 40).find("Набор объектов"), std::string::npos);
  EXPECT_EQ(run.Text("cleared", 3, 6, 20), " Солнце       -нет  ");
  EXPECT_EQ(run.Attr("cleared", 3, 6), 0x47);
  EXPECT_EQ(run.Text("reopened", 4, 31, 20), " Венера       -нет  ");  // slot 1 kept the set
  EXPECT_EQ(run.Text("main", 25, 1, 14), "Alt-F3-Графика");
  // "Все": all 21 kinds marked.
  EXPECT_NE(run.Text("aspects", 9, 18, 48).find("АСПЕКТЫ (Ins-Набор Space-Инверсия)"), std::string::npos);
  EXPECT_EQ(run.Attr("aspects", 10, 19), 0x2F);  // kind 1 under the bar
  EXPECT_EQ(run.Attr("aspects", 15, 19), 0x31);  // kind 21
  EXPECT_NE(run.Text("transit_objects", 2, 5, 53).find("Транзитные Об\"екты"), std::string::npos);
  EXPECT_EQ(run.Text("transit_objects", 3, 6, 20), " Солнце       -учит.");
  EXPECT_EQ(run.Text("transit_objects", 8, 6, 4), " Асц");  // object 10 starts row 6 of items
  EXPECT_EQ(run.Text("transit_objects", 8, 20, 5), "-нет ");
}

}  // namespace
}  // namespace nv::test
