// Daily motion, motion state and applying aspects, each from a second evaluation of the
// objects at a later moment in charts of their own.
#include "engine/solver_motion.h"

#include <cmath>

#include "engine/angles.h"
#include "engine/calendar.h"
#include "engine/chart_slot.h"
#include "engine/object_at.h"
#include "engine/solver_evaluation.h"

namespace nv::engine {

// mean °/day; near-stationary at or below; mean within ± this
const std::array<MotionRow, 10> MotionTable = {{
    {0.985555, 0, 1.0 / 600},           // Sun
    {13.183, 0, 0.5},                   // Moon
    {0.985555, 1.0 / 6, 1.0 / 6},       // Mercury
    {0.985555, 1.0 / 12, 1.0 / 6},      // Venus
    {0.5577833333, 1.0 / 30, 0.1},      // Mars
    {0.08305, 1.0 / 150, 1.0 / 60},     // Jupiter
    {1.0 / 30, 0.005, 1.0 / 150},       // Saturn
    {7.0 / 600, 1.0 / 300, 0.002},      // Uranus
    {1.0 / 150, 0.0025, 0.015},         // Neptune
    {0.0038883333, 1.0 / 600, 0.005},   // Pluto
}};

namespace {
// Compared with truncated degrees and strictly, so the high side begins at 341° and the low side
// ends just below 20°.
constexpr double kWrapHigh = 340, kWrapLow = 20;     // whole degrees either side of 0° Aries
constexpr double kAspectStepDays = 0.0005;           // the "moment later" of AspectPhase
constexpr double kDeclinationObliquity = 23.75;      // obliquity of the declination aspects

double Declination(double longitude) {
  // Takes the point as lying on the ecliptic, with no latitude: longitude 90 gives 23.75°,
  // longitude 0 gives 0°.
  return ArcSin(SinDeg(longitude) * SinDeg(kDeclinationObliquity)) * kDegPerRad;
}

double Orb(double p1, double p2, double angle) {
  // The codes are matched exactly and are not angles. Since the sizes of the declinations are
  // compared, both codes give the same orb, whichever side of the equator each object is on.
  if (angle == kDeclinationAspect1 || angle == kDeclinationAspect2)
    return std::fabs(std::fabs(Declination(p1)) - std::fabs(Declination(p2)));
  // Fold makes the order of the objects irrelevant: 350 and 80 differ by 270, which folds to 90,
  // so a square has orb 0.
  return std::fabs(Fold(p1 - p2) - angle);
}
}  // namespace

namespace {
GeoPlace PlaceOf(const ChartSlot& s) { return GeoPlace{s.Latitude, s.Longitude}; }
}  // namespace

double DailyMotion(int object, const ChartSlot& s, const ChartOptions& options) {
  if (object < 0 || object >= kObjectCount) return 0;
  // The range check above must come first, because the object number indexes Position here.
  return DailyMotionAt(object, s.EpochT, PlaceOf(s), s.Position[static_cast<std::size_t>(object)], options);
}

double DailyMotionAt(int object, double T, GeoPlace place, double position, const ChartOptions& options) {
  if (object < 0 || object >= kObjectCount) return 0;
  double p0 = position;
  double p1 = ObjectLongitudeAt(T + OneDay, place, object, options);
  if (p0 >= NotComputed || p1 >= NotComputed) return 0;
  // Direct motion over 0°: 359.5 to 0.5 becomes 359.5 to 360.5, a motion of +1 instead of −359.
  if (std::trunc(p0) > kWrapHigh && std::trunc(p1) < kWrapLow) p1 += 360;
  // Retrograde motion over 0°: 0.25 to 359.75 becomes 360.25 to 359.75, a motion of −0.5. At most
  // one of the two adjustments applies.
  if (std::trunc(p1) > kWrapHigh && std::trunc(p0) < kWrapLow) p0 += 360;
  return p1 - p0;
}

MotionStateResult MotionState(int object, const ChartSlot& s, const ChartOptions& options) {
  MotionStateResult out;
  if (object < Sun || object > Pluto) return out;
  out.known = true;
  const MotionRow& row = MotionTable[static_cast<std::size_t>(object)];
  const double v = DailyMotion(object, s, options);
  // This test has to precede the mean band, which for Neptune and Pluto is wider than the mean
  // motion itself and so takes in zero: Neptune at 0.001° a day is within 0.015 of its mean, yet
  // counts as near-stationary.
  if (std::fabs(v) <= row.stationary) out.state = NearStationary;
  else if (std::fabs(std::fabs(v) - row.meanMotion) <= row.meanBand) out.state = MeanSpeed;
  else if (v - row.meanMotion > 0) out.state = Fast;
  else out.state = Slow;  // every retrograde speed as well
  // Kept apart from the state, which judges the mean band by the size of the speed: Mercury at
  // −1.0° a day is MeanSpeed and retrograde.
  out.retrograde = v < 0;
  return out;
}

AspectPhaseResult AspectPhase(const ChartSlot& s, int object1, int object2, double angle,
                              const ChartOptions& options) {
  AspectPhaseResult out;
  if (object1 < 0 || object1 >= kObjectCount || object2 < 0 || object2 >= kObjectCount) return out;
  const double p1 = s.Position[static_cast<std::size_t>(object1)];
  const double p2 = s.Position[static_cast<std::size_t>(object2)];
  const double later = s.EpochT + kAspectStepDays * OneDay;
  const bool moves1 = IsMovingObject(object1), moves2 = IsMovingObject(object2);
  // An object without motion of its own keeps its chart position, so any change of the orb comes
  // from the moving ones alone.
  const double q1 = moves1 ? ObjectLongitudeAt(later, PlaceOf(s), object1, options) : p1;
  const double q2 = moves2 ? ObjectLongitudeAt(later, PlaceOf(s), object2, options) : p2;
  // Strict, so an unchanged orb is not applying. For a square, a separation going from 88° to
  // 88.01° shrinks the orb from 2 to 1.99 and is applying.
  out.applying = Orb(p1, p2, angle) > Orb(q1, q2, angle);
  out.moving = moves1 || moves2;
  return out;
}

}  // namespace nv::engine
