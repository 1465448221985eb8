// Local time and Greenwich time: the program keeps every moment in Greenwich time and shows it
// in the user's local time, which is ZoneHours hours ahead (east positive).
#pragma once

namespace nv::shell {

// ZoneHours as a span of T.
double ZoneT();
// The T whose calendar reading is the local time of the Greenwich moment T, and back.
double LocalFromGreenwich(double T);
double GreenwichFromLocal(double localT);

}  // namespace nv::shell
