// ComputePreciseBodies: one call of the module for every body the chart still needs.
#include "engine/chart_precise.h"

#include <array>

#include "engine/angles.h"

namespace nv::engine {

namespace {

constexpr double kJulianDayOfT0 = 2415020.0;  // T = 0: 1900 January 0.5
constexpr double kDaysPerCentury = 36525.0;

// The chart object of each precise body.
constexpr int kObjectOfBody[kPreciseBodyCount] = {Sun, Moon, Mercury, Venus, Mars, Jupiter, Saturn,
                                                  Uranus, Neptune, Pluto, NorthNode, BlackMoon, Chiron};

bool Asked(const std::array<std::uint8_t, kObjectCount>& on, int object) { return on[static_cast<std::size_t>(object)] != 0; }

// Objects numbered kBodyCount and up get a longitude alone. Without `equatorial` the right
// ascension and declination keep what they held.
void Store(ChartSlot& s, int object, const PreciseResult& r, bool equatorial) {
  const auto i = static_cast<std::size_t>(object);
  s.Position[i] = NormalizeAngle(r.longitude);
  if (object >= kBodyCount) return;
  s.EclLatitude[i] = r.latitude;
  s.Distance[i] = r.distance;
  if (!equatorial) return;
  s.RightAscension[i] = r.rightAscension;
  s.Declination[i] = r.declination;
}

}  // namespace

// T = 1 gives 2415020 + 36525 = 2451545.
double JulianDayOfCenturies(double T) { return kJulianDayOfT0 + T * kDaysPerCentury; }

void ComputePreciseBodies(ChartSlot& s, const PreciseEphemeris& ephemeris, bool parallax, bool heliocentric,
                          bool equatorial, const std::array<std::uint8_t, kObjectCount>& on) {
  // Sized for the fullest request: the Sun, three for the Moon group, eight planets and Chiron
  // make 13.
  std::array<int, kPreciseBodyCount> bodies{};
  int count = 0;
  bodies[static_cast<std::size_t>(count++)] = kPreciseSun;
  // The Moon's position stands for the whole group: while it holds a value, the nodes and the
  // Black and White Moon are kept too, even if newly asked for.
  const bool moonGroup = s.Position[Moon] == NotComputed &&
                         (Asked(on, Moon) || Asked(on, NorthNode) || Asked(on, SouthNode) || Asked(on, WhiteMoon) ||
                          Asked(on, BlackMoon) || Asked(on, Fortune));
  if (moonGroup) {
    bodies[static_cast<std::size_t>(count++)] = kPreciseMoon;
    bodies[static_cast<std::size_t>(count++)] = kPreciseTrueNode;
    bodies[static_cast<std::size_t>(count++)] = kPreciseMeanApogee;
  }
  // Needs the module's planet codes to run in the same order as the chart's objects: Mars, two
  // after Mercury, becomes kPreciseMercury + 2.
  for (int planet = Mercury; planet <= Pluto; ++planet)
    if (Asked(on, planet) && s.Position[static_cast<std::size_t>(planet)] == NotComputed)
      bodies[static_cast<std::size_t>(count++)] = kPreciseMercury + (planet - Mercury);
  if (Asked(on, Chiron)) bodies[static_cast<std::size_t>(count++)] = kPreciseChiron;

  PreciseQuery query;
  query.julianDayUT = JulianDayOfCenturies(s.EpochT);
  query.latitude = s.Latitude;
  query.longitude = s.Longitude;
  query.topocentric = parallax ? 1 : 0;
  query.heliocentric = heliocentric ? 1 : 0;
  std::array<PreciseResult, kPreciseBodyCount> results{};
  ephemeris.compute(&query, bodies.data(), count, results.data());

  // Results are read in the order of `bodies`, while kObjectOfBody is indexed by the body's code,
  // not by k.
  for (int k = 0; k < count; ++k) {
    const PreciseResult& r = results[static_cast<std::size_t>(k)];
    const int object = kObjectOfBody[bodies[static_cast<std::size_t>(k)]];
    if (r.ok) {
      Store(s, object, r, equatorial);
    } else {
      // Latitude and distance are left as they were, so the position alone tells of the failure;
      // ComputeChart drops Chiron's request on it.
      s.Position[static_cast<std::size_t>(object)] = NotComputed;
    }
  }
  // Done after the loop, which stores the node and the Black Moon. NotComputed is passed on, since
  // adding 180 would make it look like a longitude; a node at 200 gives 380, reduced to 20.
  if (moonGroup) {
    s.Position[SouthNode] = s.Position[NorthNode] == NotComputed ? NotComputed : NormalizeAngle(s.Position[NorthNode] + 180);
    s.Position[WhiteMoon] = s.Position[BlackMoon] == NotComputed ? NotComputed : NormalizeAngle(s.Position[BlackMoon] + 180);
  }
}

}  // namespace nv::engine
