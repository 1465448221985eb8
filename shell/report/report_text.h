// The text of the report file of the radix (slot 1): its data, the objects in the signs with
// their motion, rulers and notable degrees, the houses, the aspects, the Hoff tables, the
// Arabic parts and, on request, the most important directions. The shell assembles the
// sections from the chart, technique and text pieces of the program.
#pragma once

#include <string>
#include <vector>

namespace nv::shell {

struct ReportOptions {
  int houseSystem = 0;           // the name written in the header
  bool directions = false;       // "Дирекциии в информ. файле"
  std::string parsFile = "Pars.prs";  // the Arabic parts file
  std::string sourceMark;        // the precise source's line under the header (CP866); empty: none
};

// Whether the report has houses: every cusp of slot 1 switched on and computed.
bool ReportHasHouses();

// The lines of the report (CP866, without line ends; a line "\f" is the form feed before the
// Hoff tables). Slot 1 must hold fresh positions.
std::vector<std::string> ReportLines(const ReportOptions& options);

// The lines as the bytes of a file: CP866 with CR LF, or UTF-8 with LF.
enum class ReportEncoding { Cp866CrLf, Utf8Lf };
std::string ReportBytes(const std::vector<std::string>& lines, ReportEncoding encoding);

}  // namespace nv::shell
