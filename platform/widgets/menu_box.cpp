// MenuBox: split the menu string, draw the framed rows, move the bar until Enter or Esc.
#include "platform/widgets/menu_box.h"

#include <algorithm>

#include "platform/console.h"
#include "platform/keys.h"
#include "platform/text_screen.h"

namespace nv::plat {

namespace {

constexpr std::uint8_t kBarChar = 0xB2;  // ▓, the separator bar
constexpr std::size_t kMaxItem = 80;

// Rows that the bar passes over: separator bars (a row beginning "▓▓▓", or all ▓ in a menu
// narrower than three columns) and caption rows.
bool Unselectable(const std::string& row) {
  const bool allBar = !row.empty() && row.find_first_not_of(static_cast<char>(kBarChar)) == std::string::npos;
  return allBar || row.rfind("\xB2\xB2\xB2", 0) == 0 || row.rfind("---", 0) == 0;
}

struct Menu {
  MenuRows m;
  int x, y;
  std::uint8_t normal, selected;

  int count() const { return static_cast<int>(m.rows.size()); }
  bool selectable(int row) const { return !Unselectable(m.rows[static_cast<std::size_t>(row - 1)]); }

  void paintRow(int row, std::uint8_t attr) const {
    plat::FastWrite(m.rows[static_cast<std::size_t>(row - 1)], y + row, x + 1, attr);
    plat::ChangeAttribute(m.width, y + row, x + 1, attr);
  }

  // Up: the previous selectable row; from the first one to the last row unless that is a bar.
  int up(int cur) const {
    for (int r = cur - 1; r >= 1; --r)
      if (selectable(r)) return r;
    if (!selectable(count())) return cur;
    return count();
  }
  // Down: the next selectable row; from the last one back to the first selectable row.
  int down(int cur) const {
    for (int r = cur + 1; r <= count(); ++r)
      if (selectable(r)) return r;
    for (int r = 1; r < cur; ++r)
      if (selectable(r)) return r;
    return cur;
  }
};

}  // namespace

MenuRows SplitMenu(std::string_view items) {
  MenuRows out;
  std::size_t end = items.find('@');
  if (end != std::string_view::npos) items = items.substr(0, end);
  std::size_t longest = 1;
  for (std::size_t start = 0;;) {
    std::size_t amp = items.find('&', start);
    std::string item(items.substr(start, amp == std::string_view::npos ? amp : amp - start));
    if (item.size() > kMaxItem) item.resize(kMaxItem);
    longest = std::max(longest, item.size());
    if (item.find('*') == std::string::npos) out.rows.push_back(item);
    if (amp == std::string_view::npos) break;
    start = amp + 1;
  }
  out.width = static_cast<int>(longest);
  // A row of one blank becomes a bar across the whole menu.
  for (auto& row : out.rows)
    if (row == " ") row.assign(longest, static_cast<char>(kBarChar));
  return out;
}

int MenuBox(std::string_view items, const MenuBoxOptions& options) {
  const int x = options.x, y = options.y, initial = options.initial;
  const std::uint8_t attrNormal = options.normalAttr, attrSelected = options.selectedAttr;
  const std::string_view title = options.title;
  Menu menu{SplitMenu(items), x, y, attrNormal, attrSelected};
  const int n = menu.count();
  const int w = menu.m.width;
  bool cursorWasVisible = plat::CursorVisible();
  plat::HideCursor();

  auto saved = plat::SaveRect(x, y, x + w + 1, y + n + 1);
  if (!saved) {
    if (cursorWasVisible) plat::ShowCursor();
    return 0;  // every caller takes 0 as Esc
  }
  plat::FillRect(x + 1, y + 1, x + w, y + n, ' ', attrNormal);
  plat::DrawFrame(x, y, x + w + 1, y + n + 1, attrNormal, attrNormal, title, plat::FrameStyle::Double);
  for (int r = 1; r <= n; ++r) menu.paintRow(r, attrNormal);

  int result = 0;  // a menu whose items are all hidden offers nothing
  if (n > 0) {
    int cur = (initial < 1 || initial > n) ? 1 : initial;
    if (!menu.selectable(cur)) cur = menu.down(cur);
    for (;;) {
      menu.paintRow(cur, attrSelected);
      std::uint16_t k = plat::ReadKey();
      if (k == key::Enter) {
        result = cur;
        break;
      }
      if (k == key::Esc) break;
      int next = k == key::Up ? menu.up(cur) : k == key::Down ? menu.down(cur) : cur;
      if (next != cur) {
        menu.paintRow(cur, attrNormal);
        cur = next;
      }
    }
  }
  plat::RestoreRect(*saved);
  if (cursorWasVisible) plat::ShowCursor();
  return result;
}

}  // namespace nv::plat
