// The one LoopState of the run.
#include "shell/loop_state.h"

#include "state/program_reset.h"

namespace nv::shell {

LoopState& TheLoopState() {
  static LoopState s;
  return s;
}

namespace {
const state::ResetRegistration kStateReset{"main loop", [] { TheLoopState().Reset(); }};
}  // namespace

}  // namespace nv::shell
