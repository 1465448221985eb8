// The current program object.
#include "shell/program.h"

#include <cstdlib>
#include <new>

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

// calloc's memory is all zero bits (fresh pages from the system are zero without being
// written); constructing into it without value-initialisation is then value-initialisation.
static_assert(alignof(Program) <= alignof(std::max_align_t));

void ProgramDelete::operator()(Program* p) const {
  p->~Program();
  std::free(p);
}

ProgramOwner MakeProgram() {
  void* memory = std::calloc(1, sizeof(Program));
  if (!memory) throw std::bad_alloc();
  return ProgramOwner(new (memory) Program);
}

}  // namespace nv::shell
