// Program-wide state and the resets that put it back to its start-up values.
//
// What one run of the program works on (slots, settings, tables, the screens' state) is in
// the program object (shell/program.h), and a fresh object is its reset. What stays
// program-wide is what the machine has once: the devices (console, text screen, graphics
// driver and display mode, clock, printer destination), the hooks through which the lower
// layers reach the screen, and read-only caches of data files. A file that keeps such state
// (a static in a function, a variable at namespace scope, in any layer) registers its reset
// beside it, at namespace scope:
//
//   #include "state/program_reset.h"
//   ...
//   void ResetConsole() { ... }
//   const state::ResetRegistration kStateReset{"console", ResetConsole};
//
// ResetProgramState (shell/program_state.h) runs every registered reset; the test of it
// dirties each state and checks that it came back, and fails for a registered state it does not
// know yet. A reset puts back its own state only (no other state, no screen output, no front
// end), so the order in which the resets run does not matter. The registry is header-only, so
// that every layer, the engine included, can register without linking anything.
#pragma once

#include <string_view>
#include <vector>

namespace nv::state {

using ResetFunction = void (*)();

struct ResetEntry {
  std::string_view what;  // for messages: "orb table", "chart slots"
  ResetFunction reset;
};

// Every registered reset, in the order of registration (the program's start-up).
inline std::vector<ResetEntry>& RegisteredResets() {
  static std::vector<ResetEntry> entries;
  return entries;
}

class ResetRegistration {
 public:
  ResetRegistration(std::string_view what, ResetFunction reset) { RegisteredResets().push_back({what, reset}); }
};

inline void RunRegisteredResets() {
  for (const ResetEntry& e : RegisteredResets()) e.reset();
}

}  // namespace nv::state
