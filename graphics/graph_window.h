// The small text windows over the graphics screen: the picture under the window is saved when
// it opens and put back when it closes; text and glyphs are placed in cells of 17 × 18 pixels.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/graph/graph.h"

namespace nv::gfx {

struct GraphWindow {
  std::int16_t Left = 0, Top = 0, Right = 0, Bottom = 0;
  std::optional<plat::gr::Image> Saved;  // the picture under the window while it is open
  std::uint16_t SavedSize = 0;           // its size in the driver's bytes
  std::uint8_t TextColour = 14;
  std::uint8_t Background = 0;
};

// Sets the rectangle and opens the window: saves the picture under it, draws a frame in colour
// 10 one pixel inside and clears the inside two pixels in. Fails when the graphics report an
// error, and with a beep (1000 Hz, 500 ms) when there is no memory for the saved picture.
bool OpenGraphWindow(GraphWindow& w);
// Makes the next n openings fail as when the memory for the saved picture is short (tests).
void SimulateWindowMemoryShortage(int n);
// Redraws the frame of an open window (colour 15) and clears its inside.
void ClearGraphWindow(GraphWindow& w);
// Puts the saved picture back and frees it.
void CloseGraphWindow(GraphWindow& w);
// Text (CP866) in the window's text colour at cell (column, row).
void WindowText(std::string_view text, int column, int row, const GraphWindow& w);
// A glyph put exclusive-or in cell (column, row).
void WindowGlyph(const plat::gr::Image& glyph, int column, int row, const GraphWindow& w);

}  // namespace nv::gfx
