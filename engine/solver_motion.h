// The motion of the bodies at a slot's moment: daily motion from a second evaluation a day
// later, the motion state (near-stationary, slow, mean, fast; retrograde), and whether an
// aspect between two objects is applying.
#pragma once

#include <array>
#include <cstdint>

namespace nv {

struct MotionRow {
  double meanMotion;   // mean daily motion, degrees per day
  double stationary;   // at or below this speed the body counts as near-stationary
  double meanBand;     // within this of the mean a speed counts as mean
};
// Rows for objects 0..9 (Sun to Pluto); Mercury and Venus carry the Sun's mean motion.
extern const std::array<MotionRow, 10> MotionTable;

// Degrees per day of the object at the slot's moment, negative when retrograde: from its
// Position in the slot and its longitude a day later. 0 when either is not computed.
double DailyMotion(int object, int slot);
// The same for a position of the object at moment T that no slot holds.
double DailyMotionAt(int object, double T, double position);

enum MotionStateKind : std::uint8_t { NearStationary = 0, Slow = 1, MeanSpeed = 2, Fast = 3 };
// The state of objects 0..9 (false, and nothing set, for other objects).
bool MotionState(int object, int slot, std::uint8_t& state, bool& retrograde);

// Angle codes of the declination aspects (parallel and contraparallel).
inline constexpr double kDeclinationAspect1 = 1000, kDeclinationAspect2 = 2000;
// Whether the orb of the aspect Angle between the two objects of the slot shrinks: applying is
// set from the orb now and 0.0005 day later. The result tells whether either object moves by
// itself (otherwise the answer means nothing).
bool AspectPhase(int slot, int object1, int object2, double Angle, bool& applying);

}  // namespace nv
