// Computing the objects of a chart from its moment and place.
#pragma once

#include <string>

#include "engine/chart_slot.h"
#include "engine/ephemeris_source.h"
#include "engine/geo_place.h"
#include "engine/houses.h"

namespace nv::engine {

class TheoryFits;

// With PositionsOnly the right ascensions and declinations are not computed (they keep what
// they held); every other number is the same as with Full. With LongitudesOnly besides the
// geocentric latitudes and distances of the Moon and the planets are left out where nothing
// needs them (no parallax, geocentric view; they hold NotComputed): for those who show
// longitudes alone.
// The longitudes are the same to the bit under all three.
enum class ChartDetail { Full, PositionsOnly, LongitudesOnly };

// How a chart is computed; the shell fills it from the user's settings.
struct ChartOptions {
  HouseOptions houses;
  double nextHouseDegrees = 5.0;  // a body this close before a cusp counts to the next house (the lots)
  bool parallax = false;          // topocentric Sun, Moon and planets
  bool heliocentric = false;      // object 0 is the Earth seen from the Sun, the planets heliocentric
  bool plutoFromTable = false;    // Pluto from Pl.dat where the file serves the moment
  int nodePlanet = 0;             // the planet (object 2..9) whose orbital node is object 30; 0 none
  std::string tableDir;           // where Pl.dat and chiron.dat are looked for after the current directory
  ChartDetail detail = ChartDetail::Full;
  // Precise: the Sun, the Moon, the planets, the node, the Black Moon and Chiron from the
  // precise module `precise` (Pluto's table is then not used); everything else is the same.
  EphemerisSource source = EphemerisSource::Theory;
  const PreciseEphemeris* precise = nullptr;  // the loaded module; null: not available
  // The theory's Sun, Moon and planets from these fits (geocentric charts only; a body the
  // fits do not serve at the moment is computed directly). For callers that compute many
  // moments close together; null: every body directly.
  TheoryFits* fits = nullptr;
};

// What a computation could not do.
struct ChartOutcome {
  // Where the house system could not give every cusp at the place and moment, those cusps
  // hold NotComputed and the user is to be told (Ok when no house was asked for).
  HouseStatus houses = HouseStatus::Ok;
  // Pluto was to come from Pl.dat, which is missing: the theory's Pluto was kept.
  bool plutoTableMissing = false;
  // The precise source was chosen but its module is not available: the theory computed.
  bool preciseUnavailable = false;
};

// The source that computes a chart under these options.
EphemerisSource SourceInUse(const ChartOptions& options);

// Writes NotComputed into all 31 positions.
void ClearPositions(ChartSlot& s);

// Computes every object s.ObjectOn asks for at s.EpochT (Julian centuries from 1900 January
// 0.5, Greenwich time) with its time of day taken from T, for the place s.Latitude, s.Longitude
// (degrees, north and east positive): the Sun (ComputeSun), the Moon group (ComputeMoon), the
// planets (ComputePlanet), the observer's parallax, right ascension and declination with the
// true obliquity, Chiron and Pluto from their tables, Proserpina, the house cusps
// (ComputeHouseCusps) and the two lots. Longitudes reduced into 0..360. The Moon and the
// planets are computed only while their Position is NotComputed (ClearPositions first for a
// fresh chart); the Sun, the houses, the tables, Proserpina and the lots at every call. Only
// the positions of s change: its requests are as they were.
ChartOutcome ComputeChartObjects(ChartSlot& s, const ChartOptions& options);
// The same geocentric and without right ascensions whatever options.heliocentric and
// options.detail say: what an evaluation of one object at a moment needs. The Sun is computed
// only where it is asked for or needed (by the planets, the lots, the solar houses); else its
// position keeps what it held.
ChartOutcome ComputeGeocentricPositions(ChartSlot& s, const ChartOptions& options);

// A fresh chart of the objects `on` at moment T (Julian centuries, Greenwich time) and the
// place, its time of day taken from T; with what its computation could not do.
struct ComputedChart {
  ChartSlot chart;
  ChartOutcome outcome;
};
ComputedChart ComputeChartAt(double T, GeoPlace place, const std::array<std::uint8_t, kObjectCount>& on,
                             const ChartOptions& options);
// The chart alone.
ChartSlot ChartAt(double T, GeoPlace place, const std::array<std::uint8_t, kObjectCount>& on,
                  const ChartOptions& options);

// The hypothetical body Proserpina at T (degrees, not reduced): a linear motion of 0.0384° a
// month from 1900 with a periodic term.
double ComputeProserpina(double T);

}  // namespace nv::engine
