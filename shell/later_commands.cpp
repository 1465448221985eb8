// Commands not built yet: each returns at once (or reports "nothing done"). Delete a function
// here when its own file implements it.
#include "shell/later_commands.h"

namespace nv::shell {



void ReportFile(const std::string&) {}
void HoffTable(int, int, std::FILE*) {}

void Rectification() {}

}  // namespace nv::shell
