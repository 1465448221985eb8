// The names of the files made from a chart (its report ".inf", its pictures): the chart name
// without any directory or drive part, cut to a DOS 8.3 name. A chart name can come from
// someone else's database file, so these files never land outside the report directory.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace nv::chart {

// What follows the last "\" or "/" of the name, without a leading drive letter ("C:").
std::string_view LeafName(std::string_view name);
// At most 8 characters before the first dot and 4 from the dot on, or the first 8 characters
// when there is no dot.
std::string DosName(std::string_view leaf);
// DosName(LeafName(name)): the stem of the files named after a chart (its report, its
// pictures); nothing when no usable name is left (empty, or only dots).
std::optional<std::string> ChartFileStem(std::string_view name);
// ChartFileStem(name) + ".inf".
std::optional<std::string> ReportFileName(std::string_view name);

}  // namespace nv::chart
