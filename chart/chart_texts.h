// The texts of the chart screen: chart-type names, house-system names, the moment hook, and the
// number formats of its header and windows.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace nv::chart {

// Long (at most 8 characters) and short (at most 4) names of the chart types 0..8.
const std::array<std::string_view, 9>& ChartTypeNames();
const std::array<std::string_view, 9>& ChartTypeShortNames();
// "TOPOCENTR", "PLACIDUS", ... for house system 0..7.
std::string_view HouseSystemShortName(int system);

// The moment text of the chart screen ("12.3.1973 21h43m24s"). The program installs the text of
// its entry form at start-up; until then the same form is made here.
using MomentTextFn = std::string (*)(double T);
void SetChartMomentText(MomentTextFn fn);
std::string ChartMomentText(double T);

// A coordinate or time as degrees.minutes(seconds): DecimalToPacked in a field of 8 with 4
// decimals ("  55.3000").
std::string PackedField(double value);
// A longitude within its sign: degrees, "gr", minutes, "'", rounded seconds, '"' ("5gr7'3\"").
std::string SignPositionText(double longitude);
// A deviation in degrees as whole degrees "." rounded minutes "'" (2°05' reads "2.5'").
std::string DeviationText(double degrees);

}  // namespace nv::chart
