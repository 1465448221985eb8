// The vertical menu every command uses. A menu string holds its items separated by "&" and
// ends with "@"; an item of one blank is a separator bar, an item beginning "---" a caption
// row, an item containing "*" is hidden (it takes no row).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace nv::shell {

// The rows of a menu string as shown (hidden items left out, bars as given) and the width:
// the longest item, hidden ones included, at least 1. Items are cut to 80 characters.
struct MenuRows {
  std::vector<std::string> rows;
  int width = 1;
};
MenuRows SplitMenu(std::string_view items);

// Shows the menu framed at (x, y) (upper-left corner of the frame) with the title centred in
// the top line, the item `initial` highlighted first; returns the chosen row 1..n (bars and
// captions count, hidden items do not), or 0 for Esc and when the screen could not be saved.
int MenuBox(std::string_view items, std::string_view title, int x, int y, std::uint8_t attrNormal,
            std::uint8_t attrSelected, int initial);

}  // namespace nv::shell
