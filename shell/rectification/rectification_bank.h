// The bank of candidate birth moments on the rectification screen: its list in the lower left
// frame and the commands of F5 (choose, delete, mark).
#pragma once

#include "shell/rectification/rectification_state.h"

namespace nv::shell {

// The bank's rows inside its frame (rows 15..24), marked records highlighted.
void DrawBank(const RectificationState& s);
// Up/Down choose a record, Delete removes it, Space marks it, Enter returns its number; Esc
// (or deleting the last record) returns 0. Returns 0 at once for an empty bank.
int BankCommands(RectificationState& s);

}  // namespace nv::shell
