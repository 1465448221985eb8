// The name of a chart's report file: the chart name cut to a DOS 8.3 name, then ".inf".
#pragma once

#include <string>
#include <string_view>

namespace nv::shell {

// Each part of a path (between "\" or "/") is cut to at most 8 characters before its first dot
// and 4 from the dot on, or to its first 8 characters when it has no dot.
std::string DosName(std::string_view name);
// DosName(name) + ".inf".
std::string ReportFileName(std::string_view name);

}  // namespace nv::shell
