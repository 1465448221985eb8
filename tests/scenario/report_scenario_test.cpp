// Scenarios of the Hoff table screen and of Shift-F3: what a user sees and the file written.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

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
  EXPECT_NE(run.Text("done", 12).find("Файл создан: Петров_И.inf"), std::string::npos);
  const std::string report = run.ReadFile("rep/" + cp866::TextToUtf8(cp866::FromUtf8("Петров_И.inf")));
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

// Seeded records over the years of the database, every longitude and the latitudes where every
// house system works: "R07_4711 d.m.y.h:mmss(lat,lon)", the names apart in their first 8 letters.
std::vector<std::string> SeededRecords(int count) {
  std::mt19937 rng(20270102);
  const auto in = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  const auto packed = [](int degrees, int minutes) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%s%d.%02d", degrees < 0 ? "-" : "", std::abs(degrees), minutes);
    return std::string(buf);
  };
  std::vector<std::string> records;
  for (int n = 0; n < count; ++n) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "R%02d_%04d %d.%d.%d.%d:%02d%02d(%s,%s)", n, in(0, 9999), in(1, 28), in(1, 12),
                  in(1800, 2100), in(0, 23), in(0, 59), in(0, 59), packed(in(-65, 65), in(0, 59)).c_str(),
                  packed(in(-179, 179), in(0, 59)).c_str());
    records.push_back(buf);
  }
  return records;
}

// The batch's report of a record and the file Shift-F3 writes for it on a fresh start with the
// shipped data files are the same bytes: the two read the same settings files and orb table
// and report the same objects.
TEST(ReportScenario, BatchReportIsTheFileShiftF3Writes) {
  const std::vector<std::string> records = SeededRecords(40);
  RunOptions options;
  for (const std::string& r : records) options.files["DATES.DDD"] += r + "\r\n";
  options.directories = {"rep", "batch"};
  options.args = {"/B", "rep"};
  // The pick list keeps its place: the first record, then one down each time.
  std::string script = "Enter\n";
  for (std::size_t k = 0; k < records.size(); ++k)
    script += std::string(k == 0 ? "F7\n" : "F7\nDown\n") + "Enter\nEnter\nShift-F3\nEsc\n";
  ScriptRun run = RunScript(NV_NUVESTRA_EXE, script + "Alt-X\n", options);
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  for (const std::string& r : records) {
    const std::string name = r.substr(0, r.find(' '));
    const std::string cmd = "cd " + ShellQuote(run.dir.string()) + " && " + ShellQuote(NV_NUVESTRA_EXE) +
                            " --report " + ShellQuote(r) + " -o batch/" + name + ".inf 2>>batch-errors.txt";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << r << run.ReadFile("batch-errors.txt");
    const std::string screen = run.ReadFile("rep/" + name + ".inf");
    ASSERT_FALSE(screen.empty()) << r;
    EXPECT_EQ(run.ReadFile("batch/" + name + ".inf"), screen) << r;
  }
  EXPECT_EQ(run.ReadFile("batch-errors.txt"), "");
}

}  // namespace
}  // namespace nv::test
