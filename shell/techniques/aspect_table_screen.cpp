// The aspect table (F4 → Таблица Аспектов): the angles between the objects of the radix and of
// itself or of the second chart, 8 × 10 cells at a time coloured by aspect, a cursor that the
// window follows, and Enter for the dynamics of the cursor's pair.
#include "shell/techniques/aspect_table_screen.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/chart_slot.h"
#include "platform/console.h"
#include "platform/files/cp866.h"
#include "platform/keys.h"
#include "platform/palette.h"
#include "platform/text_screen.h"
#include "platform/widgets/message_box.h"
#include "settings/settings.h"
#include "shell/program.h"
#include "shell/techniques/aspect_dynamics_screen.h"
#include "shell/techniques/aspect_table_texts.h"
#include "techniques/aspect_table.h"

using nv::engine::ObjectShortNames;

using nv::plat::MessageBox;

namespace nv::shell {

namespace {

constexpr int kWindowColumns = 8, kWindowRows = 10;
constexpr int kCursorObjects = 30;  // the cursor covers objects 0..29
constexpr int kCellColStep = 9, kCellRowStep = 2;
constexpr int kHintRow = 23, kHintCol = 2, kPairRow = 25, kPairCol = 20;
constexpr std::uint8_t kClearAttr = plat::palette::kPlain, kHintAttr = plat::palette::kRedOnGrey,
                       kHeadAttr = plat::palette::kBlueOnGreen, kOffAttr = plat::palette::kCyanOnBlack,
                       kCursorAttr = plat::Blinking(plat::palette::kLightGreenOnRed),
                       kPairAttr = plat::palette::kYellowOnCyan;
constexpr std::size_t kCellWidth = 7, kPairWidth = 40;
constexpr long long kMatrixBytes = 8004;  // what the matrix once took of the heap

// The table window: the first object shown in each direction, and the cursor (0-based objects).
struct TableView {
  int firstColumn = 0, firstRow = 0;
  int column = 0, row = 0;
};

std::string CellText(const techniques::AspectCell& c) {
  if (c.code == techniques::kNotIncluded) return " ***** ";
  return PadRight(" " + DegreesMinutesText(c.angle), kCellWidth);
}

std::string PairText(int slotA, int slotB, const TableView& v) {
  return PadRight(ObjectShortNames()[static_cast<std::size_t>(v.column)] + " " + std::string(SlotShortLabel(slotA)) + " - " +
                      ObjectShortNames()[static_cast<std::size_t>(v.row)] + " " + std::string(SlotShortLabel(slotB)),
                  kPairWidth);
}

void DrawTable(const techniques::AspectTableCells& t, int slotA, int slotB, const TableView& v) {
  for (int k = 1; k <= kWindowColumns; ++k)
    plat::FastWrite(ObjectShortNames()[static_cast<std::size_t>(v.firstColumn + k - 1)], 1, kCellColStep * k, kHeadAttr);
  for (int m = 1; m <= kWindowRows; ++m) {
    const int j = v.firstRow + m - 1;
    const int screenRow = kCellRowStep * m + 1;
    plat::FastWrite(ObjectShortNames()[static_cast<std::size_t>(j)], screenRow, 1, kHeadAttr);
    for (int k = 1; k <= kWindowColumns; ++k) {
      const int i = v.firstColumn + k - 1;
      const techniques::AspectCell& c = t.at(i, j);
      std::uint8_t attr = c.code == techniques::kNotIncluded ? kOffAttr : techniques::AspectCellColour(c.code);
      if (i == v.column && j == v.row) attr = kCursorAttr;
      plat::FastWrite(CellText(c), screenRow, kCellColStep * k, attr);
    }
  }
  plat::FastWrite(PairText(slotA, slotB, v), kPairRow, kPairCol, kPairAttr);
}

// The cursor moved by (dc, dr) within objects 0..29, the window following it.
void MoveCursor(TableView& v, int dc, int dr) {
  v.column = std::clamp(v.column + dc, 0, kCursorObjects - 1);
  v.row = std::clamp(v.row + dr, 0, kCursorObjects - 1);
  v.firstColumn = std::clamp(v.firstColumn, v.column - kWindowColumns + 1, v.column);
  v.firstRow = std::clamp(v.firstRow, v.row - kWindowRows + 1, v.row);
}

}  // namespace

void AspectTable(Program& p, int slotA, int slotB) {
  // Too little memory for the aspect matrix: said, and nothing shown.
  if (plat::FreeMemory() < kMatrixBytes) {
    MessageBox("Не хватает памяти !"_cp, {.x = 30, .y = 10, .title = "Сообщение"_cp});
    return;
  }
  // The aspects between every pair of objects of the two charts.
  const auto table = std::make_unique<techniques::AspectTableCells>(techniques::BuildAspectTable(p.slots[slotA], p.slots[slotB], p.orbs, p.settings.AspectSet));
  // The screen, saved to be put back, under the help line.
  auto saved = plat::SaveRect(1, 1, plat::kCols, plat::kRows);
  if (!saved) return;
  const std::uint8_t oldAttr = plat::TextAttr();
  auto drawBackground = [] {
    plat::FullWindow();
    plat::SetTextAttr(kClearAttr);
    plat::ClearWindow();
    plat::FastWrite(std::string(" \x18 \x19") +
                        std::string(" -> <-  -  Движение  окна    Enter - Динамака аспекта    Esc - Возврат   "_cp),
                    kHintRow, kHintCol, kHintAttr);
  };
  drawBackground();
  // The table's window moved with the keys until Esc.
  TableView view;
  for (;;) {
    DrawTable(*table, slotA, slotB, view);
    const std::uint16_t k = plat::ReadKey();
    if (k == key::Esc || k == key::F2) break;
    if (k == key::Left) MoveCursor(view, -1, 0);
    if (k == key::Right) MoveCursor(view, 1, 0);
    if (k == key::Up) MoveCursor(view, 0, -1);
    if (k == key::Down) MoveCursor(view, 0, 1);
    if (k == key::Enter) {
      AspectDynamics(p, slotA, slotB, view.column, view.row);
      drawBackground();
    }
  }
  plat::SetTextAttr(oldAttr);
  plat::RestoreRect(*saved);
}

}  // namespace nv::shell
