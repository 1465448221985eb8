// Scenarios of the Hoff table screen and of Shift-F3: what a user sees and the file written.
#include <gtest/gtest.h>

#include <string>

#include "run_script.h"

namespace nv::test {
namespace {

// Date and time run together: 21:4324 is 21h43m24s, as the table's title shows it. The tests
// convert the record to CP866 before it goes into DATES.DDD.
const std::string kPetrov = "Петров_Иван 12.3.1973.21:4324(55.45,37.35)";
// Start-up notice away, the database record onto the radix.
const std::string kRadixFromDatabase = "Enter\nF7\nEnter\nEnter\n";

TEST(HoffScreen, ShowsTheTableWithTheAspectedCellsHighlighted) {
  RunOptions options;
  options.files["DATES.DDD"] = cp866::FromUtf8(kPetrov);
  // The first Esc goes back from the table to its menu, so one Down and Enter open the second
  // scheme; the last three leave that table and the menus before Alt-X.
  ScriptRun run = RunScript(NV_NUVESTRA_EXE,
                            kRadixFromDatabase + "F4\nDown\nDown\nDown\nDown\nEnter\nEnter\ndump zodiacal\nEsc\n"
                                                 "Down\nEnter\ndump earthly\nEsc\nEsc\nEsc\nAlt-X\n",
                            options);
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_NE(run.Text("zodiacal", 1).find("Зодиакальная схема 12.3.1973 21h43m24s радикс"), std::string::npos);
  EXPECT_EQ(run.Text("zodiacal", 4, 2, 77),
            " Рад.Дом. Пл. Лун.Сол.Мер.Вен.Мар.Юпи.Сат.Ура.Неп.Плу.Зод.Л/Уз.Сум.Мах ЦТ Экс");
  // The Moon's row: the pair Moon–Pluto is in aspect; the markers take no place.
  EXPECT_EQ(run.Text("zodiacal", 5, 3, 76),
            "4   4   Лун  0   3   3   1   2   0   5   3   0   1A  0   1   =19  5  0    1 ");
  // The three runs cover columns 3-51, 52-55 and 56-75; column 52 is where the header has Плу., so
  // only the cell "1A" changes colour. The row's numbers add up to its sum:
  // 0+3+3+1+2+0+5+3+0+1+0+1=19.
  EXPECT_TRUE(run.AttrRun("zodiacal", 5, 3, 49, 0x30));
  EXPECT_TRUE(run.AttrRun("zodiacal", 5, 52, 4, 0x34));
  EXPECT_TRUE(run.AttrRun("zodiacal", 5, 56, 20, 0x30));
  // 48 blanks and 18 characters fill the 66 cells, so the total starts in column 50.
  EXPECT_EQ(run.Text("zodiacal", 18, 2, 66), std::string(48, ' ') + "Итоговая сумма=270");
  EXPECT_NE(run.Text("earthly", 1).find("Земная схема"), std::string::npos);
  EXPECT_EQ(run.Text("earthly", 4, 2, 9), " Рад.Дом.");
}

TEST(ReportScenario, ShiftF3WritesTheReportIntoTheReportDirectory) {
  RunOptions options;
  options.files["DATES.DDD"] = cp866::FromUtf8(kPetrov);
  options.directories = {"rep"};
  options.args = {"/B", "rep"};
  ScriptRun run = RunScript(NV_NUVESTRA_EXE, kRadixFromDatabase + "Shift-F3\ndump done\nEsc\nAlt-X\n", options);
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_NE(run.Text("done", 12).find("Файл  создан  !"), std::string::npos);
  // The file name keeps eight characters of the chart's name, Петров_Иван giving Петров_И. A
  // missing file reads as an empty string and fails the next check.
  const std::string report = run.ReadFile("rep/" + cp866::TextToUtf8(cp866::FromUtf8("Петров_И.inf")));
  // Eight spaces, eleven CP866 bytes of name and CR LF make 21.
  EXPECT_EQ(report.substr(0, 21), "        " + cp866::FromUtf8("Петров_Иван") + "\r\n");
  EXPECT_NE(report.find("\r\n\f\r\n"), std::string::npos);  // the form feed before the Hoff tables
}

TEST(ReportScenario, ChartNameWithDirectoriesStaysInTheReportDirectory) {
  RunOptions options;
  // Plain ASCII, the same bytes in CP866, so no conversion is needed.
  options.files["DATES.DDD"] = "../../x 12.3.1973.21:4324(55.45,37.35)";
  options.directories = {"a", "a/b", "a/b/rep"};
  options.args = {"/B", "a/b/rep"};
  ScriptRun run = RunScript(NV_NUVESTRA_EXE, kRadixFromDatabase + "Shift-F3\nEsc\nAlt-X\n", options);
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_TRUE(std::filesystem::exists(run.dir / "a/b/rep/x.inf"));
  // Where a/b/rep/../../x.inf would lead.
  EXPECT_FALSE(std::filesystem::exists(run.dir / "a/x.inf"));
  EXPECT_FALSE(std::filesystem::exists(run.dir / "x.inf"));
}

}  // namespace
}  // namespace nv::test
