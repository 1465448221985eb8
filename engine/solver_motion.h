// The motion of the bodies at a slot's moment: daily motion from a second evaluation a day
// later, the motion state (near-stationary, slow, mean, fast; retrograde), and whether an
// aspect between two objects is applying.
#pragma once

#include <array>
#include <cstdint>

#include "engine/chart_objects.h"
#include "engine/chart_slot.h"

namespace nv::engine {

struct MotionRow {
  double meanMotion;   // mean daily motion, degrees per day
  double stationary;   // at or below this speed the body counts as near-stationary
  double meanBand;     // within this of the mean a speed counts as mean
};
// Rows for objects 0..9 (Sun to Pluto); Mercury and Venus carry the Sun's mean motion.
extern const std::array<MotionRow, 10> MotionTable;

// Degrees per day of the object at the chart's moment, negative when retrograde: from its
// Position in the chart and its longitude a day later at the chart's place, computed with the
// options. 0 when either is not computed.
double DailyMotion(int object, const ChartSlot& s, const ChartOptions& options);
// The same for a position of the object at moment T and the place that no slot holds.
double DailyMotionAt(int object, double T, GeoPlace place, double position, const ChartOptions& options);

enum MotionStateKind : std::uint8_t { NearStationary = 0, Slow = 1, MeanSpeed = 2, Fast = 3 };
struct MotionStateResult {
  bool known = false;  // false for objects other than 0..9
  std::uint8_t state = NearStationary;
  bool retrograde = false;
};
// The state of objects 0..9 in the chart.
MotionStateResult MotionState(int object, const ChartSlot& s, const ChartOptions& options);

// Angle codes of the declination aspects (parallel and contraparallel).
inline constexpr double kDeclinationAspect1 = 1000, kDeclinationAspect2 = 2000;
// Whether the orb of the aspect `angle` between the two objects of the chart shrinks, from the
// orb now and 0.0005 day later.
struct AspectPhaseResult {
  bool moving = false;    // either object moves by itself (otherwise `applying` means nothing)
  bool applying = false;
};
AspectPhaseResult AspectPhase(const ChartSlot& s, int object1, int object2, double angle,
                              const ChartOptions& options);

}  // namespace nv::engine
