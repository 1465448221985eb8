// Directions of the Midheaven and the birth-time search.
#include "techniques/birth_time_search.h"

#include "chart/aspects_catalogue.h"
#include "engine/angles.h"
#include "engine/calendar.h"
#include "engine/houses.h"
#include "engine/solver_cusps.h"
#include "techniques/unfolding_angles.h"

using nv::engine::ChartSlot, nv::engine::Fold, nv::engine::GeoPlace, nv::engine::HouseCuspAt,
      nv::engine::HouseCusps, nv::engine::HouseCuspsForMoment, nv::engine::HouseOptions,
      nv::engine::NormalizeAngle, nv::engine::NotComputed, nv::engine::OneDay,
      nv::engine::SolveCuspTime, nv::engine::SolveOutcome, nv::engine::SolveResult,
      nv::engine::YearDays, nv::engine::Zenith;

using nv::chart::AspectKindOf;

namespace nv::techniques {

namespace {
// Turns ages into directed angles and back, counting one degree of the Midheaven's right ascension
// as one year. Ecliptic positions are converted to right ascension, shifted by the age and
// converted back; SolveCuspTime then finds the moment near the radix when cusp 1 or 10 stands at
// the result. SearchBirthTime chains two such solutions, the second built on the Midheaven at the
// moment found by the first.
constexpr int kAscendantCusp = 1, kMidheavenCusp = 10;

GeoPlace PlaceOf(const ChartSlot& s) { return GeoPlace{s.Latitude, s.Longitude}; }
}  // namespace

// Negative when toT is the earlier moment.
double AgeYears(double fromT, double toT) { return (toT - fromT) / (YearDays * OneDay); }

DirectedAnglesResult DirectedAngles(double T, double latitude, double longitude, const HouseOptions& houses) {
  const HouseCusps cusps = HouseCuspsForMoment(T, GeoPlace{latitude, longitude}, houses);
  return {NormalizeAngle(cusps.cusp[kMidheavenCusp]), NormalizeAngle(cusps.cusp[kAscendantCusp])};
}

// Right ascensions of 5 and 350 differ by -345, which normalizes to 15 years. A directed Midheaven
// 3 degrees behind the radix one therefore reads as 357, not -3.
double DirectedAge(double directedMC, double radixMC) {
  return NormalizeAngle(EclipticToRAFixed(directedMC) - EclipticToRAFixed(radixMC));
}

MomentResult DirectionalMomentOfAge(const ChartSlot& radix, double age, const HouseOptions& houses) {
  const double target = RAToEclipticFixed(EclipticToRAFixed(radix.Position[Zenith]) + age);
  MomentResult r;
  const SolveResult solved = SolveCuspTime(radix.EpochT, target, PlaceOf(radix), kMidheavenCusp, houses);
  r.outcome = solved.outcome;
  // T stays 0 on failure, so callers must test found() first.
  if (solved.found()) r.T = solved.moment;
  return r;
}

// Any kind other than kMidheavenSituation is worked out for the Ascendant. On failure the outcome
// tells why, and the fields reached before it keep their values while birthMoment stays 0.
BirthTimeResult SearchBirthTime(const ChartSlot& radix, const Situation& s, double mc, double asc, double eventT,
                                const HouseOptions& houses) {
  BirthTimeResult r;
  const double object = radix.Position[s.Object];
  const double angle = AspectKindOf(s.Aspect).Angle;
  const bool midheaven = s.Kind == kMidheavenSituation;
  const double directed = midheaven ? mc : asc;
  // The aspect point on the side where the directed angle stands.
  r.aspectPoint = NormalizeAngle(object + angle);
  // With the object at 100 and an angle of 90, the first point is 190; a directed angle at 11 lies
  // 179 away, so if that exceeds kDirectedOrb the point becomes 10. The second point is not tested
  // against the orb.
  if (Fold(r.aspectPoint - directed) > kDirectedOrb) r.aspectPoint = NormalizeAngle(object - angle);
  // When near the radix the angle stands on it, and the Midheaven then.
  const double age = AgeYears(radix.EpochT, eventT);
  const SolveResult directedMoment =
      SolveCuspTime(radix.EpochT, r.aspectPoint, PlaceOf(radix), midheaven ? kMidheavenCusp : kAscendantCusp, houses);
  if (!directedMoment.found()) {
    r.outcome = directedMoment.outcome;
    return r;
  }
  r.directedMoment = directedMoment.moment;
  // Needed for an Ascendant aspect too, because the age is always applied to the Midheaven.
  const double m = HouseCuspAt(r.directedMoment, PlaceOf(radix), kMidheavenCusp, houses);
  if (m >= NotComputed) {
    r.outcome = SolveOutcome::NotComputable;
    return r;
  }
  // The radix Midheaven that this direction over the event's age requires, and its moment.
  const double required = RAToEclipticFixed(NormalizeAngle(EclipticToRAFixed(m) - age));
  // For an age of 30 and a Midheaven at right ascension 20, the required one is at 350.
  const SolveResult birthMoment = SolveCuspTime(radix.EpochT, required, PlaceOf(radix), kMidheavenCusp, houses);
  if (!birthMoment.found()) {
    r.outcome = birthMoment.outcome;
    return r;
  }
  r.birthMoment = birthMoment.moment;
  r.outcome = SolveOutcome::Found;
  return r;
}

}  // namespace nv::techniques
