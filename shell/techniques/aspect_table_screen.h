// The aspect table screen (F4 → Таблица Аспектов).
#pragma once

namespace nv::shell {

// The angles between the objects of slot A and slot B (the same slot for one chart).
void AspectTable(int slotA, int slotB);

}  // namespace nv::shell
