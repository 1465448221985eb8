// The calendar module: a VCALENDAR of VEVENTs written with libical, so that every property is
// folded, escaped and formatted as RFC 5545 asks.
#include <libical/ical.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/calendar_module.h"

namespace {

// Copies at most size - 1 characters and ends the text itself, since strncpy leaves a full buffer
// unterminated: with size 8, "libical could not make a calendar" arrives as "libical". A null
// buffer or a zero size drops the message.
void Fail(char* error, int size, const std::string& why) {
  if (error && size > 0) {
    std::strncpy(error, why.c_str(), static_cast<std::size_t>(size) - 1);
    error[size - 1] = '\0';
  }
}

icaltimetype Utc(std::int64_t seconds) {
  return icaltime_from_timet_with_zone(static_cast<time_t>(seconds), 0, icaltimezone_get_utc_timezone());
}

// Returns text the caller must hand to Release, or null with the reason in error.
char* Write(const nv::plat::CalendarEntry* entries, int count, const char* productId, std::int64_t stamp,
            char* error, int errorSize) {
  icalcomponent* calendar = icalcomponent_vanew(ICAL_VCALENDAR_COMPONENT, icalproperty_new_version("2.0"),
                                                icalproperty_new_prodid(productId), icalproperty_new_calscale("GREGORIAN"),
                                                nullptr);
  if (!calendar) {
    Fail(error, errorSize, "libical could not make a calendar");
    return nullptr;
  }
  for (int k = 0; k < count; ++k) {
    const nv::plat::CalendarEntry& e = entries[k];
    icalcomponent* event = icalcomponent_new_vevent();
    icalcomponent_add_property(event, icalproperty_new_uid(e.uid));
    icalcomponent_add_property(event, icalproperty_new_dtstamp(Utc(stamp)));
    icalcomponent_add_property(event, icalproperty_new_dtstart(Utc(e.start)));
    // An end at or before the start is left out: start 1000 and end 1000 give an event with
    // DTSTART alone.
    if (e.end > e.start) icalcomponent_add_property(event, icalproperty_new_dtend(Utc(e.end)));
    icalcomponent_add_property(event, icalproperty_new_summary(e.summary));
    if (e.description && *e.description) icalcomponent_add_property(event, icalproperty_new_description(e.description));
    icalcomponent_add_property(event, icalproperty_new_transp(ICAL_TRANSP_TRANSPARENT));
    // The calendar owns the event from here, so the one icalcomponent_free below releases them
    // all.
    icalcomponent_add_component(calendar, event);
  }
  // The _r form returns a buffer of its own, so the text outlives the calendar freed next.
  char* text = icalcomponent_as_ical_string_r(calendar);
  icalcomponent_free(calendar);
  if (!text) Fail(error, errorSize, std::string("libical could not write the calendar: ") + icalerror_strerror(icalerrno));
  return text;
}

void Release(char* text) { icalmemory_free_buffer(text); }

}  // namespace

// C linkage and default visibility let a loader find the function by its plain name. The string
// comes before the table, which holds its c_str(), and both are static so the returned pointer
// stays valid.
extern "C" __attribute__((visibility("default"))) const nv::plat::CalendarWriter* NvCalendarWriter() {
  static const std::string name = std::string("libical ") + ICAL_VERSION;
  static const nv::plat::CalendarWriter table{nv::plat::kCalendarVersion, name.c_str(), Write, Release};
  return &table;
}
