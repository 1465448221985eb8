// AskAboutChangedFile: the notice in a red frame above a menu of the two answers.
#include "platform/widgets/changed_file_question.h"

#include <algorithm>
#include <string>

#include "platform/files/cp866.h"
#include "platform/palette.h"
#include "platform/text_screen.h"
#include "platform/widgets/pulldown_menu.h"

namespace nv::plat {

namespace {
// Builds a three-line notice from the file names, frames it in a box as wide as its longest line,
// and takes the answer from a pull-down menu placed just below. The screen under the box is saved
// before drawing and restored after the menu returns. The wording turns plural unless there is
// exactly one name.
constexpr int kNoticeCol = 15, kNoticeRow = 8;
constexpr std::uint8_t kNoticeAttr = palette::kYellowOnRed;
constexpr int kOverwriteItem = 1, kKeepItem = 2;
}  // namespace

ChangedFileChoice AskAboutChangedFiles(const std::vector<std::string>& fileNames) {
  const bool one = fileNames.size() == 1;
  std::string names;
  for (const auto& n : fileNames) names += (names.empty() ? "" : std::string(" и "_cp)) + n;
  const std::string lines[] = {
      std::string(one ? " Файл "_cp : " Файлы "_cp) + names +
          std::string(one ? " изменен другой программой "_cp : " изменены другой программой "_cp),
      std::string(one ? " после того, как он был прочитан. "_cp : " после того, как они были прочитаны. "_cp),
      std::string(" Записать эту версию поверх той? "_cp),
  };
  int width = 0;
  for (const auto& l : lines) width = std::max(width, static_cast<int>(l.size()));
  // Caps the text so that the right border, x1 + width + 1, goes no further than kCols - 1; longer
  // lines are cut when written.
  width = std::min(width, kCols - kNoticeCol - 1);
  const int x1 = kNoticeCol, y1 = kNoticeRow, x2 = x1 + width + 1, y2 = y1 + 4;
  auto saved = SaveRect(x1, y1, x2, y2);
  FillRect(x1 + 1, y1 + 1, x2 - 1, y2 - 1, ' ', kNoticeAttr);
  DrawFrame(x1, y1, x2, y2, kNoticeAttr, kNoticeAttr, "ВНИМАНИЕ"_cp);
  for (int i = 0; i < 3; ++i) FastWrite(lines[i].substr(0, static_cast<std::size_t>(width)), y1 + 1 + i, x1 + 1, kNoticeAttr);
  PullDownMenu menu;
  menu.items = {std::string(" ЗАПИСАТЬ ПОВЕРХ "_cp), std::string(" ОСТАВИТЬ ВЕРСИЮ ДРУГОЙ ПРОГРАММЫ "_cp)};
  menu.col = x1 + 2;
  menu.row = y2 + 1;
  menu.current = kKeepItem;
  const int chosen = RunPullDownMenu(menu);
  if (saved) RestoreRect(*saved);
  // Only the first item overwrites; whatever else the menu returns keeps the other version.
  return chosen == kOverwriteItem ? ChangedFileChoice::Overwrite : ChangedFileChoice::KeepOther;
}

}  // namespace nv::plat
