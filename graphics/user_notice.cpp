// The message of the drawing layers, through the program's message box when one is installed.
#include "graphics/user_notice.h"

#include <algorithm>

#include "platform/console.h"
#include "platform/files/cp866.h"
#include "platform/graph/framebuffer.h"
#include "platform/text_screen.h"
#include "state/program_reset.h"

namespace nv::gfx {

namespace {
NoticeHandler& Handler() {
  static NoticeHandler handler = nullptr;
  return handler;
}

// A frame in the middle of the text screen, white on red, until a key is pressed.
void PlainNotice(std::string_view title, const std::vector<std::string>& lines) {
  constexpr std::uint8_t kAttr = 0x4E;
  std::size_t width = title.size();
  for (const auto& l : lines) width = std::max(width, l.size());
  const int w = static_cast<int>(std::min<std::size_t>(width, plat::kCols - 6)) + 4;
  const int h = static_cast<int>(lines.size()) + 2;
  const int x1 = (plat::kCols - w) / 2 + 1, y1 = (plat::kRows - h) / 2 + 1;
  const auto saved = plat::SaveRect(x1, y1, x1 + w - 1, y1 + h - 1);
  plat::SetDisplayMode(plat::DisplayMode::Text);
  plat::FillRect(x1, y1, x1 + w - 1, y1 + h - 1, ' ', kAttr);
  plat::DrawFrame(x1, y1, x1 + w - 1, y1 + h - 1, kAttr, kAttr, title);
  for (std::size_t i = 0; i < lines.size(); ++i)
    plat::FastWrite(lines[i], y1 + 1 + static_cast<int>(i), x1 + 2, kAttr);
  plat::ReadKey();
  if (saved) plat::RestoreRect(*saved);
}
}  // namespace

void SetNoticeHandler(NoticeHandler handler) { Handler() = handler; }

void ShowNotice(std::string_view title, const std::vector<std::string>& lines) {
  if (Handler() != nullptr)
    Handler()(title, lines);
  else
    PlainNotice(title, lines);
}

void ShowNoticeOverGraphics(std::string_view title, const std::vector<std::string>& lines) {
  const plat::DisplayMode mode = plat::CurrentMode();
  plat::SetDisplayMode(plat::DisplayMode::Text);
  ShowNotice(title, lines);
  plat::SetDisplayMode(mode);
}

void AddNoticeText(std::vector<std::string>& lines, const std::string& utf8) {
  constexpr std::size_t kLineWidth = 66;  // characters of one line of a notice
  const std::string cp = cp866::FromUtf8(utf8);
  for (std::size_t at = 0; at < cp.size(); at += kLineWidth) lines.push_back(cp.substr(at, kLineWidth));
}

namespace {
const state::ResetRegistration kStateReset{"notice handler", [] { Handler() = nullptr; }};
}  // namespace

}  // namespace nv::gfx
