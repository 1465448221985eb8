// The start-up notice. Its lines are kept as plain text: there is nothing in them to hide.
#include "shell/startup_notice.h"

#include <string_view>

#include "platform/files/cp866.h"
#include "platform/widgets/message_box.h"

using nv::plat::MessageBox;

namespace nv::shell {

namespace {
constexpr std::string_view kNoticeLines[4] = {
    "   NUVESTRA - астрологический процессор"_cp,
    "             версия 3.00"_cp,
    " Карты, транзиты, ректификация, таблицы"_cp,
    " F1 - подсказка  F4 - анализ  Alt-X - выход"_cp,
};
}  // namespace

std::string StartupNoticeText() {
  std::string text;
  for (std::string_view line : kNoticeLines) {
    if (!text.empty()) text += "\r\n";
    text += line;
  }
  return text;
}

void ShowStartupNotice() {
  MessageBox(StartupNoticeText(),
             {.x = 25, .y = 8, .boxAttr = plat::palette::kWhiteOnBlue, .titleAttr = plat::palette::kWhiteOnBlue, .title = "════════════ v.3.00 "_cp});
}

}  // namespace nv::shell
