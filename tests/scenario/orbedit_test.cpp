// Scenarios of orbedit: the menu, the grid and its scrolling, the orb entry, the whole-row
// edit, writing Orb.dat and reading it back, and the file errors.
#include <gtest/gtest.h>

#include <string>

#include "run_script.h"

namespace nv::test {
namespace {

constexpr std::size_t kSize = 6727;
std::size_t Offset(int k, int a, int b) { return static_cast<std::size_t>(217 * (a - 1) + 7 * (b - 1) + (k - 1)); }

RunOptions WithOrbFile(const std::string& bytes) {
  RunOptions o;
  o.files["Orb.dat"] = bytes;
  return o;
}

TEST(Orbedit, MenuAndGridScreens) {
  ScriptRun run = RunScript(NV_ORBEDIT_EXE, "dump menu\nDown\nEsc\ndump grid\nF3\n", WithOrbFile(std::string(kSize, '\x19')));
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  // The menu at column 46, row 5; Esc chooses the highlighted aspect.
  EXPECT_EQ(run.Text("menu", 5, 46, 1), "╔");
  EXPECT_EQ(run.Text("menu", 6, 47, 7), "Коньюнк");
  EXPECT_EQ(run.Text("menu", 12, 47, 8), "Квинтиль");
  EXPECT_EQ(run.Text("grid", 1, 1, 8), "Секстиль");
  EXPECT_TRUE(run.AttrRun("grid", 1, 1, 8, 0x5E));
  // Column headings at 9·i, row headings at row 2·j + 1, cells " ##.##  ".
  EXPECT_EQ(run.Text("grid", 1, 9, 8), " СОЛНЦЕ ");
  EXPECT_EQ(run.Text("grid", 1, 72, 8), " УРАН   ");
  for (int i = 1; i <= 8; ++i) EXPECT_TRUE(run.AttrRun("grid", 1, 9 * i, 8, 0x21)) << i;
  EXPECT_EQ(run.Attr("grid", 1, 17), 0x07);
  EXPECT_EQ(run.Text("grid", 3, 1, 8), " СОЛНЦЕ ");
  EXPECT_EQ(run.Text("grid", 21, 1, 8), " ПЛУТОН ");
  EXPECT_TRUE(run.AttrRun("grid", 21, 1, 8, 0x21));
  EXPECT_EQ(run.Text("grid", 3, 9, 8), "  2.30  ");
  EXPECT_TRUE(run.AttrRun("grid", 3, 9, 8, 0x4E));   // the cursor cell
  EXPECT_TRUE(run.AttrRun("grid", 3, 18, 8, 0x34));
  EXPECT_TRUE(run.AttrRun("grid", 21, 72, 8, 0x34));
  EXPECT_EQ(run.Text("grid", 24), "\"+\"-весь столбец \"Enter\"-одну позицию \"F2\"-спасти \"Esc\"-возврат \"F3\"-Выход      ");
  EXPECT_TRUE(run.AttrRun("grid", 24, 1, 80, 0x4E));
}

TEST(Orbedit, TheCursorStopsAtTheEndsAndTheViewScrollsOneObjectAtATime) {
  std::string script = "Enter\nUp\nLeft\ndump corner\n";
  for (int i = 0; i < 8; ++i) script += "Right\n";
  script += "dump one_right\n";
  for (int i = 0; i < 30; ++i) script += "Right\nDown\n";
  script += "dump far\nF3\n";
  ScriptRun run = RunScript(NV_ORBEDIT_EXE, script, WithOrbFile(std::string(kSize, '\x14')));
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_TRUE(run.AttrRun("corner", 3, 9, 8, 0x4E));
  EXPECT_EQ(run.Text("corner", 1, 9, 8), " СОЛНЦЕ ");
  // Column 9 is the cursor's: the view moved by one object.
  EXPECT_EQ(run.Text("one_right", 1, 9, 8), " ЛУНА   ");
  EXPECT_EQ(run.Text("one_right", 1, 72, 8), " НЕПТУН ");
  EXPECT_TRUE(run.AttrRun("one_right", 3, 72, 8, 0x4E));
  // At object 31 both ways the view shows objects 24..31 and 22..31.
  EXPECT_EQ(run.Text("far", 1, 9, 8), " 12-ДОМ ");
  EXPECT_EQ(run.Text("far", 1, 72, 8), " Восх-У ");
  EXPECT_EQ(run.Text("far", 3, 1, 8), " 9-ДОМ  ");
  EXPECT_EQ(run.Text("far", 21, 1, 8), " Восх-У ");
  EXPECT_TRUE(run.AttrRun("far", 21, 72, 8, 0x4E));
}

TEST(Orbedit, AnOrbBetweenTwoStepsIsKeptAtTheNearestWithANoteForOneKey) {
  // Cell (1,1): 9.15 lies between 9.12 and 9.18; cell (2,1): 9.18 is a step itself; then the
  // whole column with 3.10 (between 3.06 and 3.12).
  ScriptRun run = RunScript(NV_ORBEDIT_EXE,
                            "Enter\nEnter\ntext 9.15\nEnter\ndump rounded\nRight\ndump next\n"
                            "Enter\ntext 9.18\nEnter\ndump exact\n"
                            "KP+\ntext 3.10\nEnter\ndump column\nF3\n",
                            WithOrbFile(std::string(kSize, '\x19')));
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_EQ(run.Text("rounded", 3, 9, 8), "  9.18  ");
  EXPECT_EQ(run.Text("rounded", 25, 1, 41), "Введено 9.15, хранится 9.18 (шаг 6 минут)");
  EXPECT_EQ(run.Attr("rounded", 25, 1), 0x0E);
  EXPECT_EQ(run.Text("next", 25), std::string(80, ' '));
  EXPECT_EQ(run.Text("exact", 3, 18, 8), "  9.18  ");
  EXPECT_EQ(run.Text("exact", 25), std::string(80, ' '));
  EXPECT_EQ(run.Text("column", 25, 1, 41), "Введено 3.10, хранится 3.12 (шаг 6 минут)");
}

TEST(Orbedit, EnteredOrbsAreStoredInTenthsAndMirrored) {
  // Aspect 1; cells (1,1) default kept, (2,1) 1.30, (3,1) 0.06, (4,1) 12.50, (5,1) 12.51 refused.
  ScriptRun run = RunScript(NV_ORBEDIT_EXE,
                            "Enter\nEnter\ndump entry\nEnter\n"
                            "Right\nEnter\ntext 1.30\nEnter\n"
                            "Right\nEnter\ntext 0.06\nEnter\n"
                            "Right\nEnter\ntext 12.50\nEnter\n"
                            "Right\nEnter\ntext 12.51\nEnter\ndump refused\nEsc\n"
                            "dump grid\nF2\nEnter\nF3\n",
                            WithOrbFile(std::string(kSize, '\x19')));
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_EQ(run.Text("entry", 24, 10, 12), "Введите 2.30");
  EXPECT_EQ(run.Attr("entry", 24, 10), 0x20);
  EXPECT_TRUE(run.AttrRun("entry", 24, 18, 10, 0x4E));
  EXPECT_TRUE(run.AttrRun("entry", 24, 1, 9, 0x33));
  EXPECT_EQ(run.Text("refused", 24, 10, 13), "Введите 12.51");  // the entry goes on
  EXPECT_EQ(run.Text("grid", 3, 9, 8 * 5 + 4), "  2.30     1.30     0.06    12.48     2.30  ");
  EXPECT_EQ(run.Text("grid", 5, 9, 8), "  1.30  ");  // the mirror cell (1, 2)
  const std::string file = run.ReadFile("Orb.dat");
  ASSERT_EQ(file.size(), kSize);
  struct Cell {
    int a, b;
    unsigned char byte;
  } cells[] = {{1, 1, 25}, {2, 1, 15}, {1, 2, 15}, {3, 1, 1}, {1, 3, 1}, {4, 1, 128}, {1, 4, 128}, {5, 1, 25}, {1, 5, 25}};
  for (const auto& c : cells) EXPECT_EQ(static_cast<unsigned char>(file[Offset(1, c.a, c.b)]), c.byte) << c.a << "," << c.b;
  std::size_t changed = 0;
  for (unsigned char b : file) changed += b != 25;
  EXPECT_EQ(changed, 6u);
}

TEST(Orbedit, PlusSetsTheCursorObjectsWholeRowAndColumn) {
  for (const char* plusKey : {"KP+", "text +"}) {
    ScriptRun run = RunScript(NV_ORBEDIT_EXE, std::string("Down\nEnter\nRight\nRight\nDown\n") + plusKey + "\ntext 4.00\nEnter\nF2\nEnter\nF3\n",
                              WithOrbFile(std::string(kSize, '\x19')));
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    const std::string file = run.ReadFile("Orb.dat");
    ASSERT_EQ(file.size(), kSize);
    int changed = 0;
    for (int a = 1; a <= 31; ++a)
      for (int b = 1; b <= 31; ++b)
        for (int k = 1; k <= 7; ++k) {
          const auto byte = static_cast<unsigned char>(file[Offset(k, a, b)]);
          const bool expected = k == 2 && (a == 3 || b == 3);  // the cursor's column object is 3
          EXPECT_EQ(byte, expected ? 40 : 25) << plusKey << " " << k << "," << a << "," << b;
          changed += byte != 25;
        }
    EXPECT_EQ(changed, 61) << plusKey;
  }
}

// No Orb.dat here and none shipped either (NUVESTRA_DATA names an empty directory).
RunOptions NoOrbFileAnywhere() {
  RunOptions o;
  o.directories = {"no_shipped_data"};
  o.env["NUVESTRA_DATA"] = "no_shipped_data";
  return o;
}

TEST(Orbedit, AMissingFileIsCreatedOnlyByF2WithTheBytesInFileOrder) {
  ScriptRun quit = RunScript(NV_ORBEDIT_EXE, "dump menu\nEnter\nF3\n", NoOrbFileAnywhere());
  ASSERT_EQ(quit.exitCode, 0) << quit.errors;
  EXPECT_FALSE(std::filesystem::exists(quit.dir / "Orb.dat"));
  EXPECT_EQ(quit.Text("menu", 25, 1, 17), "Нет файла Orb.dat");

  // Aspect 3, cursor on column object 2 and row object 4: 1.30 lands at 217·1 + 7·3 + 2 and its mirror.
  ScriptRun run = RunScript(NV_ORBEDIT_EXE, "Down\nDown\nEnter\nRight\nDown\nDown\nDown\nEnter\ntext 1.30\nEnter\nF2\nEnter\nF3\n",
                            NoOrbFileAnywhere());
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  const std::string file = run.ReadFile("Orb.dat");
  ASSERT_EQ(file.size(), kSize);
  for (std::size_t i = 0; i < kSize; ++i) {
    const bool edited = i == 217 * 1 + 7 * 3 + 2 || i == 217 * 3 + 7 * 1 + 2;
    ASSERT_EQ(static_cast<unsigned char>(file[i]), edited ? 15 : 20) << i;
  }
  EXPECT_FALSE(std::filesystem::exists(run.dir / "Orb.dat.tmp"));

  // Started again on that file, the grid shows the edit; Esc leaves without writing.
  ScriptRun again = RunScript(NV_ORBEDIT_EXE, "Down\nDown\nEnter\ndump grid\nRight\nEnter\ntext 9\nEnter\nEsc\nEnter\ndump kept\nF3\n",
                              WithOrbFile(file));
  ASSERT_EQ(again.exitCode, 0) << again.errors;
  EXPECT_EQ(again.Text("grid", 9, 18, 8), "  1.30  ");
  EXPECT_EQ(again.Text("grid", 5, 36, 8), "  1.30  ");
  EXPECT_EQ(again.Text("grid", 3, 9, 8), "  2.00  ");
  EXPECT_EQ(again.Text("kept", 3, 18, 8), "  9.00  ");  // the edit stays in memory ...
  EXPECT_EQ(again.ReadFile("Orb.dat"), file);           // ... and F3 does not write it
}

TEST(Orbedit, WithoutOrbDatHereItStartsFromTheShippedTableAndWritesHere) {
  // nuvestra reads the shipped table when the directory has none; the editor starts from the
  // same table, so that F2 saves the user's edit and not 2.00 everywhere.
  std::string shipped(kSize, '\x19');  // 2.30 everywhere
  shipped[Offset(1, 1, 2)] = 100;     // Sun-Moon conjunction 10.00
  RunOptions o;
  o.directories = {"shipped"};
  o.env["NUVESTRA_DATA"] = "shipped";
  // The shipped file has to exist before the run: write it through the files map.
  o.files["shipped/Orb.dat"] = shipped;
  ScriptRun run = RunScript(NV_ORBEDIT_EXE, "dump menu\nEnter\ndump grid\nDown\nDown\nEnter\ntext 1.30\nEnter\nF2\nEnter\nF3\n", o);
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_EQ(run.Text("grid", 3, 9, 8), "  2.30  ");
  EXPECT_EQ(run.Text("grid", 5, 9, 8), " 10.00  ");
  EXPECT_NE(run.Text("menu", 25).find("Нет файла Orb.dat: орбисы из поставки"), std::string::npos) << run.Text("menu", 25);
  std::string expected = shipped;
  expected[Offset(1, 1, 3)] = 15;  // the edit, cursor on column object 1 and row object 3 ...
  expected[Offset(1, 3, 1)] = 15;  // ... and its mirror
  EXPECT_EQ(run.ReadFile("Orb.dat"), expected);
  EXPECT_EQ(run.ReadFile("shipped/Orb.dat"), shipped);  // the shipped table is left alone
}

TEST(Orbedit, AFileOfTheWrongLengthIsReadAndReported) {
  ScriptRun run = RunScript(NV_ORBEDIT_EXE, "dump menu\nEnter\ndump grid\nF3\n", WithOrbFile(std::string(14, '\x0F')));
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_EQ(run.Text("menu", 25, 1, 34), "Длина Orb.dat 14 байт вместо 6727:");
  EXPECT_EQ(run.Text("grid", 3, 9, 8), "  1.30  ");   // bytes 0..13: objects (1,1) and (1,2)
  EXPECT_EQ(run.Text("grid", 5, 9, 8), "  1.30  ");
  EXPECT_EQ(run.Text("grid", 7, 9, 8), "  3.00  ");   // after the end: the main program's 3.0°
  EXPECT_EQ(run.Text("menu", 25, 36, 23), "недостающие орбисы 3.00");

  ScriptRun longer = RunScript(NV_ORBEDIT_EXE, "dump menu\nEnter\nF2\ndump saved\nEnter\nF3\n",
                               WithOrbFile(std::string(kSize, '\x19') + "tail"));
  ASSERT_EQ(longer.exitCode, 0) << longer.errors;
  EXPECT_EQ(longer.Text("menu", 25, 1, 61), "Длина Orb.dat 6731 байт вместо 6727: лишние байты не читаются");
  EXPECT_EQ(longer.Text("saved", 25), std::string(80, ' '));  // F2 wrote a whole file
  EXPECT_EQ(longer.ReadFile("Orb.dat"), std::string(kSize, '\x19'));
}

TEST(Orbedit, AReadErrorEndsWithStatusOne) {
  RunOptions unreadable;
  unreadable.directories = {"Orb.dat"};
  ScriptRun read = RunScript(NV_ORBEDIT_EXE, "Enter\nF3\n", unreadable);
  EXPECT_EQ(read.exitCode, 1);
  EXPECT_NE(read.errors.find("Ошибка чтения"), std::string::npos) << read.errors;

}

TEST(Orbedit, AFailedWriteKeepsTheEditsAndOnlyLeavingAfterItEndsWithStatusOne) {
  RunOptions full = WithOrbFile(std::string(kSize, '\x19'));
  full.fileSizeLimit = 4096;  // the disk is full after 4096 bytes of the new file
  ScriptRun run = RunScript(NV_ORBEDIT_EXE,
                            "Enter\nEnter\ntext 1\nEnter\nF2\ndump failed\nRight\ndump next_key\n"
                            "F2\nEsc\nEnter\ndump again\nF3\n",
                            full);
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.errors.find("Ошибка записи: File too large"), std::string::npos) << run.errors;
  // The grid stays, with the edit and the reason under the help line until the next key.
  EXPECT_EQ(run.Text("failed", 1, 1, 8), "Коньюнк ");
  EXPECT_EQ(run.Text("failed", 3, 9, 8), "  1.00  ");
  EXPECT_EQ(run.Text("failed", 25, 1, 29), "Ошибка записи: File too large");
  EXPECT_EQ(run.Text("next_key", 25), std::string(80, ' '));
  // Back in the menu and in the grid again, the edit is still there for a later F2.
  EXPECT_EQ(run.Text("again", 3, 9, 8), "  1.00  ");
  EXPECT_EQ(run.ReadFile("Orb.dat"), std::string(kSize, '\x19'));  // the old file is kept
}

TEST(Orbedit, CommandLine) {
  ScriptRun help = RunPlain(NV_ORBEDIT_EXE, {"--help"});
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_NE(help.output.find("main keyboard"), std::string::npos);
  ScriptRun wrong = RunPlain(NV_ORBEDIT_EXE, {"/X"});
  EXPECT_EQ(wrong.exitCode, 2);
}

}  // namespace
}  // namespace nv::test
