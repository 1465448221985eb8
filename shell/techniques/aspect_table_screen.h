// The aspect table screen (F4 → Таблица Аспектов).
#pragma once

namespace nv::shell {

struct Program;

// The angles between the objects of the program's slot A and slot B (the same slot for one
// chart), with the program's orbs and aspect set.
void AspectTable(Program& program, int slotA, int slotB);

}  // namespace nv::shell
