// The bodies of a chart from the precise ephemeris module instead of the theory.
#pragma once

#include <array>
#include <cstdint>

#include "engine/chart_slot.h"
#include "engine/ephemeris_source.h"

namespace nv::engine {

// The Julian Day of a moment T (UT).
double JulianDayOfCenturies(double T);

// Computes, at s.EpochT and the place of s, the Sun always; the Moon, the true node (objects
// 14, 15) and the Black Moon as the mean apogee (24, 25) while the Moon is NotComputed and any
// of them or the Part of Fortune is asked for; the planets asked for that are still NotComputed;
// and Chiron when asked for (NotComputed and left out of this computation where the ephemeris
// has none). Topocentric Sun, Moon and planets with `parallax`, heliocentric planets and Earth
// with `heliocentric`; right ascension and declination with `equatorial`. `requested` are the
// objects to compute (the chart's requests with what the points need).
void ComputePreciseBodies(ChartSlot& s, const PreciseEphemeris& ephemeris, bool parallax, bool heliocentric,
                          bool equatorial, const std::array<std::uint8_t, kObjectCount>& requested);

}  // namespace nv::engine
