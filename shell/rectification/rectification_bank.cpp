// The bank list and its commands.
#include "shell/rectification/rectification_bank.h"

#include "platform/console.h"
#include "platform/files/cp866.h"
#include "platform/keys.h"
#include "platform/palette.h"
#include "platform/text_screen.h"
#include "shell/rectification/rectification_texts.h"

namespace nv::shell {

namespace {
// Rows 15..24 hold ten records, one to a row; a larger bank would run over the bottom border of
// the frame.
constexpr int kListX1 = 2, kListY1 = 15, kListX2 = 39, kListY2 = 24;
constexpr std::uint8_t kListAttr = plat::palette::kYellowOnBlue, kMarkedAttr = plat::palette::kWhiteOnCyan;
// The command window over the upper left frames, its two lines of keys.
constexpr int kSaveX1 = 1, kSaveY1 = 4, kSaveX2 = 39, kSaveY2 = 12;
constexpr int kBoxX1 = 1, kBoxY1 = 9, kBoxX2 = 39, kBoxY2 = 12;
constexpr std::uint8_t kBoxAttr = plat::palette::kWhiteOnGreen;
// The cursor: a triangle on the left border of the bank frame.
constexpr int kBorderCol = 1;
constexpr std::uint8_t kBorderAttr = plat::palette::kWhiteOnBlue, kCursorAttr = plat::palette::kWhiteOnBlack;
constexpr char kCursorChar = '\x10';

// Redrawing the whole border is also how the cursor is erased, so the cursor's previous row need
// not be remembered.
void DrawBorder() {
  for (int row = kListY1; row <= kListY2; ++row) plat::FastWrite("║"_cp, row, kBorderCol, kBorderAttr);
}
// The cursor is a record number counted from 1: record 1 is on row 15, record 3 on row 17.
void DrawCursor(int cursor) {
  DrawBorder();
  plat::FastWrite(std::string(1, kCursorChar), kListY1 + cursor - 1, kBorderCol, kCursorAttr);
}
}  // namespace

// Clears the list area first, so that no row of a deleted record stays behind. Records without a
// situation are skipped and take up no row, so a row matches its cursor number only while the used
// records stand together at the start of the bank.
void DrawBank(const RectificationState& s) {
  plat::SetWindow(kListX1, kListY1, kListX2, kListY2);
  plat::SetTextAttr(kListAttr);
  plat::ClearWindow();
  plat::FullWindow();
  int row = kListY1;
  for (const BankRecord& r : s.RadixBank) {
    if (r.Kind == techniques::kNoSituation) continue;
    // Padding to 39 − 2 + 1 = 38 columns makes the highlight of a marked record span the whole
    // row.
    plat::FastWrite(PadTo(BankLine(r), kListX2 - kListX1 + 1), row++, kListX1, r.Marked ? kMarkedAttr : kListAttr);
  }
}

// Returns a record number counted from 1, which leaves 0 free to mean that nothing was chosen.
// Moving the radix to the chosen moment is left to the caller; here only the bank changes.
int BankCommands(RectificationState& s) {
  if (s.BankCount == 0) return 0;
  auto saved = plat::SaveRect(kSaveX1, kSaveY1, kSaveX2, kSaveY2);
  plat::FillRect(kBoxX1, kBoxY1, kBoxX2, kBoxY2, ' ', kBoxAttr);
  plat::DrawFrame(kBoxX1, kBoxY1, kBoxX2, kBoxY2, kBoxAttr, kBoxAttr, "Команды БАНКА РАДИКСНЫХ ДАТ"_cp);
  plat::FastWrite(std::string("\x18\x19") + std::string("-Выбор даты Enter-Установка Радикса"_cp), kBoxY1 + 1, kBoxX1 + 1, kBoxAttr);
  plat::FastWrite("Delete-Удалить запись Space-Пометить "_cp, kBoxY1 + 2, kBoxX1 + 1, kBoxAttr);
  auto restore = [&] {
    if (saved) plat::RestoreRect(*saved);
  };
  int cursor = 1;
  DrawCursor(cursor);
  for (;;) {
    switch (plat::ReadKey()) {
      case key::Up:
        if (cursor > 1) --cursor;
        break;
      case key::Down:
        if (cursor < s.BankCount) ++cursor;
        break;
      case key::Del:
        DeleteBankRecord(s, cursor);
        // With three records and the cursor on 3, a delete leaves two and the cursor goes to 2.
        // After the only record is deleted it stays at 1, and the empty bank ends the commands
        // below.
        if (cursor > s.BankCount && cursor > 1) --cursor;  // it stood on the last record
        DrawBank(s);
        if (s.BankCount == 0) {
          DrawBorder();
          restore();
          return 0;
        }
        break;
      case key::Space:
        BankAt(s, cursor).Marked ^= 1;
        DrawBank(s);
        break;
      case key::Enter:
        restore();
        return cursor;
      case key::Esc:
        // The saved rectangle ends at row 12, above the list, so restoring it would not remove the
        // cursor; the border has to be redrawn separately.
        DrawBorder();
        restore();
        return 0;
      default:
        break;
    }
    DrawCursor(cursor);
  }
}

}  // namespace nv::shell
