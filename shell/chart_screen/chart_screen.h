// The chart screen: the wheel of one chart (slot 1 or 4) or of the radix with the second chart
// around it (slot 2), its header, the aspect lines, and the key loop with the text windows
// (F1–F4), the node overlay (P), printing (F5) and the picture files (S). The scanning mode of the predictive
// techniques draws its frames with ScanScreenFirst and ScanScreen.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "chart/chart_screen_settings.h"
#include "engine/chart_slot.h"
#include "graphics/graph_window.h"
#include "graphics/wheel_drawing.h"

namespace nv::shell {

struct Program;

struct ChartScreenState {
  double Rotation = 180;  // subtracted from every longitude before drawing
  gfx::GraphWindow ObjectWindow;  // window 1: F1 / F2
  gfx::GraphWindow AspectWindow;  // window 2: F3 / F4
  bool ObjectWindowOpen = false, AspectWindowOpen = false;
  bool RadixObjectsActive = false;   // F1
  bool OtherObjectsActive = false;   // F2
  bool MatrixAspectsActive = false;  // F3
  bool ListAspectsActive = false;    // F4
  std::uint16_t ObjectPageStart = 0;  // the next object to list in window 1
  std::uint16_t AspectPageStart = 1;  // F3: next matrix row in the high byte; F4: next list row
  std::array<std::string, engine::kSlotCount + 1> SlotLabel{"", "rad"};  // shown in the F4 list
};

// The radix's ascendant + 180 when orientOnAsc is on and the radix has an ascendant, else 180.
double ComputeRotation(const engine::ChartSlot& radix, bool orientOnAsc);

// The screens below work on the program's slots, its aspect matrix and list (made afresh for
// the picture) and its chart screen state (the rotation, the windows).

// The whole screen for slot 1, 2 or 4; returns after Esc. The sign sectors are filled with the
// patterns of their elements when elementHighlight is on and the slot is the radix.
void ChartScreen(Program& program, int slot, bool elementHighlight, const chart::ChartScreenSettings& settings);
// What ChartScreen draws before its key loop (header, wheel, objects, aspect lines), on the
// started graphics page; the aspect matrix or list of the slot is made afresh.
void DrawChartScreenPicture(Program& program, int slot, bool elementHighlight, const chart::ChartScreenSettings& settings);
// The background of a scan: header and the ring with the signs (no element fills).
void ScanScreenFirst(Program& program, const chart::ChartScreenSettings& settings);
// One frame of the scan: kind 2 draws slot 1 and slot 2 and waits for a key (returned); kind 3
// draws slot 1 and slot 3 (the previous state of slot 2) and returns 0 at once. Every frame is
// drawn exclusive-or, so drawing the previous state again erases it.
std::uint16_t ScanScreen(Program& program, int frameKind, int chartType, const chart::ChartScreenSettings& settings);
// The harmonic chart n (4, 5, 7 or 9) of slot 1 with the harmonic orbs; slot 1 is as before
// when it returns.
void ShowHarmonicChart(Program& program, int n, const chart::ChartScreenSettings& settings);
// The F1..F4 / Ctrl-F1..Ctrl-F4 logic of the chart screen and the scan.
void HandleWindowKey(Program& program, int shownSlot, int chartType, const gfx::AspectMatrix& matrix,
                     std::uint16_t key, const chart::ChartScreenSettings& settings);

// The deviation of two longitudes from the exact aspect of a kind (the reflections measured
// from the mirrored first longitude), 0..180.
double AspectDeviation(int kind, double lonA, double lonB);

}  // namespace nv::shell
