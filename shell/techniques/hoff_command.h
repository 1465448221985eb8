// The Hoff table of the radix (and of the second chart against it) from the chart slots: what
// the table reads of a slot, and the lines it writes into a file.
#pragma once

#include <string>
#include <vector>

#include "chart/hoff_table.h"

namespace nv::shell {

// The rows of a slot: objects the slot holds as NotComputed (switched off) are computed for the
// slot's moment and place, so that every row has its body; the slot itself is left as it is.
// withHouses numbers the rows by the slot's houses as well.
chart::HoffPass HoffPassOfSlot(int slot, bool withHouses);
// The table of a scheme: slot 1 in schemes 1 and 2, slot 2 against slot 1 in scheme 3.
chart::HoffWork HoffOfSlots(int scheme);
// The object of the first row whose body cannot be computed for the moment of its chart even
// when asked for (Pluto far outside its theory), or −1. The table is not made without it.
int HoffMissingObject(int scheme);
// "Таблица Хофа не строится: Плутон не вычисляется для этой даты" (CP866).
std::string HoffMissingText(int object);
// The heading of the scheme with the moments of slot 1 (and slot 2).
std::string HoffHeadingOfSlots(int scheme);
// The table of the scheme; destination 1: on the screen (file unused); otherwise its lines are
// appended to *file.
void HoffTable(int scheme, int destination, std::vector<std::string>* file);

}  // namespace nv::shell
