// The birth-time rectification screen.
#pragma once

namespace nv::shell {

struct Program;

// The screen for the program's radix in slot 1; returns after Esc.
void Rectification(Program& program);

}  // namespace nv::shell
