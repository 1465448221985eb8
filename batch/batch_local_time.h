// The moments of the batch tables (--hours, --lunar-days) in the local civil time of the zone
// the atlas options gave, with the offset of each moment, beside the Greenwich time.
#pragma once

#include <optional>
#include <string>

#include "batch/batch_options.h"
#include "shell/chart_place_zone.h"

namespace nv::shell {

// "2026-12-24 12:34:56+03:00": the local civil time of Greenwich moment T (Julian centuries)
// in the zone, with its offset at that moment (seconds too where the zone kept the mean time
// of the place). The offset comes from the system's time-zone database.
std::string LocalIsoMomentText(const BatchCommonOptions::Zone& zone, double T);
// How the tables name the zone: "Europe/Moscow", or "fixed +03:30".
std::string ZoneShownName(const BatchCommonOptions::Zone& zone);

// The zone the local moments of a record's lists (--events, --return) are written in: the one
// --place, --at or --zone gave, else the zone of the record's coordinates as the screens find
// it (a place picked there among `picks`, else the nearest town of the atlas); `otherwiseHours`
// (the user's correction) where no zone is known.
LocalZone RecordLocalZone(const BatchCommonOptions& common, const PickState& picks, double latitude, double longitude,
                          double otherwiseHours);
// How the lists name that zone: "America/New_York", "fixed +03:30", or "correction +03:00".
std::string LocalZoneShownName(const LocalZone& zone);

// A moment as the tables write it: the local text with a zone, else the Greenwich one.
std::string TableMomentText(const std::optional<BatchCommonOptions::Zone>& zone, double T);
// The time scale of those texts: "UT", or "local time, Europe/Moscow".
std::string TableTimeScale(const std::optional<BatchCommonOptions::Zone>& zone);
// The JSON members of a moment: "key":"UT text" and, with a zone, "key_local":"local text".
std::string JsonMomentMembers(const std::string& key, double T, const std::optional<BatchCommonOptions::Zone>& zone);

}  // namespace nv::shell
