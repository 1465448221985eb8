// The message of the drawing layers, through the program's message box when one is installed.
#include "graphics/user_notice.h"

#include <algorithm>

#include "platform/console.h"
#include "platform/graph/framebuffer.h"
#include "platform/text_screen.h"
#include "state/program_reset.h"

namespace nv::inline gfx {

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

namespace {
const state::ResetRegistration kStateReset{"notice handler", [] { Handler() = nullptr; }};
}  // namespace

}  // namespace nv::gfx
