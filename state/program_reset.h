// Program-wide state and the resets that put it back to its start-up values.
//
// A file that keeps program-wide state (a static in a function, a variable at namespace scope,
// in any layer) registers the reset of that state beside it, at namespace scope:
//
//   #include "state/program_reset.h"
//   ...
//   void ResetOrbTable() { FillOrbTable(TheOrbTable(), kDefaultOrbTenths); }
//   const state::ResetRegistration kOrbTableReset{"orb table", ResetOrbTable};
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
