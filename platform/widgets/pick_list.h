// The pick lists of the text-mode kit: a framed window of items supplied by a function, laid
// out in rows of several columns, a moving bar, marked items in their own colours, and a
// remembered position. The caller saves and restores the screen under the window.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/palette.h"

namespace nv::plat {

struct PickColours {
  std::uint8_t normal = palette::kBlackOnGrey;
  std::uint8_t bar = palette::kGreyOnRed;
  std::uint8_t marked = palette::kBlueOnCyan;
  std::uint8_t markedBar = palette::kWhiteOnGreen;
};

struct PickList {
  int x1 = 1, y1 = 1, x2 = 80, y2 = 25;  // the window with its frame
  std::string title;                     // CP866, centred in the top line
  std::uint8_t windowAttr = palette::kBlackOnGrey;
  std::uint8_t frameAttr = palette::kYellowOnGrey;
  std::uint8_t titleAttr = palette::kYellowOnGrey;
  int columns = 1;
  int count = 0;                                  // items 1..count
  std::function<std::string(int)> itemText;       // the text of item n (CP866)
  std::function<bool(int)> marked;                // item n is drawn marked; may be empty
  PickColours colours;
  // Keys that end the run besides Enter and Esc, so that the caller can act on the item under
  // the bar and run the list again (Space, Insert, Delete, ...).
  std::vector<std::uint16_t> commandKeys;
};

// Where the bar stands and which row of items is shown first; kept between runs.
struct PickPosition {
  int item = 1;
  int topRow = 0;
};

// Draws the frame and the visible items; the position is first brought into the list.
void DrawPickList(const PickList& list, PickPosition& pos);
// Lets the user move the bar (arrows, Home, End, PgUp, PgDn) until Enter, Esc or a command
// key, and returns that key; pos.item is then the item under the bar.
std::uint16_t RunPickList(const PickList& list, PickPosition& pos);

}  // namespace nv::plat
