// House cusps in the eight house systems, the house of a longitude among a slot's cusps, and
// the day/night test of a chart.
#pragma once

#include <array>
#include <optional>

#include "engine/angles.h"
#include "engine/chart_slot.h"
#include "engine/geo_place.h"

namespace nv::engine {

inline constexpr int kHouseSystemCount = 8;
// 0 topocentric, 1 Placidus, 2 Regiomontanus, 3 Campanus, 4 Koch, 5 equal from the Ascendant,
// 6 equal from the Midheaven, 7 solar.
enum HouseSystemIndex : int {
  HousesTopocentric = 0, HousesPlacidus, HousesRegiomontanus, HousesCampanus, HousesKoch,
  HousesEqualAsc, HousesEqualMc, HousesSolar
};

// What could not be computed. The four angles are always there; the intermediate cusps that
// a system cannot give for the chart's latitude and moment hold NotComputed.
enum class HouseStatus {
  Ok,
  KochNoAscensionalDifference,  // beyond the polar circles for part of the day
  PlacidusNoSemiArc,            // a cusp's semi-arc equation has no root in 0..360°
  SunNotComputed,               // solar houses without the Sun's position
};

struct HouseCusps {
  std::array<double, 13> cusp{};  // cusp[1..12], degrees, not reduced (cusp[0] unused)
  HouseStatus status = HouseStatus::Ok;
  bool complete() const { return status == HouseStatus::Ok; }
};

// How the houses are divided.
struct HouseOptions {
  int system = HousesTopocentric;  // HouseSystemIndex; any other value counts as topocentric
  bool ellipsoid = false;          // the place's geocentric latitude on the Earth's ellipsoid
};

// The twelve cusps of the system at T (Julian centuries from 1900 January 0.5, Greenwich time)
// for the place; hours is the Greenwich time of day in decimal hours and sunLongitude the Sun's
// longitude in degrees (only the solar system uses it; NotComputed there gives
// SunNotComputed). The sidereal time and the true obliquity are those of angles.h; the
// quadrant systems follow the classical constructions of the oblique ascendant under a pole
// (topocentric of Polich-Page, Regiomontanus, Campanus), the semi-arc division of Placidus and
// Koch's birthplace system. Cusps in degrees, not reduced.
HouseCusps ComputeHouseCusps(double T, double hours, GeoPlace place, double sunLongitude,
                             const HouseOptions& options);
// The moment as the houses take it: T and its Greenwich time of day in hours as above, the true
// obliquity (TrueObliquity, degrees) with its sine and cosine. Made once where other parts of
// a chart need the obliquity too.
struct HouseMoment {
  double T = 0;
  double hours = 0;
  double obliquity = 0;
  ObliquityTrig obliquityTrig;
};
HouseMoment HouseMomentAt(double T, double hours);
// ComputeHouseCusps(moment.T, moment.hours, …) with the moment's obliquity.
HouseCusps ComputeHouseCusps(const HouseMoment& moment, GeoPlace place, double sunLongitude, const HouseOptions& options);
// The cusps at moment T itself: the time of day from T, the Sun computed for T. What a search
// over time needs.
HouseCusps HouseCuspsForMoment(double T, GeoPlace place, const HouseOptions& options);

// The first root x ≥ x0 of cos x + K·sin(R + f·x) by stepping and halving (degrees): the
// first whole-degree step from x0 over which the sign changes, halved down to 1/1024°; x is
// the left end of the last bracket. Nothing when there is none up to x0 + 360°.
std::optional<double> PlacidusSemiArc(double x0, double R, double f, double K);

// The house 1..12 of longitude x among the cusps stored in the slot (a body within
// nextHouseDegrees before a cusp counts to the next house); 0 when no house matches (cusps not
// computed or out of order).
int HouseOfPosition(const ChartSlot& s, double x, double nextHouseDegrees);
// The same for many positions of one chart: the cusps are read once, when it is made.
class HouseLocator {
 public:
  explicit HouseLocator(const ChartSlot& s);
  int HouseOf(double x, double nextHouseDegrees) const;

 private:
  // Each house from its cusp to the next one's, in units of 1/10000°, `to` past the circle
  // where the house crosses 0° Aries; for the houses before the first with a cusp missing
  // (a position found in none of them is in no house).
  std::array<std::int64_t, 12> from_{};
  std::array<std::int64_t, 12> to_{};
  std::size_t known_ = 0;
};
// The cusp object of the house in which the object's Position lies; −1 when there is none.
int CuspObjectOfHouse(const ChartSlot& s, int object, double nextHouseDegrees);
// 1..12 for a cusp object, 0 for any other object.
int HouseOfCuspObject(int object);
// A day chart: the Sun is not in houses 1..6 (where the intermediate cusps are missing, not
// on the arc from the Ascendant down to the Descendant).
bool IsDayChart(const ChartSlot& s, double nextHouseDegrees);
// The same with the chart's cusps already read into `houses` (made from the same chart).
bool IsDayChart(const ChartSlot& s, const HouseLocator& houses, double nextHouseDegrees);

}  // namespace nv::engine
