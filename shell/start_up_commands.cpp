// The start-up steps with the program's message box: the graphics start-up with the message box
// and moment text handed to the drawing layers, the glyph pictures, and the orb table with its
// message when Orb.dat cannot be opened.
#include "shell/start_up_commands.h"

#include <string>
#include <string_view>
#include <vector>

#include "chart/chart_texts.h"
#include "chart/orb_table.h"
#include "graphics/glyph_files.h"
#include "graphics/user_notice.h"
#include "graphics/wheel_geometry.h"
#include "platform/files/cp866.h"
#include "platform/graph/graph.h"
#include "platform/palette.h"
#include "platform/widgets/message_box.h"
#include "settings/settings.h"
#include "shell/moment_text.h"
#include "shell/program.h"

using nv::gfx::InitGraphics, nv::gfx::LoadGlyphs, nv::gfx::SetNoticeHandler;

using nv::chart::OrbFileMessage, nv::chart::SetChartMomentText;

using nv::plat::MessageBox;

namespace nv::shell {

namespace {
constexpr std::uint8_t kNoticeAttr = plat::palette::kMessage;

void NoticeInMessageBox(std::string_view title, const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& line : lines) text += (text.empty() ? "" : "\r\n") + line;
  MessageBox(text, {.x = 20, .y = 10, .boxAttr = kNoticeAttr, .titleAttr = kNoticeAttr, .title = title});
}
}  // namespace

void InitGraphics(const Settings& settings) {
  SetNoticeHandler(NoticeInMessageBox);
  SetChartMomentText(MomentText);
  nv::gfx::InitGraphics(settings.VgaScreen);
}

void LoadGlyphs(const Settings& settings) {
  const std::vector<std::string> notices = nv::gfx::LoadGlyphs(settings.TableDir);
  plat::gr::RestoreCrtMode();
  if (!notices.empty()) NoticeInMessageBox("Сообщение"_cp, notices);
}

void ShowOrbFileMessage() { MessageBox(OrbFileMessage(), {.x = 15, .y = 10, .title = "ОШИБКА"_cp}); }

}  // namespace nv::shell
