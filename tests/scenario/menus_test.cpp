// Scenarios of the F4 menu tree, the aspecting window and the Delete menu: texts, positions,
// colours, and which item each row returns (seen by what it opens).
#include <gtest/gtest.h>

#include <string>

#include "run_script.h"

namespace nv::test {
namespace {

// The rows of a menu box as shown: frame at (x, y), width w inside, n rows.
void ExpectMenu(const ScriptRun& run, const std::string& dump, int x, int y, const std::vector<std::string>& rows,
                int width, int normal, int selected, int highlighted) {
  // The corners pin the box down: the right border is at x + width + 1 and the bottom one at y +
  // rows + 1. For the F4 menu at (48, 4), 20 wide with 11 rows, that is column 69 and row 16.
  EXPECT_EQ(run.Text(dump, y, x, 1), "╔") << dump;
  EXPECT_EQ(run.Text(dump, y, x + width + 1, 1), "╗") << dump;
  EXPECT_EQ(run.Text(dump, y + static_cast<int>(rows.size()) + 1, x, 1), "╚") << dump;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const int row = y + 1 + static_cast<int>(i);
    std::string padded = rows[i];
    // The padding is counted in screen columns, and CP866 has one byte per character where UTF-8
    // has two for a Cyrillic letter. " Композит" is 9 columns, so a width of 20 adds 11 spaces. No
    // row may be wider than width: the difference would go negative and the cast would turn it
    // into a huge length.
    const int len = static_cast<int>(cp866::FromUtf8(rows[i]).size());
    padded += std::string(static_cast<std::size_t>(width - len), ' ');
    EXPECT_EQ(run.Text(dump, row, x + 1, width), padded) << dump << " row " << i + 1;
    // highlighted counts from 1 and i from 0. The colour is checked over the full inner width, so
    // the bar must cover the padding as well as the words.
    const int attr = static_cast<int>(i) + 1 == highlighted ? selected : normal;
    EXPECT_TRUE(run.AttrRun(dump, row, x + 1, width, attr)) << dump << " row " << i + 1;
  }
}

// n counts characters: "▓" takes three bytes in UTF-8, so std::string(n, c) cannot build this.
std::string Bar(int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += "▓";
  return s;
}

// The order gives the row numbers passed as highlighted. The bars are rows 4 and 10, so " Средние
// Точки" is 5 and " Ректификация" is 11. Adding or moving a row shifts these numbers and the Down
// counts in the scripts below.
const std::vector<std::string> kAnalysisRows = {
    " Разворот Фигуры", " Таблица Аспектов", " Композит", Bar(20), " Средние Точки", " Таблица Хофа",
    " Гелиоцентр. сист.", " Арабские точки", " Гармонические Карты", Bar(20), " Ректификация"};
// The caption takes row 5 and is numbered like an item, which makes " Тип Разворота" row 6.
const std::vector<std::string> kTransitRows = {
    " Перечень транзитных об ектов", " Время транзита", " Аспектирование", " Графика",
    "-----Разворот Фигуры----------", " Тип Разворота", " Шаг по Времени Транзита", " Шаг по Времени Радикса",
    " Сканирование", " События периода", " Возвращения"};

TEST(AnalysisMenu, BarsAreSkippedAndUpWrapsToRectification) {
  // The first Enter closes the notice. Two Downs go from row 1 to 3, and the third jumps the bar
  // to 5. Three Ups come back over it through 3 and 2 to 1, the next Up wraps to 11, and Down
  // wraps to 1 again.
  ScriptRun run = RunScript(NV_NUVESTRA_EXE,
                            "Enter\nF4\ndump f4\nDown\nDown\ndump composite\nDown\ndump midpoints_row\n"
                            "Up\nUp\nUp\ndump first\nUp\ndump last\nDown\ndump wrapped\nEsc\ndump main\nAlt-X\n");
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  ExpectMenu(run, "f4", 48, 4, kAnalysisRows, 20, 0x30, 0x47, 1);
  EXPECT_EQ(run.Text("f4", 4, 48, 22), "╔════════════════════╗");  // no title
  ExpectMenu(run, "composite", 48, 4, kAnalysisRows, 20, 0x30, 0x47, 3);
  ExpectMenu(run, "midpoints_row", 48, 4, kAnalysisRows, 20, 0x30, 0x47, 5);
  ExpectMenu(run, "first", 48, 4, kAnalysisRows, 20, 0x30, 0x47, 1);
  ExpectMenu(run, "last", 48, 4, kAnalysisRows, 20, 0x30, 0x47, 11);
  ExpectMenu(run, "wrapped", 48, 4, kAnalysisRows, 20, 0x30, 0x47, 1);
  EXPECT_EQ(run.Text("main", 6, 48, 22), Bar(22));  // the screen under the menu is back
  EXPECT_EQ(run.Text("main", 5, 48, 22), std::string(22, ' '));  // entry 2's padding
}

TEST(AnalysisMenu, TransitMenuHidesItsStarredItemsAndSkipsTheCaption) {
  // Enter on row 1 of the F4 menu opens the transit menu. Three Downs reach row 4 and the fourth
  // passes the caption to row 6. Alt-F3 is not pressed, so only the first two switches change.
  ScriptRun run = RunScript(NV_NUVESTRA_EXE,
                            "Enter\nF4\nEnter\ndump transit\nDown\nDown\nDown\ndump graphic_row\nDown\n"
                            "dump after_caption\nUp\nUp\nEnter\ndump aspecting\nAlt-F1\nAlt-F2\ndump toggled\n"
                            "Esc\ndump back\nEsc\ndump f4_again\nEsc\nAlt-X\n");
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  ExpectMenu(run, "transit", 40, 5, kTransitRows, 30, 0x20, 0x4F, 1);
  EXPECT_EQ(run.Text("transit", 5, 40, 32), "╔═════ Транзитный анализ ══════╗");
  EXPECT_TRUE(run.AttrRun("transit", 5, 40, 32, 0x20));
  ExpectMenu(run, "graphic_row", 40, 5, kTransitRows, 30, 0x20, 0x4F, 4);
  ExpectMenu(run, "after_caption", 40, 5, kTransitRows, 30, 0x20, 0x4F, 6);
  // Up, Up from row 6 passes the caption to row 3, whose Enter opens the aspecting window.
  EXPECT_EQ(run.Text("aspecting", 7, 20, 32), "╔═══════ АСПЕКТИРОВАНИЕ ═══════╗");
  EXPECT_TRUE(run.AttrRun("aspecting", 7, 20, 8, 0x30));
  // The frame's first 8 columns keep the frame colour; the title with its two spaces fills the 16
  // columns from 28 to 43.
  EXPECT_TRUE(run.AttrRun("aspecting", 7, 28, 16, 0x3F));
  EXPECT_EQ(run.Text("aspecting", 8, 21, 30), "Транзит_Транзит - ДА  (Alt-F1)");
  EXPECT_EQ(run.Text("aspecting", 9, 21, 30), "Радикс_ Радикс  - НЕТ (Alt-F2)");
  EXPECT_EQ(run.Text("aspecting", 10, 21, 30), "Транзит_ Радикс - ДА  (Alt-F3)");
  // The colour follows the value, 0x4F for ДА and 0x31 for НЕТ, so after a toggle both the word
  // and the attribute must have changed.
  EXPECT_TRUE(run.AttrRun("aspecting", 8, 21, 30, 0x4F));
  EXPECT_TRUE(run.AttrRun("aspecting", 9, 21, 30, 0x31));
  EXPECT_TRUE(run.AttrRun("aspecting", 10, 21, 30, 0x4F));
  EXPECT_EQ(run.Text("aspecting", 11, 51, 1), "╝");
  EXPECT_EQ(run.Text("toggled", 8, 21, 30), "Транзит_Транзит - НЕТ (Alt-F1)");
  EXPECT_TRUE(run.AttrRun("toggled", 8, 21, 30, 0x31));
  EXPECT_EQ(run.Text("toggled", 9, 21, 30), "Радикс_ Радикс  - ДА  (Alt-F2)");
  EXPECT_TRUE(run.AttrRun("toggled", 9, 21, 30, 0x4F));
  // Esc closes the window back to the transit menu on row 3, then to the F4 menu.
  ExpectMenu(run, "back", 40, 5, kTransitRows, 30, 0x20, 0x4F, 3);
  ExpectMenu(run, "f4_again", 48, 4, kAnalysisRows, 20, 0x30, 0x47, 1);
}

TEST(AnalysisMenu, EachSubMenuOpensWhereItBelongs) {
  // The F4 menu keeps its row while a submenu is open, so each group of Downs counts from the item
  // last opened: row 2, then 3 and 5, then 6, then 7 and 8, then 9. A changed count in one group
  // moves all the later ones.
  ScriptRun run = RunScript(NV_NUVESTRA_EXE,
                            "Enter\nF4\n"
                            "Down\nEnter\ndump aspect_table\nEsc\n"
                            "Down\nDown\nEnter\ndump midpoints\nDown\nDown\nDown\ndump midpoints_wrap\nEsc\n"
                            "Down\nEnter\ndump hoff\nEsc\n"
                            "Down\nDown\nEnter\ndump pars\nDown\ndump pars_skip\nEsc\n"
                            "Down\nEnter\ndump harmonics\nUp\ndump harmonics_up\nEsc\n"
                            "Esc\nAlt-X\n");
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  ExpectMenu(run, "aspect_table", 40, 10, {" Радикс-Радикс", " Радикс-Транзит  "}, 17, 0x20, 0x4F, 1);
  EXPECT_EQ(run.Text("aspect_table", 10, 40, 19), "╔═══ТИП ТАБЛИЦЫ═══╗");
  const std::vector<std::string> midpoints = {"АНАЛИЗ РАДИКСА НА СРЕДНИE ТОЧКИ", "    АНАЛИЗ ТРАНЗИТА",
                                              "    ТРАНЗИТ-РАДИКС"};
  ExpectMenu(run, "midpoints", 40, 10, midpoints, 31, 0x20, 0x4F, 1);
  // Three Downs on three rows come round to row 1, so the lower end wraps too.
  ExpectMenu(run, "midpoints_wrap", 40, 10, midpoints, 31, 0x20, 0x4F, 1);
  ExpectMenu(run, "hoff", 40, 10, {" Зодиакальная схема  ", " Земная схема", " Транзитная схема"}, 21, 0x20, 0x4F, 1);
  EXPECT_EQ(run.Text("hoff", 10, 40, 23), "╔═════ТИП ТАБЛИЦЫ═════╗");
  const std::vector<std::string> pars = {" Графика", "-------------------", " Выбор файла Парсов"};
  ExpectMenu(run, "pars", 40, 10, pars, 19, 0x20, 0x4F, 1);
  EXPECT_EQ(run.Text("pars", 10, 40, 21), "╔══АРАБСКИЕ ТОЧКИ═══╗");
  // One Down from row 1 lands on row 3, because the dashed line is row 2 and cannot be chosen.
  ExpectMenu(run, "pars_skip", 40, 10, pars, 19, 0x20, 0x4F, 3);
  const std::vector<std::string> harmonics = {"ГАРМОНИКА H4", "ГАРМОНИКА H5", "ГАРМОНИКА H7", "ГАРМОНИКА H9"};
  ExpectMenu(run, "harmonics", 40, 10, harmonics, 12, 0x20, 0x4F, 1);
  ExpectMenu(run, "harmonics_up", 40, 10, harmonics, 12, 0x20, 0x4F, 4);
  EXPECT_EQ(run.Text("harmonics", 10, 40, 14), "╔════════════╗");
}

TEST(AnalysisMenu, SubMenusRememberTheirItemsBetweenVisits) {
  // The Hoff menu left with Esc opens on item 1 again; the F4 menu reopens on the item it ran.
  ScriptRun run = RunScript(NV_NUVESTRA_EXE,
                            "Enter\nF4\nDown\nDown\nDown\nDown\nEnter\nDown\nDown\nEnter\ndump hoff_table\nEsc\n"
                            "dump hoff_after_item\n"
                            "Esc\ndump f4_on_hoff\nEnter\ndump hoff_again\nEsc\nEsc\nAlt-X\n");
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  const std::vector<std::string> hoff = {" Зодиакальная схема  ", " Земная схема", " Транзитная схема"};
  EXPECT_NE(run.Text("hoff_table", 1).find("Транзитная схема"), std::string::npos);  // Esc closes the table
  ExpectMenu(run, "hoff_after_item", 40, 10, hoff, 21, 0x20, 0x4F, 3);
  ExpectMenu(run, "f4_on_hoff", 48, 4, kAnalysisRows, 20, 0x30, 0x47, 6);
  ExpectMenu(run, "hoff_again", 40, 10, hoff, 21, 0x20, 0x4F, 1);
}

TEST(DeleteMenu, OpensAtFifteenFourAndClearsTheWorkAreaForDeleteAll) {
  // The first Enter runs row 1 and the second, after Up has wrapped from row 1 to 3, runs the
  // delete-all item.
  ScriptRun run = RunScript(NV_NUVESTRA_EXE,
                            "Enter\nDel\ndump delete\nEnter\ndump kept\nDel\nUp\ndump last\nEnter\ndump cleared\nAlt-X\n");
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  const std::vector<std::string> rows = {"ОЧИСТИТЬ ТЕКУЩУЮ ЗАПИСЬ", "ОЧИСТИТЬ ПОМЕЧЕННЫЕ ЗАПИСИ", "ОЧИСТИТЬ ВСЕ ЗАПИСИ"};
  ExpectMenu(run, "delete", 15, 4, rows, 26, 0x30, 0x47, 1);
  EXPECT_EQ(run.Text("kept", 10), Bar(80));  // the cursor on entry 1: nothing is deleted
  ExpectMenu(run, "last", 15, 4, rows, 26, 0x30, 0x47, 3);
  // The clearing shows only in the character, "▒" in place of "▓"; the attribute is 0x00 before
  // and after.
  std::string shade;
  for (int i = 0; i < 80; ++i) shade += "▒";
  for (int row = 3; row <= 24; ++row) {
    if (row == 4 || row == 5) continue;  // the two slots stay in the list
    EXPECT_EQ(run.Text("cleared", row), shade) << row;
    EXPECT_TRUE(run.AttrRun("cleared", row, 1, 80, 0x00)) << row;
  }
  // The two columns left of each slot take the new shade as well, while the R and T marks stay.
  EXPECT_EQ(run.Text("cleared", 4, 1, 4), "▒▒R ");
  EXPECT_EQ(run.Text("cleared", 5, 1, 4), "▒▒T ");
}

}  // namespace
}  // namespace nv::test
