// The current program object.
#include "shell/program.h"

namespace nv::shell {

namespace {
Program* current = nullptr;

Program& OwnProgram() {
  static Program own;
  return own;
}
}  // namespace

Program& CurrentProgram() { return current ? *current : OwnProgram(); }

void UseProgram(Program* p) { current = p; }

CurrentProgramScope::CurrentProgramScope(Program& p) : former_(current) { current = &p; }
CurrentProgramScope::~CurrentProgramScope() { current = former_; }

}  // namespace nv::shell
