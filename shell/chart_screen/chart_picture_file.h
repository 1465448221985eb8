// Picture files of the chart screen: its picture (header, wheel, objects, aspect lines) drawn
// off the screen by the screen's own drawing routines and written as PNG, SVG or PDF.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "chart/chart_screen_settings.h"
#include "platform/graph/graph_capture.h"
#include "platform/graph/picture_file.h"
#include "platform/graph/vector_picture.h"

namespace nv::shell {

struct Program;

// The width of the PNG the chart screen's S key writes (the SVG and PDF are as many points wide).
inline constexpr int kScreenPictureWidth = 1280;

// The chart screen's picture of the program's slot 1, 2 (the radix with the second chart) or 4 as shapes,
// recorded on the capture's page (whose glyphs and wheel geometry the caller has set up).
plat::VectorPicture RecordChartPicture(plat::gr::PictureCapture& capture, Program& program, int slot,
                                       bool elementHighlight, const chart::ChartScreenSettings& settings);

struct ChartPicturesOutcome {
  std::vector<std::string> written;  // the files' full names (UTF-8)
  std::string error;                 // why one could not be written (the others are still tried)
};
// The S key: NAME.png, NAME.svg and NAME.pdf of the picture into the report directory, NAME
// the 8.3 cut of the chart's name (the radix's on the two-chart screen); then the user is told.
ChartPicturesOutcome SaveChartPictures(Program& program, int slot, bool elementHighlight,
                                       const chart::ChartScreenSettings& settings);

}  // namespace nv::shell
