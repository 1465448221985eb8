// The program-wide settings, one global record with the initial values of a fresh start.
// The configuration file stores some of them; the F6 dialog edits them. The engine never reads
// them: its callers hand it what it needs (ChartOptionsOf).
#pragma once

#include <cstdint>
#include <string>

#include "engine/chart_objects.h"

namespace nv {

struct Settings {
  double ZoneHours = 3.0;             // UT = local − ZoneHours
  std::uint8_t HouseSystem = 0;       // 0..7
  double NextHouseDegrees = 5.0;      // a body this close before a cusp counts to the next house
  std::uint8_t SearchCycles = 3;      // 1..9
  std::string BufferDir;              // report files; ends in "\" when not empty (CP866)
  std::string TableDir;               // data tables; ends in "\" when not empty (CP866)
  std::string DatabaseFile = "DATES.DDD";
  std::string ParsFile = "Pars.prs";
  std::uint32_t AspectSet = (1u << 1) | (1u << 2) | (1u << 3) | (1u << 4) | (1u << 5);  // bit n: kind n
  bool OrientOnAsc = true;
  bool ElementHighlight = true;
  std::uint8_t AspectColourScheme = 1;
  bool DirectionsInReport = false;
  bool ReportUtf8 = false;            // the report of Shift-F3 in UTF-8 with LF, not CP866 with CR LF
  bool ProgressiveTable = true;
  bool PrinterCheck = true;
  std::uint8_t PrintMode = 1;         // 0 circle only, 1 circle and aspects, 2 aspects only
  double SpreadStep = 3.0;
  bool PlutoFromFile = false;
  bool EarthEllipsoid = false;
  bool PlanetParallax = false;
  bool SphericAspects = false;
  bool OrbFileSwitch = true;
  std::uint8_t NodePlanet = 0;        // planet whose node is object 30; 0 none
  bool TransitTransit = true, RadixRadix = false, TransitRadix = true;  // aspecting switches
  bool VgaScreen = false;             // /V: 640×480 graphics
  int PrintOffset = 5;                // /P: vertical correction of the printed picture
  // Where the bodies come from (--ephemeris-source, Nuvestra.ini); with Precise the loaded
  // module, null while it is not loaded or cannot be (the theory computes then).
  engine::EphemerisSource Ephemeris = engine::EphemerisSource::Theory;
  const engine::PreciseEphemeris* PreciseModule = nullptr;
};

// How charts are computed under these settings.
engine::ChartOptions ChartOptionsOf(const Settings& s, engine::ChartDetail detail = engine::ChartDetail::Full);

}  // namespace nv
