// "Не могу найти файл Pl.dat !" in a message box; the chart keeps the analytic Pluto.
#include "shell/pluto_notice.h"

#include "engine/ephemeris_tables.h"
#include "platform/widgets/message_box.h"
#include "shell/chart_compute.h"
#include "shell/program.h"

using nv::engine::TheEphemerisTables;

using nv::plat::MessageBox;

namespace nv::shell {

void InstallPlutoNotice(Program& program) {
  auto inBox = [](std::string_view text) { MessageBox(text,
             {.x = 20, .y = 11, .boxAttr = plat::palette::kYellowOnRed, .titleAttr = plat::palette::kCyanOnRed}); };
  PlutoMissingNotice(program) = inBox;
  // chiron.dat longer than its years can be: said the same way.
  TheEphemerisTables().tableCutNotice = inBox;
}

}  // namespace nv::shell
