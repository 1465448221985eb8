// The chart screen's commands as the main loop calls them, and the graphics start-up with the
// program's own message box and moment text handed to the drawing layers.
#include "chart/chart_screen.h"
#include "chart/chart_texts.h"
#include "chart/parts_graphic.h"
#include "graphics/glyph_files.h"
#include "graphics/user_notice.h"
#include "graphics/wheel_geometry.h"
#include "platform/cp866.h"
#include "platform/graph.h"
#include "settings/settings.h"
#include "shell/later_commands.h"
#include "shell/message_box.h"
#include "shell/moment_text.h"

namespace nv::shell {

namespace {
constexpr std::uint8_t kNoticeAttr = 0x4E;

void NoticeInMessageBox(std::string_view title, const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& line : lines) text += (text.empty() ? "" : "\r\n") + line;
  MessageBox(text, 20, 10, kNoticeAttr, kNoticeAttr, title);
}
}  // namespace

void InitGraphics() {
  SetNoticeHandler(NoticeInMessageBox);
  SetChartMomentText(MomentText);
  nv::InitGraphics();
}

void LoadGlyphs() {
  const std::vector<std::string> notices = nv::LoadGlyphs();
  plat::gr::RestoreCrtMode();
  if (!notices.empty()) NoticeInMessageBox("Сообщение"_cp, notices);
}

void ChartScreen(int slot) { nv::ChartScreen(slot, TheSettings().ElementHighlight); }
void ShowHarmonicChart(int n) { nv::ShowHarmonicChart(n); }
void ParsGraphic() { nv::ParsGraphic(); }

}  // namespace nv::shell
