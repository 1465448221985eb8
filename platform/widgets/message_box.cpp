// MessageBox: the framed message window of every command.
#include "platform/widgets/message_box.h"

#include <algorithm>

#include "platform/console.h"
#include "platform/text_screen.h"

namespace nv::plat {

// Breaks a message into lines, shows them in a framed box and waits for a key. MessageBox takes
// the box size from the lines, writes them through a text window set inside the frame, and
// afterwards puts back the text attribute, the full window and the saved screen.
std::vector<std::string> SplitMessageLines(std::string_view text) {
  // Starting with one line means an empty text still gives a box of one row; a text ending in CR
  // LF gains an empty last line.
  std::vector<std::string> lines(1);
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '\r' || c == '\n') {
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;  // CR LF is one break
      lines.emplace_back();
    } else {
      lines.back() += c;
    }
  }
  return lines;
}

void MessageBox(std::string_view text, const MessageBoxOptions& box) {
  const int x = box.x, y = box.y;
  const std::uint8_t boxAttr = box.boxAttr;
  const std::vector<std::string> lines = SplitMessageLines(text);
  const int k = static_cast<int>(lines.size());
  int m = 1;
  for (const auto& l : lines) m = std::max(m, static_cast<int>(l.size()));
  // One spare column and row stay inside the frame: m = 5 and k = 1 leave 6 by 2 cells.
  const int x2 = x + m + 2, y2 = y + k + 2;

  auto saved = plat::SaveRect(x, y, x2, y2);  // the box is shown even when this fails
  const std::uint8_t oldAttr = plat::TextAttr();
  plat::FillRect(x, y, x2, y2, ' ', boxAttr);
  plat::DrawFrame(x, y, x2, y2, boxAttr, box.titleAttr, box.title, plat::FrameStyle::Double);
  plat::SetWindow(x + 1, y + 1, x + m + 1, y + k + 1);
  plat::SetTextAttr(boxAttr);
  for (int i = 0; i < k; ++i) {
    plat::GotoXY(1, i + 1);
    plat::WriteText(lines[static_cast<std::size_t>(i)]);
  }
  plat::ReadKey();
  plat::SetTextAttr(oldAttr);
  plat::FullWindow();
  if (saved) plat::RestoreRect(*saved);
}

}  // namespace nv::plat
