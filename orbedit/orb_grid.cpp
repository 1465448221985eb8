// RunGrid: draw, read a key, move or edit, redraw.
#include "orbedit/orb_grid.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "orbedit/orb_file.h"
#include "orbedit/orb_names.h"
#include "platform/palette.h"
#include "platform/widgets/changed_file_question.h"
#include "platform/console.h"
#include "platform/files/cp866.h"
#include "platform/files/file_stamp.h"
#include "platform/keys.h"
#include "platform/text_screen.h"
#include "platform/widgets/real_entry.h"

namespace nv::orbedit {

namespace {

// Edits one aspect's orbs in a loop that redraws the cells, waits for a key and acts on it. Edits
// go straight into the caller's table, while GridView holds only the cursor and the scroll
// position, so leaving with Esc or F3 keeps the changes in memory and F2 alone writes the file.
// Entries pass through EnterOrb, which turns degrees.minutes into the stored byte and reports
// rounding. DrawGrid stays above the help and message rows, so a message survives the redraw until
// the next key.
constexpr std::uint8_t kNormalAttr = plat::palette::kPlain;
constexpr std::uint8_t kAspectAttr = plat::palette::kYellowOnMagenta, kHeadingAttr = plat::palette::kBlueOnGreen,
                       kCellAttr = plat::palette::kRedOnCyan, kCursorAttr = plat::palette::kYellowOnRed;
constexpr std::uint8_t kHelpAttr = plat::palette::kYellowOnRed, kEntryLineAttr = plat::palette::kCyanOnCyan;
constexpr std::uint8_t kWriteErrorAttr = plat::palette::kWhiteOnRed;
constexpr std::uint8_t kNoteAttr = plat::palette::kYellowOnBlack;
// Less than the 0.01 between neighbouring entries, so a difference of one minute still counts
// while floating-point noise does not.
constexpr double kSameOrb = 0.004;  // degrees.minutes closer than this are the same two-decimal entry
// 12°50′ is about 128 tenths of a degree, which fits the table's byte.
constexpr double kLargestOrb = 12.50;  // degrees.minutes

// The help line: its text and six blanks.
std::string_view HelpLine() {
  return "\"+\"-весь столбец \"Enter\"-одну позицию \"F2\"-спасти \"Esc\"-возврат \"F3\"-Выход      "_cp;
}

std::string CellText(std::uint8_t tenths) { return " " + OrbText(tenths) + "  "; }

int ColumnOf(int i) { return 9 * i; }  // screen column of grid column i = 1..8
// Gives every second row from 3 to 21, clear of the help row 24 and the message row 25.
int RowOf(int j) { return 2 * j + 1; } // screen row of grid row j = 1..10

}  // namespace

std::string WriteErrorText(std::string_view reason) {
  return std::string("Ошибка записи: "_cp) + std::string(reason);
}

// Keeps the cursor inside the view, which DrawGrid relies on. The cursor moves by at most one
// object a key, so one scroll step is enough: going from column 8 to 9 with GridLeft 1, the last
// shown column 8 is less than 9 and GridLeft becomes 2.
void MoveCursor(GridView& v, std::uint16_t k) {
  if (k == key::Up && v.CursorRow > 1) --v.CursorRow;
  if (k == key::Down && v.CursorRow < kObjects) ++v.CursorRow;
  if (k == key::Left && v.CursorColumn > 1) --v.CursorColumn;
  if (k == key::Right && v.CursorColumn < kObjects) ++v.CursorColumn;
  if (v.GridLeft + kGridColumns - 1 < v.CursorColumn) ++v.GridLeft;
  if (v.CursorColumn < v.GridLeft) --v.GridLeft;
  if (v.GridTop + kGridRows - 1 < v.CursorRow) ++v.GridTop;
  if (v.CursorRow < v.GridTop) --v.GridTop;
}

void DrawGrid(const OrbTable& table, int k, const GridView& v) {
  for (int i = 1; i <= kGridColumns; ++i)
    plat::FastWrite(kObjectHeadings[static_cast<std::size_t>(v.GridLeft + i - 1)], 1, ColumnOf(i), kHeadingAttr);
  for (int j = 1; j <= kGridRows; ++j) {
    const int r = v.GridTop + j - 1;
    plat::FastWrite(kObjectHeadings[static_cast<std::size_t>(r)], RowOf(j), 1, kHeadingAttr);
    for (int i = 1; i <= kGridColumns; ++i) {
      const int c = v.GridLeft + i - 1;
      plat::FastWrite(CellText(table.at(k, c, r)), RowOf(j), ColumnOf(i), kCellAttr);
    }
  }
  // Object numbers turned back into grid positions: with GridLeft 2, object 9 is grid column 8.
  // Drawn last, over the cell's ordinary colours.
  const int i = v.CursorColumn - v.GridLeft + 1, j = v.CursorRow - v.GridTop + 1;
  plat::FastWrite(CellText(table.at(k, v.CursorColumn, v.CursorRow)), RowOf(j), ColumnOf(i), kCursorAttr);
}

std::string RoundedOrbText(const OrbEntry& entry) {
  char typed[16];
  std::snprintf(typed, sizeof typed, "%.2f", entry.typed);
  std::string stored = OrbText(entry.orb);
  stored.erase(0, stored.find_first_not_of(' '));
  return std::string("Введено "_cp) + typed + std::string(", хранится "_cp) + stored + std::string(" (шаг 6 минут)"_cp);
}

OrbEntry EnterOrb(std::uint8_t current) {
  plat::FillRect(1, kHelpRow, plat::kCols, kHelpRow, ' ', kEntryLineAttr);
  plat::RealEntry entry;
  entry.row = kHelpRow;
  entry.col = 10;
  entry.prompt = "Введите "_cp;
  entry.width = 10;
  entry.decimals = 2;
  entry.promptAttr = plat::palette::kBlackOnGreen;
  entry.fieldAttr = plat::palette::kYellowOnRed;
  entry.min = 0;
  entry.max = kLargestOrb;
  const double shown = OrbToDegMin(current);
  const double typed = plat::ReadReal(entry, shown);
  plat::HideCursor();
  // The entry used the help row, so the help line has to be put back.
  plat::FastWrite(HelpLine(), kHelpRow, 1, kHelpAttr);
  // The default taken as it was keeps the stored byte exactly.
  if (typed == shown) return {current, false, typed};
  const std::uint8_t orb = DegMinToOrb(typed);
  // For 9.15, 9°15′ is 92.5 tenths, stored as 93 and read back as 9.18; the difference of 0.03
  // marks it as rounded.
  return {orb, std::fabs(OrbToDegMin(orb) - typed) > kSameOrb, typed};
}

GridResult RunGrid(OrbTable& table, int k, const GridResult& before, plat::FileStamp& orbFile) {
  // Starting from the previous result lets an earlier failed write survive a visit that ends
  // without a new one.
  GridResult result = before;
  plat::FullWindow();
  plat::SetTextAttr(kNormalAttr);
  plat::ClearWindow();
  plat::HideCursor();
  plat::FastWrite(kAspectHeadings[static_cast<std::size_t>(k)], 1, 1, kAspectAttr);
  plat::FastWrite(HelpLine(), kHelpRow, 1, kHelpAttr);
  GridView v;
  for (;;) {
    DrawGrid(table, k, v);
    const std::uint16_t key = plat::ReadKey();
    plat::FillRect(1, kWriteErrorRow, plat::kCols, kWriteErrorRow, ' ', kNormalAttr);  // a message lasts one key
    switch (key) {
      case key::Up: case key::Down: case key::Left: case key::Right:
        MoveCursor(v, key);
        break;
      case key::Enter: {
        const OrbEntry entry = EnterOrb(table.at(k, v.CursorColumn, v.CursorRow));
        table.at(k, v.CursorColumn, v.CursorRow) = entry.orb;
        table.at(k, v.CursorRow, v.CursorColumn) = entry.orb;  // the pair has one orb in both orders
        if (entry.rounded) plat::FastWrite(RoundedOrbText(entry), kWriteErrorRow, 1, kNoteAttr);
        break;
      }
      case key::KpPlus: case key::MainPlus: {  // the main keyboard's + for keyboards without a keypad
        const OrbEntry entry = EnterOrb(table.at(k, v.CursorColumn, v.CursorRow));
        // Sets the whole column and row of the cursor column's object, whatever the cursor row:
        // with 31 objects that is 61 cells, the diagonal one written twice.
        for (int i = 1; i <= kObjects; ++i) {
          table.at(k, v.CursorColumn, i) = entry.orb;
          table.at(k, i, v.CursorColumn) = entry.orb;
        }
        if (entry.rounded) plat::FastWrite(RoundedOrbText(entry), kWriteErrorRow, 1, kNoteAttr);
        break;
      }
      case key::F2: {
        // The question is asked only when the file has changed; keeping the other version leaves
        // the recorded write result as it was.
        if (plat::ChangedSince(orbFile, kOrbFileName) &&
            plat::AskAboutChangedFiles({kOrbFileName}) == plat::ChangedFileChoice::KeepOther) {
          plat::FastWrite("Orb.dat не записан: оставлена версия другой программы"_cp, kWriteErrorRow, 1, kNoteAttr);
          break;
        }
        const plat::FileWriteResult written = WriteOrbFile(kOrbFileName, table);
        // Without the new stamp the editor's own save would look like another program's at the
        // next F2.
        if (written.ok) orbFile = plat::StampFile(kOrbFileName);
        // Set on success too, which clears an earlier failure.
        result.lastWriteFailed = !written.ok;
        result.reason = written.reason;
        if (written.ok) {
          result.exit = GridExit::Saved;
          return result;
        }
        plat::FastWrite(WriteErrorText(written.reason), kWriteErrorRow, 1, kWriteErrorAttr);
        break;
      }
      case key::Esc:
        result.exit = GridExit::Menu;
        return result;
      case key::F3:
        result.exit = GridExit::Quit;
        return result;
      default:
        break;
    }
  }
}

}  // namespace nv::orbedit
