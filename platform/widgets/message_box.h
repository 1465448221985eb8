// The message window: lines separated by CR LF shown in a double frame until a key is pressed.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace nv::shell {

// The lines of a message text (split at CR LF, and at a lone CR or LF).
std::vector<std::string> SplitMessageLines(std::string_view text);

// Shows text in the box (x, y)-(x + m + 2, y + k + 2) for k lines of at most m characters,
// waits for one key and puts back what was under the box (when it could be saved).
void MessageBox(std::string_view text, int x, int y, std::uint8_t boxAttr, std::uint8_t titleAttr,
                std::string_view title);

}  // namespace nv::shell
