// The main loop's state of the current program.
#include "shell/loop_state.h"

#include "shell/program.h"

namespace nv::shell {

LoopState& TheLoopState() { return CurrentProgram().loop; }

}  // namespace nv::shell
