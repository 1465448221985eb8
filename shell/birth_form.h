// The birth-data form: name, local date and time, place and an angle of a chart, typed in the
// packed notation (hours.minutes-seconds, degrees.minutes-seconds) and stored in Greenwich
// time and decimal values; and the small dialog that sets the zone correction ZoneHours.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace nv::shell {

// Edits the caller's variables in place; the fields whose switch is off are not shown and
// their variables are left as they are. With the hour shown, the date and time are shown in
// local time and come back in Greenwich time (date normalised). F2 sets ZoneHours, F3 takes
// it from the longitude (local mean time); the form is left with Esc and always takes the values.
void EditBirthData(int x, int y, std::string_view title, std::string& name, std::int32_t& year,
                   std::int32_t& month, std::int32_t& day, double& hours, double& latitude,
                   double& longitude, double& angle, bool showName, bool showYear, bool showMonth,
                   bool showDay, bool showHour, bool showLatitude, bool showLongitude,
                   bool showAngle);

// The dialog of F2: ZoneHours typed in packed hours, −24..24.
void EnterZoneCorrection();

// The title of the form with the hour shown: title + the zone correction, cut to 60.
std::string BirthFormTitle(std::string_view title);

}  // namespace nv::shell
