// Messages to the user from the drawing layers (graphics cannot start, an aspect list cannot be
// made). The program installs its message box at start-up; until then a plain framed box on the
// text screen is shown and a key awaited.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace nv::gfx {

using NoticeHandler = void (*)(std::string_view title, const std::vector<std::string>& lines);
void SetNoticeHandler(NoticeHandler handler);
// Shows the lines (CP866) under the title and waits for a key.
void ShowNotice(std::string_view title, const std::vector<std::string>& lines);
// The same over the graphics screen, which comes back after the key.
void ShowNoticeOverGraphics(std::string_view title, const std::vector<std::string>& lines);
// A path or a reason (UTF-8) as lines of a notice (CP866), a long one over several.
void AddNoticeText(std::vector<std::string>& lines, const std::string& utf8);

}  // namespace nv::gfx
