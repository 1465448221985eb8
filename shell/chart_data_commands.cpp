// The start-up and menu commands of the aspect and Arabic-parts data: the orb table read at
// start-up (with its message when Orb.dat cannot be opened), the release of the aspect list,
// and the loading and release of the Arabic parts for the parts menu.
#include "chart/arabic_parts.h"
#include "chart/aspects.h"
#include "platform/cp866.h"
#include "shell/later_commands.h"
#include "shell/message_box.h"

namespace nv::shell {

void LoadOrbTable() {
  if (!nv::LoadOrbTable()) MessageBox(OrbFileMessage(), 15, 10, 0x4E, 0x4E, "ОШИБКА"_cp);
}

void ReleaseAspectList() { nv::ReleaseAspectList(); }

void LoadParsFile(const std::string& fileName) { nv::LoadParsFile(fileName); }

void ReleaseParsEntries() { nv::ReleaseParsEntries(); }

}  // namespace nv::shell
