// Shift-F3: the report file of the radix, written whole into the report directory.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace nv::shell {

struct Program;

// Where the report of a chart name goes: the report directory and the file name made from the
// chart name (no directory part of the name is kept); empty when no usable name is left.
std::filesystem::path ReportPath(std::string_view bufferDir, std::string_view chartName);

// Writes the report of the program's slot 1 (whose positions the caller has made fresh) for its
// chart name into the settings' buffer directory, with the waiting notice while it works, and
// tells the user how it went. A file that cannot be written leaves nothing behind, and the
// program goes on.
void ReportFile(Program& program, std::string_view chartName);

}  // namespace nv::shell
