// What the chart screen, its text windows, its print (F5), the scan frames and the parts screen
// take from the user's settings; the shell fills it with ChartScreenSettingsOf and hands it in.
#pragma once

#include <cstdint>
#include <string>

#include "chart/orb_table.h"
#include "engine/chart_objects.h"

namespace nv {
struct Settings;
}

namespace nv::chart {

// The print of the chart screen.
struct PrintSettings {
  int Mode = 0;             // 0 the picture, 1 the picture and the listing, 2 the listing
  int Offset = 0;           // vertical correction of the printed picture (ScreenRowOfDot)
  bool CheckReady = false;  // ask whether the printer is ready before sending
  std::string ReportDir;    // where a print file and the page picture go (CP866)
};

struct ChartScreenSettings {
  bool FirstColourScheme = false;  // aspect lines in the colours of the first scheme
  bool SphericAspects = false;     // aspects from the spheric distance; latitudes in window 1
  bool OrientOnAsc = false;        // the wheel turned so that the radix ascendant is on the left
  double SpreadStep = 0;           // how far crowded glyphs are moved apart, degrees
  int HouseSystem = 0;             // its short name in the header
  bool VgaScreen = false;          // 640×480: the sidereal time one line lower
  bool RadixRadix = false, TransitRadix = false, TransitTransit = false;  // the two-chart aspects
  std::uint32_t AspectSet = 0;     // the kinds searched (bit n: kind n)
  bool PreciseMark = false;        // the precise source computes: its mark in the header and window 1
  engine::ChartOptions Options;            // the motion of the bodies in the windows and the listing
  PrintSettings Print;
  OrbTable Orbs;                   // the orbs of the aspects inside the radix (a harmonic chart has its own)
};

// The screen's settings from the program's, with the program's orb table.
ChartScreenSettings ChartScreenSettingsOf(const Settings& s, const OrbTable& orbs);

}  // namespace nv::chart
