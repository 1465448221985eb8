// The zone correction of a place of the atlas at a local civil moment: the historical offset
// of its time zone, the place's own mean time where the zone kept local mean time (or the date
// lies before the zone data), or the fixed offset of a user's place.
#pragma once

#include <optional>
#include <string>

#include "platform/time_zone.h"
#include "shell/atlas.h"

namespace nv::shell {

struct PlaceCorrection {
  plat::ZoneAnswer answer = plat::ZoneAnswer::UnknownZone;
  double ZoneHours = 0;   // UT = local − ZoneHours
  double OtherHours = 0;  // the second correction of a skipped or repeated local hour
  std::string Abbrev;     // "MSK", "MSD", "LMT", ...
};

// The time zone of a place, owning its name (an atlas place only views the atlas's text): in it
// Greenwich moments are shown as the place's local civil time.
struct PlaceZone {
  std::string name;                  // IANA name, or empty with fixedHours
  std::optional<double> fixedHours;  // a user's place with a fixed offset
  double longitude = 0;              // of the place (decimal, east +), for the years of local mean time
};

// The correction for the place at the local date and time (year in the historical numbering,
// LocalHours 0..24). With LocalMeanTime the correction is the place's longitude / 15.
PlaceCorrection CorrectionAt(const AtlasPlace& place, int year, int month, int day, double LocalHours);
// The same at a Greenwich date and time (UtHours 0..24): never Skipped or Repeated.
PlaceCorrection CorrectionAtUtc(const AtlasPlace& place, int year, int month, int day, double UtHours);
// The correction of the zone at the Greenwich moment T (Julian centuries from J2000, UT).
PlaceCorrection CorrectionAtMoment(const PlaceZone& zone, double T);

}  // namespace nv::shell
