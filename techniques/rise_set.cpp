// Rising and setting: the body's right ascension and declination at the estimated rising and
// setting, the hour angle of the horizon, and the hour of the day at which the local sidereal
// time brings the body to it, counted from the sidereal base of the estimate itself (which
// stands in for turning sidereal hours into solar ones). The second pass takes the body where
// the first pass found it.
#include "techniques/rise_set.h"

#include <cmath>

#include "engine/angles.h"
#include "engine/calendar.h"
#include "engine/chart_slot.h"
#include "engine/moon.h"
#include "engine/object_at.h"

using nv::engine::ArcTan2Deg, nv::engine::CalendarFromCenturies, nv::engine::CalendarMoment,
      nv::engine::ChartOptions, nv::engine::ComputeMoon, nv::engine::CosDeg,
      nv::engine::EclipticPosition, nv::engine::EclipticToEquatorial, nv::engine::Equatorial,
      nv::engine::GeoPlace, nv::engine::JulianCenturies, nv::engine::Moon, nv::engine::NotComputed,
      nv::engine::ObjectPositionAt, nv::engine::OneDay, nv::engine::SinDeg, nv::engine::kDegPerRad;

namespace nv::techniques {

namespace {

constexpr int kPasses = 2;

struct HorizonAngle {
  RiseSetStatus status = RiseSetStatus::Ok;
  double degrees = 0;
};

// The hour angle at which a body of declination δ stands at geocentric altitude h0 at latitude φ.
HorizonAngle HorizonHourAngle(double latitude, double declination, double h0) {
  const double num = SinDeg(h0) - SinDeg(latitude) * SinDeg(declination);
  const double den = CosDeg(latitude) * CosDeg(declination);
  // |x| > 1: the parallel of the body does not cross the horizon. A body above the horizon at
  // its lower culmination never sets; one below it at its upper culmination never rises.
  if (std::abs(num) > std::abs(den) || den == 0) {
    const bool above = latitude * declination > 0;
    return {above ? RiseSetStatus::NeverSets : RiseSetStatus::NeverRises, 0};
  }
  const double x = num / den;
  return {RiseSetStatus::Ok, ArcTan2Deg(std::sqrt(1 - x * x), x)};
}

struct EquatorialAt {
  bool computed = false;
  Equatorial eq;
  double horizonAltitude = 0;  // geocentric altitude of the centre on the place's horizon
};

constexpr double kEarthRadiusAU = 6378.14 / 149597870.7;

// Where the body stands, with its ecliptic latitude (up to 5° for the Moon, which moves its
// rising by many minutes at high latitudes). The Moon's centre is on the horizon of the place
// when its geocentric altitude equals its horizontal parallax (about 1°).
EquatorialAt BodyAt(double T, int object, const ChartOptions& options) {
  const EclipticPosition p = ObjectPositionAt(T, GeoPlace{}, object, options);
  const double lon = p.longitude, lat = p.latitude;
  if (!std::isfinite(lon) || lon >= NotComputed) return {};
  EquatorialAt at{true, EclipticToEquatorial(lon, lat, T), 0};
  if (object == Moon) at.horizonAltitude = std::asin(kEarthRadiusAU / ComputeMoon(T).distance) * kDegPerRad;
  return at;
}

double Hours24(double h) { return h - 24.0 * std::floor(h / 24.0); }

// A crossing near moment T: each pass takes the body where the last one found the crossing and
// puts the crossing of that hour in the day before T (at or before it) or after it. Near the
// polar circles the horizon hour angle changes fast with the declination, and two passes can
// leave the crossing a minute off: the passes go on until it moves by less than a second.
constexpr int kCrossingPassesMax = 8;
constexpr double kCrossingSettled = OneDay / 86400;  // one second
CrossingResult Crossing(double T, bool after, double latitude, double longitude, int object, HorizonCrossing kind,
                        const ChartOptions& options);

}  // namespace

double SiderealBaseHours(double T) { return 24.0 * (0.276919389 + 100.0021359 * T + 0.000001075 * T * T); }

RiseSetResult RiseSet(double T, double latitude, double longitude, int object, const ChartOptions& options) {
  // The day of the moment and its midnight (Greenwich).
  const CalendarMoment day = CalendarFromCenturies(T);
  const double T0 = JulianCenturies(day.year, day.month, day.day, 0);
  RiseSetResult r;
  r.rise = r.set = T;
  const double lonHours = longitude / 15.0;
  for (int pass = 0; pass < kPasses; ++pass) {
    // 2.1 Where the body is at the estimated rising and setting.
    const EquatorialAt atRise = BodyAt(r.rise, object, options), atSet = BodyAt(r.set, object, options);
    if (!atRise.computed || !atSet.computed) return {RiseSetStatus::NotComputed, T, T, 0};
    // 2.2 The hour angles of the horizon.
    const HorizonAngle hRise = HorizonHourAngle(latitude, atRise.eq.declination, atRise.horizonAltitude);
    if (hRise.status != RiseSetStatus::Ok) return {hRise.status, T, T, atRise.eq.declination};
    const HorizonAngle hSet = HorizonHourAngle(latitude, atSet.eq.declination, atSet.horizonAltitude);
    if (hSet.status != RiseSetStatus::Ok) return {hSet.status, T, T, atSet.eq.declination};
    // 2.4 The rising: a rising later in the day than the moment was the day before's.
    const double hr = Hours24(atRise.eq.rightAscension / 15 - SiderealBaseHours(r.rise) - lonHours - hRise.degrees / 15);
    const double dayBefore = hr > day.hours ? OneDay : 0.0;
    r.rise = T0 + hr / 24 * OneDay - dayBefore;
    // 2.5 The setting that follows it.
    const double hs = Hours24(atSet.eq.rightAscension / 15 - SiderealBaseHours(r.set) - lonHours + hSet.degrees / 15);
    r.set = T0 + hs / 24 * OneDay - dayBefore;
    if (r.set < r.rise) r.set += OneDay;
    r.declination = atSet.eq.declination;
  }
  return r;
}

namespace {

CrossingResult Crossing(double T, bool after, double latitude, double longitude, int object, HorizonCrossing kind,
                        const ChartOptions& options) {
  const CalendarMoment day = CalendarFromCenturies(T);
  const double T0 = JulianCenturies(day.year, day.month, day.day, 0);
  const double lonHours = longitude / 15.0, side = kind == HorizonCrossing::Rising ? -1.0 : 1.0;
  CrossingResult r{RiseSetStatus::Ok, T, 0};
  for (int pass = 0; pass < kCrossingPassesMax; ++pass) {
    const EquatorialAt at = BodyAt(r.T, object, options);
    if (!at.computed) return {RiseSetStatus::NotComputed, r.T, 0};
    const HorizonAngle h = HorizonHourAngle(latitude, at.eq.declination, at.horizonAltitude);
    if (h.status != RiseSetStatus::Ok) return {h.status, r.T, at.eq.declination};
    const double hour = Hours24(at.eq.rightAscension / 15 - SiderealBaseHours(r.T) - lonHours + side * h.degrees / 15);
    double crossing = T0 + hour / 24 * OneDay;
    if (after) {
      while (crossing <= T) crossing += OneDay;
      while (crossing - OneDay > T) crossing -= OneDay;
    } else if (crossing > T) {
      crossing -= OneDay;
    }
    const bool settled = pass + 1 >= kPasses && std::abs(crossing - r.T) < kCrossingSettled;
    r.T = crossing;
    r.declination = at.eq.declination;
    if (settled) break;
  }
  return r;
}

}  // namespace

CrossingResult LastCrossingAtOrBefore(double T, double latitude, double longitude, int object, HorizonCrossing kind,
                                      const ChartOptions& options) {
  return Crossing(T, false, latitude, longitude, object, kind, options);
}

CrossingResult FirstCrossingAfter(double T, double latitude, double longitude, int object, HorizonCrossing kind,
                                  const ChartOptions& options) {
  return Crossing(T, true, latitude, longitude, object, kind, options);
}

}  // namespace nv::techniques
