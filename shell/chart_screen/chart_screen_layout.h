// Where the chart screen puts its texts and frames, in pixels of the 640-wide picture (350
// rows, 480 on the VGA screen), and the colours it draws them in.
#pragma once

#include "graphics/wheel_geometry.h"

namespace nv::shell {

struct ChartScreenLayout {
  // The header of the single and two-chart screens.
  gfx::ScreenPoint title{10, 5};              // "NUVESTRA" in the large font
  int titleRuleY = 34, titleRuleX1 = 1, titleRuleX2 = 120;  // the line under the title
  gfx::ScreenPoint name{5, 37};               // the first word of the name; one per line at each "^"
  int nameLineStep = 10;
  gfx::ScreenPoint moment{410, 0};            // "dd.mm.yyyy hh:mm:ss GMT"
  gfx::ScreenPoint latitude{480, 15};         // "d.mm Lt"
  gfx::ScreenPoint longitude{480, 30};        // "d.mm Lg"
  gfx::ScreenPoint houseSystem{505, 45};      // the short name of the house system
  gfx::ScreenPoint ephemeris{505, 60};        // "SwissEph" when the precise source computed the chart
  int siderealX = 2, siderealYEga = 333, siderealYVga = 463;  // "LST=" at the bottom left
  gfx::ScreenPoint spheric{5, 342};           // "Spheric" when the aspects are spherical
  // The background of a scan.
  gfx::ScreenPoint scanMoment{440, 0};
  gfx::ScreenPoint scanLatitude{480, 15};     // "Lat =d.mm Lt"
  gfx::ScreenPoint scanLongitude{480, 30};    // "Long=d.mm Lg"
  // The box with the moment of a scan frame.
  int frameLeft = 1, frameTop = 2, frameRight = 200, frameBottom = 18;
  gfx::ScreenPoint frameMoment{4, 6};
  // Colours.
  int textColour = 15;      // white
  int frameColour = 3;      // cyan
  int frameFillColour = 0;  // black
};

inline constexpr ChartScreenLayout kChartScreenLayout{};

}  // namespace nv::shell
