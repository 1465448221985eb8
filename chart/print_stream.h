// The printout of the chart screen as the printer's byte stream (ESC/P): the picture of the
// screen as bit-image rows, and the position listing of a chart with the glyphs of its
// objects, signs and aspects. Building the stream does no output; the pauses the printer is
// given during the listing are returned as offsets into the bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "chart/aspects_matrix.h"
#include "chart/chart_screen_settings.h"
#include "platform/graph/framebuffer.h"

namespace nv::chart {

inline constexpr int kPrintPauseMs = 100;  // the printer is given this after each object's glyph

struct PrintJob {
  std::vector<std::uint8_t> bytes;
  std::vector<std::size_t> pauses;  // a pause of kPrintPauseMs before each of these offsets
};

// One aspect of a listed object as the listing prints it.
struct ListedAspect {
  int kind = 0;         // 1..21
  int object = 0;       // the other object
  bool phaseKnown = false;  // at least one of the two moves by itself: the mark is printed
  bool applying = false;
  int exactness = 1;    // 1..3
};

// One line part of the listing: an object, where it stands, and its aspects.
struct ListedObject {
  int object = 0;
  double longitude = 0;
  bool retrograde = false;  // "R" (Mercury to Pluto)
  bool star = false;        // "*": in conjunction with a fixed star
  std::vector<ListedAspect> aspects;
};

// The objects the listing prints, in order: Sun to Pluto, the ascendant, the IC, the ascending
// node and the cusps of houses 2, 3, 5 and 6.
bool IsListedObject(int object);

// 3 when the deviation of the two longitudes from the aspect's angle is under orb/16, 2 under
// orb/4, else 1. For the two reflections (angles 1000 and 2000) the deviation is measured from
// the mirrored first longitude and the orb is 1°.
int AspectExactness(double lonA, double lonB, double angle, double orb);

// The listed objects that are on and computed in the chart, with their aspects from the matrix
// (the other object listed and on as well, their exactness under the orb table's orbs), their
// motion (under the chart options) and their stars.
std::vector<ListedObject> CollectListing(const engine::ChartSlot& chart, const AspectMatrix& matrix, const OrbTable& orbs,
                                         const engine::ChartOptions& options);

// The screen row that printer dot row `dot` shows under the vertical correction c: with c > 0
// every c-th dot row repeats the row above, with c < 0 every −c-th screen row is left out, and
// with c = 0 each dot row is one screen row.
int ScreenRowOfDot(int dot, int correction);
// The screen column of bit-image column i: every fifth column repeats the one before.
constexpr int ScreenColumnOfDot(int i) { return i - i / 5; }

// ESC @, ESC 3 24 and the bit-image rows of the screen: 495 dots high (500 when the correction
// is negative), 768 columns, a dot wherever the screen pixel is not colour 0.
void AppendScreenPicture(PrintJob& job, const plat::Framebuffer& screen, int correction);
// Four line ends, ESC 2 and the listing; a final line end.
void AppendPositionListing(PrintJob& job, const std::vector<ListedObject>& listing);

// The whole print of print.Mode: 0 the picture, 1 the picture and the listing, 2 the listing.
// The listing is that of the chart with the aspects of the matrix.
PrintJob BuildPrintJob(const plat::Framebuffer& screen, const engine::ChartSlot& chart, const AspectMatrix& matrix,
                       const OrbTable& orbs, const PrintSettings& print, const engine::ChartOptions& options);

}  // namespace nv::chart
