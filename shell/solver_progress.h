// The time solver's progress windows on the text screen: "РЕШЕНИЕ" with the scan and
// iteration counters, "СЧЕТ" with the Newton steps; Esc abandons the search.
#pragma once

namespace nv::shell {

// Puts the windows into the engine's solver progress callbacks (at start-up).
void InstallSolverProgressWindows();
// Whether End was typed while a search ran since the last call (and forgets it).
bool TakeEndPressed();

}  // namespace nv::shell
