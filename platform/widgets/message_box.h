// The message window: lines separated by CR LF shown in a double frame until a key is pressed.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/palette.h"

namespace nv::plat {

// The lines of a message text (split at CR LF, and at a lone CR or LF).
std::vector<std::string> SplitMessageLines(std::string_view text);

// Where a message box stands and how it looks.
struct MessageBoxOptions {
  int x = 0, y = 0;                                   // the frame's top-left corner
  std::uint8_t boxAttr = palette::kMessage;     // the frame, the inside and the text
  std::uint8_t titleAttr = palette::kMessage;   // the title in the top line of the frame
  std::string_view title = {};                        // empty: none
};

// Shows text in the box (x, y)-(x + m + 2, y + k + 2) for k lines of at most m characters,
// waits for one key and puts back what was under the box (when it could be saved).
void MessageBox(std::string_view text, const MessageBoxOptions& box);

}  // namespace nv::plat
