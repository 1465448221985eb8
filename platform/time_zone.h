// The historical offsets of the world's time zones, from the system's time-zone database
// (tzdata, /usr/share/zoneinfo), read through the date library's tz support in the module
// nv_zones.so, loaded at the first of these calls (thread-safe). No zone rule is written in
// this program: a zone is named by its IANA name ("Europe/Moscow"). Without the module every
// zone is unknown and ZoneDatabaseDir says why.
#pragma once

#include <string>
#include <string_view>

namespace nv::plat {

enum class ZoneAnswer {
  Unique,         // the local time exists once: Hours is its offset
  Skipped,        // the local time does not exist (the clocks jumped over it): Hours before, Other after
  Repeated,       // the local time happens twice (the clocks went back): Hours first, Other second
  LocalMeanTime,  // the zone kept the place's own mean time then (tzdata's "LMT"): no offset
  UnknownZone,    // no zone of that name in the database
};

struct ZoneOffset {
  ZoneAnswer answer = ZoneAnswer::UnknownZone;
  double Hours = 0;       // east of Greenwich positive: UT = local − Hours
  double OtherHours = 0;  // the second offset of a skipped or repeated local time
  std::string Abbrev;     // the zone's abbreviation then ("MSK", "MSD", "+07"), the first one
};

// The offset of zone at a local civil date and time (Gregorian calendar; year in the
// historical numbering, no year 0; LocalHours 0..24).
ZoneOffset ZoneOffsetAtLocal(std::string_view zone, int year, int month, int day, double LocalHours);

// The offset of zone at a Greenwich date and time (the same calendar; UtHours 0..24): Unique,
// LocalMeanTime or UnknownZone.
ZoneOffset ZoneOffsetAtUtc(std::string_view zone, int year, int month, int day, double UtHours);

// Whether the database knows the zone.
bool ZoneKnown(std::string_view zone);

// The directory of the database in use, for messages.
std::string ZoneDatabaseDir();

}  // namespace nv::plat
