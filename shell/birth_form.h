// The birth-data form: name, local date and time, place and an angle of a chart, typed in the
// packed notation (hours.minutes-seconds, degrees.minutes-seconds) and stored in Greenwich
// time and decimal values; and the small dialog that sets the zone correction ZoneHours.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/chart_slot.h"
#include "settings/settings.h"

namespace nv::shell {

// The fields of the form in their order on the screen; a mask of them says which are shown.
namespace birth_field {
inline constexpr unsigned Name = 1u << 0, Year = 1u << 1, Month = 1u << 2, Day = 1u << 3,
                          Hour = 1u << 4, Latitude = 1u << 5, Longitude = 1u << 6, Angle = 1u << 7;
inline constexpr unsigned Date = Year | Month | Day;
inline constexpr unsigned Place = Latitude | Longitude;
inline constexpr unsigned Chart = Name | Date | Hour | Place;  // the birth data of a chart
}  // namespace birth_field

// What the form edits: the moment in Greenwich time (hours decimal), the place in decimal
// degrees (north and east positive) and an angle in decimal degrees.
struct BirthData {
  std::string name;
  std::int32_t year = 2000, month = 1, day = 1;
  double hours = 0, latitude = 0, longitude = 0, angle = 0;
};

// Where the form stands, its title and the fields it shows (birth_field bits).
struct BirthFormView {
  int x = 10, y = 10;
  std::string_view title;
  unsigned shown = birth_field::Chart;
};

// The form filled with `data`; returns the values as left with Esc (always taken). Fields not
// shown keep their values. With the hour shown, the date and time are shown in local time and
// come back in Greenwich time (date normalised). F2 sets ZoneHours, F3 takes it from the
// longitude (local mean time). A name left empty comes back as "NonName".
// The zone correction and the places picked are the program's; beyond the polar circle the
// form switches its house system to equal houses from MC.
struct Program;
BirthData EditBirthData(Program& program, const BirthFormView& view, BirthData data);

// The name, moment and place of a chart, and the same put back into it.
BirthData BirthDataOf(const engine::BirthMoment& slot);
void SetBirthData(engine::BirthMoment& slot, const BirthData& data);

// The dialog of F2: ZoneHours typed in packed hours, −24..24.
void EnterZoneCorrection(Settings& settings);

// The title of the form with the hour shown: title + the zone correction, cut to 60.
std::string BirthFormTitle(const Settings& settings, std::string_view title);

}  // namespace nv::shell
