// The 8.3 cut of a chart name and the file name of its report.
#include "chart/report_name.h"

#include <algorithm>

namespace nv::chart {

namespace {
constexpr std::size_t kBaseMax = 8;       // characters before the dot
constexpr std::size_t kExtensionMax = 4;  // the dot and three characters

bool IsDriveLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
}  // namespace

std::string_view LeafName(std::string_view name) {
  const std::size_t sep = name.find_last_of("\\/");
  if (sep != std::string_view::npos) name.remove_prefix(sep + 1);
  if (name.size() >= 2 && IsDriveLetter(name[0]) && name[1] == ':') name.remove_prefix(2);
  return name;
}

std::string DosName(std::string_view leaf) {
  const std::size_t dot = leaf.find('.');
  if (dot == std::string_view::npos) return std::string(leaf.substr(0, kBaseMax));
  return std::string(leaf.substr(0, std::min(dot, kBaseMax))) + std::string(leaf.substr(dot, kExtensionMax));
}

std::optional<std::string> ChartFileStem(std::string_view name) {
  const std::string cut = DosName(LeafName(name));
  if (std::all_of(cut.begin(), cut.end(), [](char c) { return c == '.'; })) return std::nullopt;
  return cut;
}

std::optional<std::string> ReportFileName(std::string_view name) {
  const auto stem = ChartFileStem(name);
  if (!stem) return std::nullopt;
  return *stem + ".inf";
}

}  // namespace nv::chart
