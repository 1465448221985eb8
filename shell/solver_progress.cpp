// Drawing the solver's progress windows and watching for Esc while a search runs. Each window
// saves what it covers and puts it back, and the text window returns to the whole screen.
#include "shell/solver_progress.h"

#include <optional>
#include <string>
#include <vector>

#include "engine/solver_progress.h"
#include "platform/console.h"
#include "platform/files/cp866.h"
#include "platform/keys.h"
#include "platform/palette.h"
#include "platform/text_screen.h"

using nv::engine::SolverCounter, nv::engine::SolverProgress, nv::engine::SolverWindow,
      nv::engine::TheSolverProgress;

namespace nv::shell {

namespace {

constexpr std::uint8_t kCrossingAttr = plat::palette::kWhiteOnCyan;
constexpr std::uint8_t kCuspFrameAttr = plat::palette::kWhiteOnBlack, kCuspTextAttr = plat::palette::kYellowOnBlack;
constexpr int kRow = 11;                      // the counter line of both windows
constexpr int kTop = kRow - 1, kBottom = kRow + 1;
constexpr int kCrossingLeft = 30, kCrossingRight = 47;
// The count's frame; the rectangle saved under it reaches one column further.
constexpr int kCountLeft = 35, kCountRight = 44, kCountSavedRight = 45;

// The rectangles saved by the open windows (searches do not nest, but a stack costs nothing).
// InstallSolverProgressWindows empties it, so it needs no reset of its own.
std::vector<std::optional<plat::SavedRect>>& Saved() {
  static std::vector<std::optional<plat::SavedRect>> saved;
  return saved;
}

std::string Padded(std::string text, std::size_t width) {
  if (text.size() < width) text.append(width - text.size(), ' ');
  return text;
}

void Begin(SolverWindow w) {
  if (w == SolverWindow::Crossing) {
    Saved().push_back(plat::SaveRect(kCrossingLeft, kTop, kCrossingRight, kBottom));
    if (!Saved().back()) return;  // nothing could be saved: the search runs without its window
    plat::DrawFrame(kCrossingLeft, kTop, kCrossingRight, kBottom, kCrossingAttr, kCrossingAttr, "РЕШЕНИЕ"_cp);
    plat::SetWindow(kCrossingLeft + 1, kRow, kCrossingRight - 1, kRow);
    plat::SetTextAttr(kCrossingAttr);
    plat::ClearWindow();
  } else {
    Saved().push_back(plat::SaveRect(kCountLeft, kTop, kCountSavedRight, kBottom));
    if (!Saved().back()) return;
    plat::DrawFrame(kCountLeft, kTop, kCountRight, kBottom, kCuspFrameAttr, kCuspFrameAttr, "СЧЕТ"_cp);
  }
}

void Count(SolverCounter c, int n) {
  if (Saved().empty() || !Saved().back()) return;
  const std::string number = std::to_string(n);
  switch (c) {
    case SolverCounter::Scan:
      plat::FastWrite(std::string("СКАНИРОВАНИЕ="_cp) + number, kRow, kCrossingLeft + 1, kCrossingAttr);
      break;
    case SolverCounter::Iteration:
      plat::FastWrite(Padded(std::string(" ИТЕРАЦИЯ="_cp) + number, 15), kRow, kCrossingLeft + 1, kCrossingAttr);
      break;
    case SolverCounter::CuspStep:
      plat::FastWrite(Padded(std::string("ШАГ="_cp) + number, 8), kRow, kCountLeft + 1, kCuspTextAttr);
      break;
  }
}

bool endPressed = false;

// Esc stops the search; End is remembered for the searches that stop on it between their
// runs; other keys typed meanwhile are dropped.
bool EscPressed() {
  while (plat::KeyPressed()) {
    const std::uint16_t k = plat::ReadKey();
    if (k == key::Esc) return true;
    if (k == key::End) endPressed = true;
  }
  return false;
}

void End(SolverWindow) {
  if (Saved().empty()) return;
  if (Saved().back()) plat::RestoreRect(*Saved().back());
  Saved().pop_back();
  plat::FullWindow();
}

}  // namespace

bool TakeEndPressed() {
  const bool pressed = endPressed;
  endPressed = false;
  return pressed;
}

void InstallSolverProgressWindows() {
  Saved().clear();
  endPressed = false;
  SolverProgress& p = TheSolverProgress();
  p.begin = Begin;
  p.count = Count;
  p.shouldAbandon = EscPressed;
  p.end = End;
}

}  // namespace nv::shell
