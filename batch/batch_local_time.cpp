// Local civil moments of the batch tables through the place's historical zone.
#include "batch/batch_local_time.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "batch/batch_output.h"
#include "engine/calendar.h"
#include "shell/place_zone.h"

using nv::engine::OneDay;

namespace nv::shell {

namespace {

// "+03:00", "-03:30", "+02:30:17": an offset east of Greenwich in hours.
std::string OffsetText(double hours) {
  constexpr int kSecondsPerHour = 3600, kSecondsPerMinute = 60;
  // Rounds to whole seconds before splitting, so a value a hair below 3 hours becomes 10800
  // seconds and prints as 03:00, not as 02:59 with 60 seconds. The sign is dropped here and taken
  // from `hours` again when printing.
  const long total = std::lround(std::abs(hours) * kSecondsPerHour);
  // For example 9017 seconds give 2 hours, 150 % 60 = 30 minutes and 17 seconds.
  const long h = total / kSecondsPerHour, m = total / kSecondsPerMinute % 60, s = total % kSecondsPerMinute;
  char buf[48];  // room for any long the compiler allows, not only a zone's hours
  if (s) std::snprintf(buf, sizeof buf, "%c%02ld:%02ld:%02ld", hours < 0 ? '-' : '+', h, m, s);
  else std::snprintf(buf, sizeof buf, "%c%02ld:%02ld", hours < 0 ? '-' : '+', h, m);
  return buf;
}

}  // namespace

// The correction is looked up once, for the Greenwich moment, and used for both the shifted clock
// and the printed offset, so the two cannot disagree. With +3 hours the moment moves by 3/24 of a
// day.
std::string LocalIsoMomentText(const BatchCommonOptions::Zone& zone, double T) {
  const PlaceCorrection c = CorrectionAtMoment(zone, T);
  return IsoMomentText(T + c.ZoneHours / 24.0 * OneDay) + OffsetText(c.ZoneHours);
}

// A fixed offset takes precedence; the name is not looked at then.
std::string ZoneShownName(const BatchCommonOptions::Zone& zone) {
  if (!zone.fixedHours) return zone.name;
  return "fixed " + OffsetText(*zone.fixedHours);
}

// A zone given on the command line wins and the coordinates are then not consulted. The fallback
// hours travel along in both cases.
LocalZone RecordLocalZone(const BatchCommonOptions& common, const PickState& picks, double latitude, double longitude,
                          double otherwiseHours) {
  if (common.localZone) return LocalZone{common.localZone, otherwiseHours};
  return ZoneOfChartPlace(picks, latitude, longitude, otherwiseHours);
}

std::string LocalZoneShownName(const LocalZone& zone) {
  return zone.place ? ZoneShownName(*zone.place) : "correction " + OffsetText(zone.otherwiseHours);
}

std::string TableMomentText(const std::optional<BatchCommonOptions::Zone>& zone, double T) {
  return zone ? LocalIsoMomentText(*zone, T) : IsoMomentText(T);
}

// Has to be given the same zone as TableMomentText, or the heading would name another scale than
// the times under it.
std::string TableTimeScale(const std::optional<BatchCommonOptions::Zone>& zone) {
  return zone ? "local time, " + ZoneShownName(*zone) : std::string("UT");
}

// Returns bare members without a comma at either end; the caller places those. The key is written
// without escaping, so it must be plain text, as the literals passed by the tables are.
std::string JsonMomentMembers(const std::string& key, double T, const std::optional<BatchCommonOptions::Zone>& zone) {
  std::string out = "\"" + key + "\":" + JsonString(IsoMomentText(T));
  if (zone) out += ",\"" + key + "_local\":" + JsonString(LocalIsoMomentText(*zone, T));
  return out;
}

}  // namespace nv::shell
