// The name of a chart's report file: the chart name without any directory or drive part, cut
// to a DOS 8.3 name, then ".inf". A chart name can come from someone else's database file, so
// the report never lands outside the report directory.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace nv::shell {

// What follows the last "\" or "/" of the name, without a leading drive letter ("C:").
std::string_view LeafName(std::string_view name);
// At most 8 characters before the first dot and 4 from the dot on, or the first 8 characters
// when there is no dot.
std::string DosName(std::string_view leaf);
// DosName(LeafName(name)) + ".inf"; nothing when no usable name is left (empty, or only dots).
std::optional<std::string> ReportFileName(std::string_view name);

}  // namespace nv::shell
