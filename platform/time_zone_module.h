// What the time-zone module (nv_zones.so) hands the program: its entry point returns a table
// of the zone operations of time_zone.h. Only the module links the date library and reads
// the time-zone database, so that a run that needs no zone never loads either.
#pragma once

#include <string>
#include <string_view>

#include "platform/time_zone.h"

namespace nv::plat {

inline constexpr const char* kZoneModuleName = "nv_zones.so";
inline constexpr const char* kZoneTableName = "NvZoneTable";

struct ZoneTable {
  ZoneOffset (*offsetAtLocal)(std::string_view zone, int year, int month, int day, double localHours);
  ZoneOffset (*offsetAtUtc)(std::string_view zone, int year, int month, int day, double utHours);
  bool (*known)(std::string_view zone);
  std::string (*databaseDir)();
};

}  // namespace nv::plat
