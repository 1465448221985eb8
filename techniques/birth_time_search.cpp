// Directions of the Midheaven and the birth-time search.
#include "techniques/birth_time_search.h"

#include "chart/aspects_catalogue.h"
#include "engine/angles.h"
#include "engine/calendar.h"
#include "engine/houses.h"
#include "engine/solver_cusps.h"
#include "techniques/unfolding_angles.h"

namespace nv::techniques {

namespace {
constexpr int kAscendantCusp = 1, kMidheavenCusp = 10;
}

double AgeYears(double fromT, double toT) { return (toT - fromT) / (YearDays * OneDay); }

DirectedAnglesResult DirectedAngles(double T, double latitude, double longitude) {
  const HouseCusps cusps = HouseCuspsForMoment(T, longitude, latitude);
  return {NormalizeAngle(cusps.cusp[kMidheavenCusp]), NormalizeAngle(cusps.cusp[kAscendantCusp])};
}

double DirectedAge(double directedMC, double radixMC) {
  return NormalizeAngle(EclipticToRAFixed(directedMC) - EclipticToRAFixed(radixMC));
}

MomentResult DirectionalMomentOfAge(const ChartSlot& radix, double age) {
  const double target = RAToEclipticFixed(EclipticToRAFixed(radix.Position[Zenith]) + age);
  MomentResult r;
  if (SolveCuspTime(radix.EpochT, target, radix.Longitude, radix.Latitude, kMidheavenCusp, r.T))
    r.outcome = SolveOutcome::Found;
  else
    r.outcome = LastSolveOutcome();
  return r;
}

BirthTimeResult SearchBirthTime(const ChartSlot& radix, const Situation& s, double mc, double asc, double eventT) {
  BirthTimeResult r;
  const double object = radix.Position[s.Object];
  const double angle = AspectKindOf(s.Aspect).Angle;
  const bool midheaven = s.Kind == kMidheavenSituation;
  const double directed = midheaven ? mc : asc;
  // 1. The aspect point on the side where the directed angle stands.
  r.aspectPoint = NormalizeAngle(object + angle);
  if (Fold(r.aspectPoint - directed) > kDirectedOrb) r.aspectPoint = NormalizeAngle(object - angle);
  // 2. When near the radix the angle stands on it, and the Midheaven then.
  const double age = AgeYears(radix.EpochT, eventT);
  if (!SolveCuspTime(radix.EpochT, r.aspectPoint, radix.Longitude, radix.Latitude,
                     midheaven ? kMidheavenCusp : kAscendantCusp, r.directedMoment)) {
    r.outcome = LastSolveOutcome();
    return r;
  }
  const double m = HouseCuspAt(1, r.directedMoment, radix.Longitude, radix.Latitude, kMidheavenCusp);
  if (m >= NotComputed) {
    r.outcome = SolveOutcome::NotComputable;
    return r;
  }
  // 3. The radix Midheaven that this direction over the event's age requires, and its moment.
  const double required = RAToEclipticFixed(NormalizeAngle(EclipticToRAFixed(m) - age));
  if (!SolveCuspTime(radix.EpochT, required, radix.Longitude, radix.Latitude, kMidheavenCusp, r.birthMoment)) {
    r.outcome = LastSolveOutcome();
    return r;
  }
  r.outcome = SolveOutcome::Found;
  return r;
}

}  // namespace nv::techniques
