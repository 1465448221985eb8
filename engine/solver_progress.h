// How the time solver tells the user about a long search and learns that the user gave up:
// the engine itself has no screen, so the program installs callbacks that draw the progress
// windows ("РЕШЕНИЕ" with its scan and iteration counters, "СЧЕТ" with its step counter) and
// look for Esc. Without them a search runs silently to its end.
#pragma once

#include <functional>

namespace nv::engine {

enum class SolverWindow { Crossing, Cusp };             // "РЕШЕНИЕ" / "СЧЕТ"
enum class SolverCounter { Scan, Iteration, CuspStep };  // "СКАНИРОВАНИЕ=", " ИТЕРАЦИЯ=", "ШАГ="

struct SolverProgress {
  std::function<void(SolverWindow)> begin;           // a search starts: open its window
  std::function<void(SolverCounter, int n)> count;   // show the counter
  std::function<bool()> shouldAbandon;               // true: the user asked to stop (Esc)
  std::function<void(SolverWindow)> end;             // the search ended: restore the screen
};
SolverProgress& TheSolverProgress();
void ResetSolverProgress();

// Opens the window on construction and closes it on every way out of a search.
class SolverWindowScope {
 public:
  explicit SolverWindowScope(SolverWindow w);
  ~SolverWindowScope();
  SolverWindowScope(const SolverWindowScope&) = delete;
  SolverWindowScope& operator=(const SolverWindowScope&) = delete;
  void Count(SolverCounter c, int n) const;
  bool Abandoned() const;

 private:
  SolverWindow window_;
};

}  // namespace nv::engine
