// F5 of the chart screen: the printout of the screen picture and the position listing to the
// printer destination, and the picture of the printed page beside it.
#pragma once

#include <string>

#include "chart/chart_screen_settings.h"

namespace nv::shell {

struct Program;

struct PrintOutcome {
  bool printed = false;      // the stream reached the destination
  bool notReady = false;     // the ready check failed (a beep, nothing sent)
  std::string destination;   // the file, device or command the bytes went to
  std::string pagePath;      // the PNG of the page ("" when it could not be written)
  std::string pageError;     // why the PNG could not be written: its name and the reason
  std::string error;         // why the stream did not get through
};

// Prints the chart screen showing the program's `shownSlot` (1, 2 or 4) as settings.Print.Mode says, with the
// printer-ready check when Print.CheckReady is on (not ready: 1000 Hz for a second, nothing
// printed). The listing is of the shown single chart with the screen's aspect matrix; for the
// two-chart screen it is of the radix with the radix's own matrix. Then the user is told where
// the print and the page went, and keys typed meanwhile are discarded.
PrintOutcome PrintChartScreen(Program& program, int shownSlot, const chart::ChartScreenSettings& settings);

}  // namespace nv::shell
