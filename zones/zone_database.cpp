// The time-zone module: offsets from the system's tzdata through the date library, handed to
// the program as the table of platform/time_zone_module.h.
#include "platform/time_zone_module.h"

#include <date/tz.h>

#include <chrono>
#include <cmath>
#include <exception>

namespace nv::plat {

namespace {

const date::time_zone* Locate(std::string_view zone) {
  if (zone.empty()) return nullptr;
  try {
    return date::locate_zone(zone);
  } catch (const std::exception&) {  // unknown name, or no database on this machine
    return nullptr;
  }
}

double OffsetHours(std::chrono::seconds s) { return static_cast<double>(s.count()) / 3600.0; }

// The seconds from 1970-01-01 0 h of a date and decimal hours, on the clock they are read on.
// The historical numbering has no year 0: 1 BC is the proleptic year 0.
std::chrono::seconds SinceEpoch(int year, int month, int day, double hours) {
  const int proleptic = year < 0 ? year + 1 : year;
  const date::sys_days days{date::year{proleptic} / month / day};
  return std::chrono::duration_cast<std::chrono::seconds>(days.time_since_epoch()) +
         std::chrono::seconds{static_cast<long long>(std::floor(hours * 3600.0 + 0.5))};
}

ZoneOffset OffsetAtLocal(std::string_view zone, int year, int month, int day, double LocalHours) {
  ZoneOffset out;
  const date::time_zone* tz = Locate(zone);
  if (!tz) return out;
  const date::local_info info = tz->get_info(date::local_seconds{SinceEpoch(year, month, day, LocalHours)});
  out.Hours = OffsetHours(info.first.offset);
  out.Abbrev = info.first.abbrev;
  switch (info.result) {
    case date::local_info::unique:
      out.answer = out.Abbrev == "LMT" ? ZoneAnswer::LocalMeanTime : ZoneAnswer::Unique;
      break;
    case date::local_info::nonexistent:
      out.answer = ZoneAnswer::Skipped;
      out.OtherHours = OffsetHours(info.second.offset);
      break;
    case date::local_info::ambiguous:
      out.answer = ZoneAnswer::Repeated;
      out.OtherHours = OffsetHours(info.second.offset);
      break;
  }
  return out;
}

ZoneOffset OffsetAtUtc(std::string_view zone, int year, int month, int day, double UtHours) {
  ZoneOffset out;
  const date::time_zone* tz = Locate(zone);
  if (!tz) return out;
  const date::sys_info info = tz->get_info(date::sys_seconds{SinceEpoch(year, month, day, UtHours)});
  out.Hours = OffsetHours(info.offset);
  out.Abbrev = info.abbrev;
  out.answer = out.Abbrev == "LMT" ? ZoneAnswer::LocalMeanTime : ZoneAnswer::Unique;
  return out;
}

bool Known(std::string_view zone) { return Locate(zone) != nullptr; }

std::string DatabaseDir() {
  std::string version;
  try {
    version = date::get_tzdb().version;
  } catch (const std::exception&) {
  }
  return version.empty() || version == "unknown" ? "/usr/share/zoneinfo" : "/usr/share/zoneinfo, tzdata " + version;
}

const ZoneTable kTable = {OffsetAtLocal, OffsetAtUtc, Known, DatabaseDir};

}  // namespace

}  // namespace nv::plat

extern "C" __attribute__((visibility("default"))) const nv::plat::ZoneTable* NvZoneTable() { return &nv::plat::kTable; }
