// The kind list of "Тип Разворота": Space chooses kinds, Enter edits a kind's object row.
#include <string>

#include "platform/console.h"
#include "platform/files/cp866.h"
#include "platform/keys.h"
#include "platform/palette.h"
#include "platform/text_screen.h"
#include "platform/widgets/message_box.h"
#include "shell/object_list.h"
#include "shell/program.h"
#include "shell/object_presets.h"
#include "shell/techniques/unfold_commands.h"
#include "techniques/unfolding.h"

using nv::plat::MessageBox;

namespace nv::shell {

namespace {

// Runs a modal keyboard dialog that edits two things in place: the caller's bit set of chosen
// kinds and, through the object list, one kind's object row in the program. ChooseUnfoldKinds
// saves the text screen, draws the fixed parts once, then alternates a full redraw of the list
// with one key press until Esc is accepted. Since both edits act at once, there is no way to leave
// and discard them.
constexpr int kFrameX1 = 5, kFrameY1 = 3, kFrameX2 = 75, kFrameY2 = 22;  // the frame
constexpr int kHintRow = 22, kHintCol = 7;    // the key hint over the bottom line
constexpr int kListRowOffset = 5, kListCol = 13;  // kind k is on row k + 5
constexpr std::uint8_t kFrameAttr = plat::palette::kWhiteOnBlue, kChosenAttr = plat::palette::kWhiteOnCyan,
                       kOtherAttr = plat::palette::kYellowOnBlue;
constexpr std::uint8_t kRefusalAttr = plat::palette::kMessage;
constexpr int kRefusalX = 20, kRefusalY = 11;

// Bit 0 stands for no kind, so a set with kinds 1 and 3 is 2 + 8 = 10.
bool Chosen(std::uint32_t set, int kind) { return (set >> kind) & 1u; }

// Counts the listed kinds alone; stray bits outside 1..kUnfoldKindCount do not count against the
// limit.
int CountChosen(std::uint32_t set) {
  int n = 0;
  for (int kind = 1; kind <= techniques::kUnfoldKindCount; ++kind) n += Chosen(set, kind) ? 1 : 0;
  return n;
}

void DrawList(std::uint32_t set, int cursor) {
  for (int kind = 1; kind <= techniques::kUnfoldKindCount; ++kind)
    plat::FastWrite(UnfoldKindLine(kind, kind == cursor), kind + kListRowOffset, kListCol,
                    Chosen(set, kind) ? kChosenAttr : kOtherAttr);
}

void DrawDialog() {
  plat::DrawFrame(kFrameX1, kFrameY1, kFrameX2, kFrameY2, kFrameAttr, kFrameAttr, "ВЫБОР АРСЕНАЛА РАЗВОРОТА"_cp);
  // Written after the frame because row 22 is also the frame's bottom line, which would otherwise
  // cover the hint. The fill below stays one cell inside the frame and spares both.
  plat::FastWrite("\x18\x19" + std::string("-Перемещение Space-Включение разворота Enter-Включение объектов"_cp),
                  kHintRow, kHintCol, kFrameAttr);
  plat::FillRect(kFrameX1 + 1, kFrameY1 + 1, kFrameX2 - 1, kFrameY2 - 1, ' ', kFrameAttr);
}

}  // namespace

std::string UnfoldKindLine(int kind, bool cursor) {
  const techniques::UnfoldKindText& t = techniques::UnfoldKindTexts(kind);
  return std::string(cursor ? "> " : "  ") + t.marker + "  " + std::string(t.name);
}

void ChooseUnfoldKinds(Program& program, int max, std::uint32_t& unfoldSet) {
  const auto saved = plat::SaveRect(1, 1, plat::kCols, plat::kRows);
  if (!saved) return;
  DrawDialog();
  int cursor = 1;
  for (;;) {
    DrawList(unfoldSet, cursor);
    const std::uint16_t k = plat::ReadKey();
    if (k == key::Up && cursor > 1) --cursor;
    if (k == key::Down && cursor < techniques::kUnfoldKindCount) ++cursor;
    // Toggling is not limited here; the count is checked on Esc, so the set may pass max for a
    // while.
    if (k == key::Space) unfoldSet ^= std::uint32_t{1} << cursor;
    if (k == key::Enter)
      // The object list of a kind: as the F2 list.
      ObjectList(program, {.multiState = true, .insertKey = true, .title = techniques::UnfoldKindTexts(cursor).name},
                 UnfoldRow(program.unfold, cursor));
    if (k == key::Esc) {
      // With max 2 and kinds 1, 3 and 4 chosen the count is 3: the message appears and the loop
      // goes on with the set unchanged.
      if (CountChosen(unfoldSet) <= max) break;
      MessageBox(std::string("Количество разворотов не должно превышать "_cp) + std::to_string(max),
                 {.x = kRefusalX, .y = kRefusalY, .boxAttr = kRefusalAttr, .titleAttr = kRefusalAttr});
    }
  }
  plat::RestoreRect(*saved);
}

}  // namespace nv::shell
