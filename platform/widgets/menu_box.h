// The vertical menu every command uses. A menu string holds its items separated by "&" and
// ends with "@"; an item of one blank is a separator bar, an item beginning "---" a caption
// row, an item containing "*" is hidden (it takes no row).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/palette.h"

namespace nv::plat {

// The rows of a menu string as shown (hidden items left out, bars as given) and the width:
// the longest item, hidden ones included, at least 1. Items are cut to 80 characters.
struct MenuRows {
  std::vector<std::string> rows;
  int width = 1;
};
MenuRows SplitMenu(std::string_view items);

// Where a menu box stands, how it looks and which row it starts on.
struct MenuBoxOptions {
  int x = 0, y = 0;                                  // the frame's upper-left corner
  std::uint8_t normalAttr = palette::kMenu;    // the frame and the rows
  std::uint8_t selectedAttr = palette::kMenuBar;
  std::string_view title = {};                       // centred in the top line, empty: none
  int initial = 1;                                   // the row highlighted first
};

// Shows the menu framed at (x, y) with its title, the row `initial` highlighted first; returns
// the chosen row 1..n (bars and captions count, hidden items do not), or 0 for Esc and when the
// screen could not be saved.
int MenuBox(std::string_view items, const MenuBoxOptions& menu);

}  // namespace nv::plat
