// The one LoopState of the run.
#include "shell/loop_state.h"

namespace nv::shell {

LoopState& TheLoopState() {
  static LoopState s;
  return s;
}

}  // namespace nv::shell
