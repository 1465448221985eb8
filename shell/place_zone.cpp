// The zone correction of a place at a local moment.
#include "shell/place_zone.h"

namespace nv::shell {

PlaceCorrection CorrectionAt(const AtlasPlace& place, int year, int month, int day, double LocalHours) {
  PlaceCorrection out;
  if (place.FixedHours) {
    out.answer = plat::ZoneAnswer::Unique;
    out.ZoneHours = *place.FixedHours;
    return out;
  }
  const plat::ZoneOffset z = plat::ZoneOffsetAtLocal(place.Zone, year, month, day, LocalHours);
  out.answer = z.answer;
  out.ZoneHours = z.Hours;
  out.OtherHours = z.OtherHours;
  out.Abbrev = z.Abbrev;
  if (z.answer == plat::ZoneAnswer::LocalMeanTime) out.ZoneHours = place.Longitude / 15.0;  // the place's own mean time
  return out;
}

PlaceCorrection CorrectionAtUtc(const AtlasPlace& place, int year, int month, int day, double UtHours) {
  PlaceCorrection out;
  if (place.FixedHours) {
    out.answer = plat::ZoneAnswer::Unique;
    out.ZoneHours = *place.FixedHours;
    return out;
  }
  const plat::ZoneOffset z = plat::ZoneOffsetAtUtc(place.Zone, year, month, day, UtHours);
  out.answer = z.answer;
  out.ZoneHours = z.answer == plat::ZoneAnswer::LocalMeanTime ? place.Longitude / 15.0 : z.Hours;
  out.Abbrev = z.Abbrev;
  return out;
}

}  // namespace nv::shell
