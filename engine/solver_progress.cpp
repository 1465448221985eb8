// The installed progress callbacks of the time solver.
#include "engine/solver_progress.h"

#include "state/program_reset.h"

namespace nv::engine {

// Keeps one shared set of optional callbacks, which the scope object consults throughout a search:
// begin on construction, the counter and the stop question during it, end on destruction. Being a
// local static, the set exists from its first use, even during static initialization.
SolverProgress& TheSolverProgress() {
  static SolverProgress progress;
  return progress;
}

void ResetSolverProgress() { TheSolverProgress() = SolverProgress{}; }

SolverWindowScope::SolverWindowScope(SolverWindow w) : window_(w) {
  // Calling an empty std::function throws, hence the test before each call.
  if (auto& begin = TheSolverProgress().begin) begin(window_);
}

SolverWindowScope::~SolverWindowScope() {
  if (auto& end = TheSolverProgress().end) end(window_);
}

void SolverWindowScope::Count(SolverCounter c, int n) const {
  if (auto& count = TheSolverProgress().count) count(c, n);
}

bool SolverWindowScope::Abandoned() const {
  auto& ask = TheSolverProgress().shouldAbandon;
  // With no callback installed the answer is false and the search goes on.
  return ask && ask();
}

namespace {
const state::ResetRegistration kStateReset{"search progress", ResetSolverProgress};
}  // namespace

}  // namespace nv::engine
