// The 8.3 cut of a chart name.
#include "shell/report_name.h"

namespace nv::shell {

namespace {
constexpr std::size_t kBaseMax = 8;       // characters before the dot
constexpr std::size_t kExtensionMax = 4;  // the dot and three characters

std::string CutPart(std::string_view part) {
  std::size_t dot = part.find('.');
  if (dot == std::string_view::npos) return std::string(part.substr(0, kBaseMax));
  return std::string(part.substr(0, std::min(dot, kBaseMax))) + std::string(part.substr(dot, kExtensionMax));
}
}  // namespace

std::string DosName(std::string_view name) {
  std::string out;
  std::size_t start = 0;
  for (;;) {
    std::size_t sep = name.find_first_of("\\/", start);
    out += CutPart(name.substr(start, sep == std::string_view::npos ? sep : sep - start));
    if (sep == std::string_view::npos) break;
    out += name[sep];
    start = sep + 1;
  }
  return out;
}

std::string ReportFileName(std::string_view name) { return DosName(name) + ".inf"; }

}  // namespace nv::shell
