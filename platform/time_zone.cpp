// The zone operations through the time-zone module, loaded at the first question about a zone.
#include "platform/time_zone.h"

#include <string>

#include "platform/module_file.h"
#include "platform/time_zone_module.h"

namespace nv::plat {

namespace {
// Passes each zone question on through a table of function pointers, asking OpenModuleTable for it
// on every call. A null table is never called through; the caller gets a substitute answer
// instead.
const ModuleTable<ZoneTable>& Module() { return OpenModuleTable<ZoneTable>(kZoneModuleName, kZoneTableName); }
}  // namespace

ZoneOffset ZoneOffsetAtLocal(std::string_view zone, int year, int month, int day, double LocalHours) {
  const ZoneTable* t = Module().table;
  // A default ZoneOffset already says UnknownZone, so callers need no separate case for a module
  // that did not load.
  return t ? t->offsetAtLocal(zone, year, month, day, LocalHours) : ZoneOffset{};
}

ZoneOffset ZoneOffsetAtUtc(std::string_view zone, int year, int month, int day, double UtHours) {
  const ZoneTable* t = Module().table;
  return t ? t->offsetAtUtc(zone, year, month, day, UtHours) : ZoneOffset{};
}

bool ZoneKnown(std::string_view zone) {
  const ZoneTable* t = Module().table;
  return t && t->known(zone);
}

std::string ZoneDatabaseDir() {
  const ModuleTable<ZoneTable>& m = Module();
  return m.table ? m.table->databaseDir() : "no time-zone module " + std::string(kZoneModuleName) + ": " + m.failure;
}

}  // namespace nv::plat
