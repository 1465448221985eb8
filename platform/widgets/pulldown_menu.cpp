// RunPullDownMenu: draw the frame and the items, move the bar until a choice.
#include "platform/widgets/pulldown_menu.h"

#include <algorithm>

#include "platform/console.h"
#include "platform/keys.h"
#include "platform/text_screen.h"

namespace nv::plat {

// Shows a framed list sized to its longest item and returns the number of the item chosen. After
// the first full painting, a key repaints just the row the bar leaves and the row it enters. The
// bar's place lives in m.current, so the caller finds it there even after Esc.
int RunPullDownMenu(PullDownMenu& m) {
  const int n = static_cast<int>(m.items.size());
  if (n == 0) return 0;
  int width = 1;
  for (const auto& item : m.items) width = std::max(width, static_cast<int>(item.size()));
  const int x1 = m.col, y1 = m.row, x2 = m.col + width + 1, y2 = m.row + n + 1;

  auto saved = SaveRect(x1, y1, x2, y2);
  // Tested before the cursor is hidden, so this early return has nothing to undo.
  if (!saved) return 0;
  const bool cursorWasVisible = CursorVisible();
  HideCursor();
  FillRect(x1 + 1, y1 + 1, x2 - 1, y2 - 1, ' ', m.itemAttr);
  DrawFrame(x1, y1, x2, y2, m.frameAttr, m.frameAttr, "", FrameStyle::Double);
  auto paint = [&](int i, std::uint8_t attr) {
    // Blanks the whole row first, so the bar spans the full width under a short item.
    FillRect(x1 + 1, y1 + i, x2 - 1, y1 + i, ' ', attr);
    FastWrite(m.items[static_cast<std::size_t>(i - 1)], y1 + i, x1 + 1, attr);
  };
  for (int i = 1; i <= n; ++i) paint(i, m.itemAttr);
  // The caller's value may not fit the present items, and paint uses it as an index.
  m.current = std::clamp(m.current, 1, n);

  int chosen = 0;
  for (;;) {
    paint(m.current, m.barAttr);
    const std::uint16_t k = ReadKey();
    int next = m.current;
    if (k == key::Up) next = m.current == 1 ? n : m.current - 1;
    if (k == key::Down) next = m.current == n ? 1 : m.current + 1;
    if (k == key::Home) next = 1;
    if (k == key::End) next = n;
    if (k == key::Enter || (k == key::Esc && m.escChooses)) {
      chosen = m.current;
      break;
    }
    if (k == key::Esc) break;
    if (next != m.current) {
      paint(m.current, m.itemAttr);
      m.current = next;
    }
  }
  RestoreRect(*saved);
  if (cursorWasVisible) ShowCursor();
  return chosen;
}

}  // namespace nv::plat
