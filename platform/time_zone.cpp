// The zone operations through the time-zone module, loaded at the first question about a zone.
#include "platform/time_zone.h"

#include <string>

#include "platform/module_file.h"
#include "platform/time_zone_module.h"

namespace nv::plat {

namespace {

struct ZoneModule {
  const ZoneTable* table = nullptr;  // null: the module is missing, for the reason in failure
  std::string failure;
};

// Loaded once for the whole run, by whichever thread asks first.
const ZoneModule& Module() {
  static const ZoneModule module = [] {
    ZoneModule m;
    auto entry = reinterpret_cast<ZoneTableEntry>(OpenModuleSymbol(kZoneModuleName, kZoneTableName, m.failure));
    if (entry) m.table = entry();
    return m;
  }();
  return module;
}

}  // namespace

ZoneOffset ZoneOffsetAtLocal(std::string_view zone, int year, int month, int day, double LocalHours) {
  const ZoneTable* t = Module().table;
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
  const ZoneModule& m = Module();
  return m.table ? m.table->databaseDir() : "no time-zone module " + std::string(kZoneModuleName) + ": " + m.failure;
}

}  // namespace nv::plat
