// The returns of a radix: the solar return of a year (the moment the transiting Sun comes back
// to the radix Sun's longitude) and the lunar returns of a period (the Moon back to the radix
// Moon's longitude), found among the period's events and refined on the theory itself.
#pragma once

#include <vector>

#include "engine/chart_objects.h"
#include "engine/chart_slot.h"
#include "engine/geo_place.h"

namespace nv::techniques {

enum class ReturnBody { Sun, Moon };

inline constexpr double kReturnTolerance = 0.000001;  // degrees left between return and radix

struct ReturnList {
  bool ok = true;              // false: the period could not be searched (empty, too long, no position)
  std::vector<double> moments; // T (Julian centuries from 1900 January 0.5, Greenwich time), in order
};

// Every moment in [from, to] (T, Greenwich) at which the body's geocentric longitude, computed
// with the options (the place only matters with parallax), equals `radixLongitude` (degrees),
// each within kReturnTolerance. The period as ListPeriodEvents takes it.
ReturnList FindReturns(ReturnBody body, double radixLongitude, double from, double to, engine::GeoPlace place,
                       const engine::ChartOptions& options);

// The solar return of calendar year `year` (its moment in that Greenwich year), or nothing.
ReturnList SolarReturnOfYear(double radixSunLongitude, int year, engine::GeoPlace place, const engine::ChartOptions& options);

}  // namespace nv::techniques
