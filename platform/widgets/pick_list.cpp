// The pick lists of the text-mode kit: drawing items in columns and moving the bar.
#include "platform/widgets/pick_list.h"

#include <algorithm>

#include "platform/console.h"
#include "platform/keys.h"
#include "platform/text_screen.h"

namespace nv::plat {

namespace {

// Draws a framed list in columns and moves a bar over it by keys. LayoutOf works out the row
// counts and column width, and Settle repairs the caller's position before each drawing. The key
// loop in RunPickList relies on this: it may leave topRow out of range or the bar outside the
// visible rows, since the next DrawPickList corrects both.
struct Layout {
  int rows;          // rows of items inside the frame
  int columnWidth;   // characters per item
  int totalRows;     // rows the whole list needs
};

Layout LayoutOf(const PickList& list) {
  // Sizes below 1 are raised to 1 so that the divisions by columns cannot fail.
  int columns = std::max(1, list.columns);
  int innerWidth = std::max(1, list.x2 - list.x1 - 1);
  Layout l;
  l.rows = std::max(1, list.y2 - list.y1 - 1);
  l.columnWidth = std::max(1, innerWidth / columns);
  // Rounds up, so 10 items in 4 columns need (10 + 3) / 4 = 3 rows.
  l.totalRows = (std::max(0, list.count) + columns - 1) / columns;
  return l;
}

// Brings the bar into 1..count and the first row shown so that the bar's row is visible.
void Settle(const PickList& list, PickPosition& pos, const Layout& l) {
  int columns = std::max(1, list.columns);
  pos.item = std::clamp(pos.item, 1, std::max(1, list.count));
  // Rows count from 0. With 4 columns and 5 visible rows, item 30 is in row 7, so a topRow of 0
  // becomes 7 - 5 + 1 = 3.
  int barRow = (pos.item - 1) / columns;
  if (barRow < pos.topRow) pos.topRow = barRow;
  if (barRow >= pos.topRow + l.rows) pos.topRow = barRow - l.rows + 1;
  pos.topRow = std::clamp(pos.topRow, 0, std::max(0, l.totalRows - l.rows));
}

std::string Fit(std::string text, int width) {
  // Cuts long text and pads short text, so the bar covers the full column and no item runs into
  // the next.
  text.resize(static_cast<std::size_t>(width), ' ');
  return text;
}

}  // namespace

void DrawPickList(const PickList& list, PickPosition& pos) {
  Layout l = LayoutOf(list);
  Settle(list, pos, l);
  FillRect(list.x1 + 1, list.y1 + 1, list.x2 - 1, list.y2 - 1, ' ', list.windowAttr);
  DrawFrame(list.x1, list.y1, list.x2, list.y2, list.frameAttr, list.titleAttr, list.title);
  int columns = std::max(1, list.columns);
  for (int r = 0; r < l.rows; ++r) {
    for (int c = 0; c < columns; ++c) {
      // Items run across, then down: topRow 3, r 0, c 1 and 4 columns give item 14.
      int item = (pos.topRow + r) * columns + c + 1;
      if (item > list.count) break;
      bool isMarked = list.marked && list.marked(item);
      bool underBar = item == pos.item;
      std::uint8_t attr = underBar ? (isMarked ? list.colours.markedBar : list.colours.bar)
                                   : (isMarked ? list.colours.marked : list.colours.normal);
      std::string text = Fit(list.itemText ? list.itemText(item) : std::string(), l.columnWidth);
      FastWrite(text, list.y1 + 1 + r, list.x1 + 1 + c * l.columnWidth, attr);
    }
  }
}

std::uint16_t RunPickList(const PickList& list, PickPosition& pos) {
  Layout l = LayoutOf(list);
  int columns = std::max(1, list.columns);
  int last = std::max(1, list.count);
  for (;;) {
    DrawPickList(list, pos);
    std::uint16_t k = ReadKey();
    if (k == key::Esc) return k;
    // Enter is ignored on an empty list, so a caller may use pos.item as an index after it.
    // Command keys do end the run on an empty list.
    if (k == key::Enter && list.count > 0) return k;
    if (std::find(list.commandKeys.begin(), list.commandKeys.end(), k) != list.commandKeys.end())
      return k;
    switch (k) {
      case key::Up: if (pos.item - columns >= 1) pos.item -= columns; break;
      case key::Down: if (pos.item + columns <= last) pos.item += columns; break;
      case key::Left: if (pos.item > 1) --pos.item; break;
      case key::Right: if (pos.item < last) ++pos.item; break;
      case key::Home: case key::CtrlHome: pos.item = 1; break;
      case key::End: case key::CtrlEnd: pos.item = last; break;
      case key::PgUp:
        // Stops at the first row of the same column: item 10 with 4 columns and 5 rows goes to
        // max(2, -10) = 2.
        pos.item = std::max(1 + (pos.item - 1) % columns, pos.item - l.rows * columns);
        pos.topRow -= l.rows;
        break;
      case key::PgDn:
        // Stops at the last item of the same column: from item 14 of 31, with 4 columns and 5
        // rows, min(34, 31 - 17 % 4) gives 30.
        if (pos.item + columns <= last)
          pos.item = std::min(pos.item + l.rows * columns,
                              last - (last - pos.item) % columns);
        pos.topRow += l.rows;
        break;
      default: break;
    }
  }
}

}  // namespace nv::plat
