// The zone correction of a place at a local moment.
#include "shell/place_zone.h"

#include "engine/calendar.h"

namespace nv::shell {

namespace {

// The correction the zone's answer gives the place; a user's place with a fixed offset has no zone.
PlaceCorrection FromZone(const AtlasPlace& place, const plat::ZoneOffset& z) {
  PlaceCorrection out;
  out.answer = z.answer;
  out.ZoneHours = z.answer == plat::ZoneAnswer::LocalMeanTime ? place.Longitude / 15.0 : z.Hours;  // its own mean time
  out.OtherHours = z.OtherHours;
  out.Abbrev = z.Abbrev;
  return out;
}
PlaceCorrection Fixed(double hours) {
  PlaceCorrection out;
  out.answer = plat::ZoneAnswer::Unique;
  out.ZoneHours = hours;
  return out;
}

}  // namespace

PlaceCorrection CorrectionAt(const AtlasPlace& place, int year, int month, int day, double LocalHours) {
  if (place.FixedHours) return Fixed(*place.FixedHours);
  return FromZone(place, plat::ZoneOffsetAtLocal(place.Zone, year, month, day, LocalHours));
}

PlaceCorrection CorrectionAtUtc(const AtlasPlace& place, int year, int month, int day, double UtHours) {
  if (place.FixedHours) return Fixed(*place.FixedHours);
  return FromZone(place, plat::ZoneOffsetAtUtc(place.Zone, year, month, day, UtHours));
}

PlaceCorrection CorrectionAtMoment(const PlaceZone& zone, double T) {
  AtlasPlace place;
  place.Zone = zone.name;
  place.FixedHours = zone.fixedHours;
  place.Longitude = zone.longitude;
  const engine::CalendarMoment at = engine::CalendarFromCenturies(T);
  return CorrectionAtUtc(place, at.year, at.month, at.day, at.hours);
}

}  // namespace nv::shell
