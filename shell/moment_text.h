// Texts of a moment T for screens and reports: date and Greenwich time in the program's
// several forms, and the month names they use.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace nv::shell {

// "Янв." .. "Дек." (CP866), month 1 at index 0.
const std::array<std::string_view, 12>& MonthNames();

// The moment is taken to the nearest second first, so that 21:43:59.9997 reads 21:44:00 and a
// text never shows 60 seconds.
std::string MomentText(double T);         // 12.3.1973 21h43m24s
std::string MomentTextSeconds(double T);  // 12.03.1973 21:43;24
std::string MomentTextMinutes(double T);  // 12.03.1973 21:43
std::string DateText(double T);           // 12.03.1973
std::string DateWordsText(double T);      // 12 Март. 1973 г.
std::string YearMonthText(double T);      // " 1973г.Март."

}  // namespace nv::shell
