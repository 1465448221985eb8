// The text windows over the graphics screen.
#include "graphics/graph_window.h"

#include "platform/console.h"
#include "state/program_reset.h"

namespace nv::gfx {

namespace gr = plat::gr;

namespace {
constexpr int kCellWidth = 17, kCellHeight = 18;     // pixels per text cell
constexpr int kGlyphDx = 4, kGlyphDy = -5;           // a glyph sits a little right and up in its cell
constexpr int kOpenFrameColour = 10, kRedrawFrameColour = 15;

int& ShortOpenings() {
  static int n = 0;
  return n;
}

// A pending simulated shortage is used up first, one per call, so after n refusals the real free
// memory decides again.
bool MemoryFor(unsigned size) {
  if (ShortOpenings() > 0) {
    --ShortOpenings();
    return false;
  }
  return plat::FreeMemory() >= static_cast<long long>(size);
}

// Copy mode makes the frame and the fill replace what is there instead of combining with it. Only
// the write mode is put back; the colour, line style and fill style stay changed for the caller.
void FrameAndClear(const GraphWindow& w, int frameColour) {
  const int savedMode = gr::GetWriteMode();
  gr::SetWriteMode(gr::CopyPut);
  gr::SetLineStyle(gr::LineStyle::Solid);
  gr::SetColor(frameColour);
  gr::Rectangle(w.Left + 1, w.Top + 1, w.Right - 1, w.Bottom - 1);
  gr::SetFillStyle(gr::FillStyle::Solid, 0);
  gr::Bar(w.Left + 2, w.Top + 2, w.Right - 2, w.Bottom - 2);
  gr::SetWriteMode(savedMode);
}
}  // namespace

bool OpenGraphWindow(GraphWindow& w) {
  if (gr::GraphResult() != gr::grOk) return false;
  const unsigned size = gr::ImageSize(w.Left, w.Top, w.Right, w.Bottom);
  if (!MemoryFor(size)) {
    plat::Tone(1000, 500);
    return false;
  }
  // The picture must be taken before the frame is drawn, or closing would put the frame back. The
  // failing returns above leave the window untouched.
  w.Saved = gr::GetImage(w.Left, w.Top, w.Right, w.Bottom);
  w.SavedSize = static_cast<std::uint16_t>(size);
  FrameAndClear(w, kOpenFrameColour);
  return true;
}

void SimulateWindowMemoryShortage(int n) { ShortOpenings() = n; }

void ClearGraphWindow(GraphWindow& w) { FrameAndClear(w, kRedrawFrameColour); }

void CloseGraphWindow(GraphWindow& w) {
  // Without a saved picture there is nothing to put back, so a second close does nothing.
  if (!w.Saved) return;
  gr::PutImage(w.Left, w.Top, *w.Saved, gr::CopyPut);
  w.Saved.reset();
  w.SavedSize = 0;
}

void WindowText(std::string_view text, int column, int row, const GraphWindow& w) {
  const int savedColour = gr::GetColor(), savedMode = gr::GetWriteMode();
  gr::SetColor(w.TextColour);
  gr::SetWriteMode(gr::CopyPut);
  gr::OutTextXY(w.Left + kCellWidth * column, w.Top + kCellHeight * row, text);
  gr::SetColor(savedColour);
  gr::SetWriteMode(savedMode);
}

// With Left 100 and Top 50, cell (2, 1) puts the glyph at (138, 63). Putting it there again
// removes it.
void WindowGlyph(const gr::Image& glyph, int column, int row, const GraphWindow& w) {
  gr::PutImage(w.Left + kCellWidth * column + kGlyphDx, w.Top + kCellHeight * row + kGlyphDy, glyph, gr::XorPut);
}

namespace {
const state::ResetRegistration kStateReset{"window memory failures", [] { ShortOpenings() = 0; }};
}  // namespace

}  // namespace nv::gfx
