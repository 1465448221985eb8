// Commands not built yet: each returns at once (or reports "nothing done"). Delete a function
// here when its own file implements it.
#include "shell/later_commands.h"

namespace nv::shell {}  // namespace nv::shell
