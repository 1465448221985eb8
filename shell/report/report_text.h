// The text of the report file of the radix (slot 1): its data, the objects in the signs with
// their motion, rulers and notable degrees, the houses, the aspects, the Hoff tables, the
// Arabic parts and, on request, the most important directions. The shell assembles the
// sections from the chart, technique and text pieces of the program.
#pragma once

#include <string>
#include <vector>

namespace nv::shell {

struct Program;

struct ReportOptions {
  int houseSystem = 0;           // the name written in the header
  bool directions = false;       // "Дирекциии в информ. файле"
  std::string parsFile = "Pars.prs";  // the Arabic parts file
  std::string sourceMark;        // the precise source's line under the header (CP866); empty: none
};

// Whether the report has houses: every cusp of the program's slot 1 switched on and computed.
bool ReportHasHouses(const Program& program);

// The lines of the report of the program's slot 1 (CP866, without line ends; a line "\f" is the
// form feed before the Hoff tables), with its object names, orbs, settings and special degrees
// (read from their file at the first use); the parts file is read into its parts table and the
// table is empty again after. Slot 1 must hold fresh positions.
std::vector<std::string> ReportLines(Program& program, const ReportOptions& options);

// The lines as the bytes of a file: CP866 with CR LF, or UTF-8 with LF.
enum class ReportEncoding { Cp866CrLf, Utf8Lf };
std::string ReportBytes(const std::vector<std::string>& lines, ReportEncoding encoding);

}  // namespace nv::shell
