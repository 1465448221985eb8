// Graphics start-up, the adapter's geometry, the switch between text and graphics and the
// plain drawing state (colour, write mode, line style, pixels).
#include <algorithm>

#include "platform/console.h"
#include "platform/graph/graph_state.h"
#include "state/program_reset.h"

namespace nv::plat::gr {

namespace {
// Adapter geometry: size and the aspect ratio the driver reports (see GetAspectRatio).
struct AdapterMode {
  int width, height;
  int xasp, yasp;
};
constexpr AdapterMode kEga = {640, 350, 7840, 10000};   // 0.784 · 0.93 = 350·4 / (640·3)
constexpr AdapterMode kVga = {640, 480, 10000, 10000};  // square pixels

// Follows the vga flag of the current state, so a capture's fresh state also decides the geometry
// reported.
const AdapterMode& Mode() { return State().vga ? kVga : kEga; }

// Leaves the start-up flags, the last error and the recording pointer alone, so a recording goes
// on across a mode change.
void ResetDrawingState() {
  GraphState& s = State();
  s.colour = 15;
  s.writeMode = CopyPut;
  s.linePattern = kSolidPattern;
  s.fillPattern.fill(0xFF);
  s.fillColour = 15;
  s.textSize = 1;
}
}  // namespace

// Built on first use, so code that runs during static initialisation can call it too.
GraphState& State() {
  static GraphState state;
  return state;
}

int InitGraph(bool vga) {
  GraphState& s = State();
  const Backend* front = CurrentBackend();
  // With no front end installed the start-up still succeeds; only one that refuses graphics stops
  // it.
  if (front != nullptr && !front->CanShowGraphics()) {
    s.initialised = false;
    s.lastError = grNotDetected;
    return grNotDetected;
  }
  s.initialised = true;
  // Must be set before SetGraphMode, which takes the screen size from Mode().
  s.vga = vga;
  s.lastError = grOk;
  SetGraphMode();
  return grOk;
}

int GraphResult() {
  GraphState& s = State();
  // Before start-up the code is not cleared by reading: after grNotDetected each call returns it
  // again until the state changes.
  if (!s.initialised) return s.lastError == grNotDetected ? grNotDetected : grNoInitGraph;
  const int e = s.lastError;
  s.lastError = grOk;
  return e;
}

bool GraphicsReady() { return State().initialised; }

void GetAspectRatio(int& xasp, int& yasp) {
  xasp = Mode().xasp;
  yasp = Mode().yasp;
}
int GetMaxX() { return Mode().width - 1; }
int GetMaxY() { return Mode().height - 1; }
int GetMaxColor() { return 15; }

void SetGraphMode() {
  if (!NeedGraphics()) return;
  // Resizing also zeroes the pixels and clears the record of marks, even when the size stays the
  // same.
  Graphics().Resize(Mode().width, Mode().height);
  ResetDrawingState();
  SetDisplayMode(DisplayMode::Graphics);
}

// Changes only the display mode; the pixels and the started driver remain.
void RestoreCrtMode() { SetDisplayMode(DisplayMode::Text); }

void ClearDevice() {
  if (!NeedGraphics()) return;
  Framebuffer& fb = Graphics();
  std::fill(fb.pixels.begin(), fb.pixels.end(), std::uint8_t{0});
  fb.record.Clear();
  // Shapes wiped from the page must not reappear in the picture; the recording itself goes on.
  if (Recording()) State().recording->shapes.clear();
}

void SetColor(int colour) { State().colour = colour & 15; }
int GetColor() { return State().colour; }
// The value is stored unchecked; the line routines treat an unknown mode as CopyPut.
void SetWriteMode(int mode) { State().writeMode = mode; }
int GetWriteMode() { return State().writeMode; }

void SetLineStyle(LineStyle style, std::uint16_t userPattern) {
  switch (style) {
    case LineStyle::Solid: State().linePattern = kSolidPattern; break;
    case LineStyle::Dotted: State().linePattern = kDottedPattern; break;
    case LineStyle::Center: State().linePattern = kCenterPattern; break;
    case LineStyle::Dashed: State().linePattern = kDashedPattern; break;
    case LineStyle::User: State().linePattern = userPattern; break;
  }
}

void PutPixel(int x, int y, int colour) {
  if (!NeedGraphics()) return;
  Plot(Graphics(), x, y, colour, CopyPut);
  // Kept as a run of one pixel with a solid pattern, so the current fill pattern cannot blank it.
  if (Recording()) RecordFill({{y, x, x}}, colour, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF});
}

int GetPixel(int x, int y) { return Graphics().Get(x, y); }

void ResetGraph() {
  State() = GraphState{};
  Graphics().Resize(kEga.width, kEga.height);
  SetDisplayMode(DisplayMode::Text);
}

namespace {
// Resets the driver state only; the page and display mode have their own registration in
// display_mode.cpp.
const state::ResetRegistration kStateReset{"graphics driver", [] { State() = GraphState{}; }};
}  // namespace

}  // namespace nv::plat::gr
