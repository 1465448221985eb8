// Packed sexagesimal numbers D.MMSS (whole part degrees or hours, two decimals of minutes, two
// of seconds, the sign of the whole value the sign of the angle), in which the entry forms take
// times and geographic coordinates.
#pragma once

namespace nv::engine {

// Decimal degrees (or hours) to packed D.MMSS, seconds rounded.
double DecimalToPacked(double x);
// Packed D.MMSS to decimal degrees (or hours).
double PackedToDecimal(double x);
// Packed D.MMSS to packed D.MM: 30 seconds and more round the minute up.
double RoundPackedToMinutes(double x);

}  // namespace nv::engine
