// The rising and setting of a body: its centre on the true horizon of the place (no refraction,
// no semidiameter; the Moon's parallax counted), from two passes of the horizon hour angle.
#pragma once

#include "engine/chart_objects.h"

namespace nv::techniques {

// Why a rising or setting could not be given.
enum class RiseSetStatus {
  Ok,
  NeverRises,   // the body stays below the horizon at that latitude on that day
  NeverSets,    // the body stays above the horizon (circumpolar) on that day
  NotComputed,  // the body's position has no value at that moment
};

struct RiseSetResult {
  RiseSetStatus status = RiseSetStatus::Ok;
  double rise = 0;  // T of the last rising at or before the moment (as far as the passes go)
  double set = 0;   // T of the setting that follows that rising
  double declination = 0;  // of the pass that failed, for the message; of the setting when Ok
};

// Rising and setting of chart object `object` around moment T at a place (degrees, north and
// east positive), its position computed with `options`. A body whose horizon hour angle does not exist there (|tan φ · tan δ| > 1)
// gets NeverRises or NeverSets and no times.
RiseSetResult RiseSet(double T, double latitude, double longitude, int object, const engine::ChartOptions& options);

// One crossing of the horizon alone, for what needs a rising without the setting of the same
// day (near the polar circles a day can have a sunset and the next sunrise 20 minutes later, and
// the following day no sunset at all). The same horizon and passes as RiseSet.
enum class HorizonCrossing { Rising, Setting };
struct CrossingResult {
  RiseSetStatus status = RiseSetStatus::Ok;  // not Ok: the body does not cross there then
  double T = 0;            // the moment of the crossing; on failure the moment whose pass failed
  double declination = 0;  // of the body at the crossing (or at the pass that failed)
};
// The last crossing at or before moment T (within the day before it).
CrossingResult LastCrossingAtOrBefore(double T, double latitude, double longitude, int object, HorizonCrossing kind,
                                      const engine::ChartOptions& options);
// The first crossing after moment T (within the day after it).
CrossingResult FirstCrossingAfter(double T, double latitude, double longitude, int object, HorizonCrossing kind,
                                  const engine::ChartOptions& options);

// Greenwich sidereal time at 0 h of the day of T, in hours, not reduced: the base the rising
// formula counts its hours from.
double SiderealBaseHours(double T);

}  // namespace nv::techniques
