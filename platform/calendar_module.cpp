// CalendarWriterOnce: the module is found like the window and precise modules.
#include "platform/calendar_module.h"

#include "platform/module_file.h"

namespace nv::plat {

namespace {
// Finds the calendar module's factory, takes the writer from it and accepts it only at the
// expected version, otherwise leaving a null writer and a reason.
CalendarModuleLoad Load() {
  CalendarModuleLoad load;
#ifdef NV_HAVE_CALENDAR
  std::string failure;
  auto factory = reinterpret_cast<CalendarFactory>(OpenModuleSymbol(kCalendarModuleName, kCalendarFactoryName, failure));
  if (!factory) {
    load.error = "cannot load the calendar module (" + failure + ")";
    return load;
  }
  load.writer = factory();
  // The version is compared before a caller can reach the function pointers, whose layout depends
  // on it.
  if (!load.writer || load.writer->version != kCalendarVersion) {
    load.writer = nullptr;
    load.error = "the calendar module is of another version of the program";
  }
#else
  load.error = "built without the calendar library, libical-dev";
#endif
  return load;
}
}  // namespace

const CalendarModuleLoad& CalendarWriterOnce() {
  // A failure is kept as well, so later calls do not try again.
  static const CalendarModuleLoad load = Load();
  return load;
}

}  // namespace nv::plat
