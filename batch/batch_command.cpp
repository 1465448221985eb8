// Running a batch command line: reading it, putting the common settings in place and running
// the chosen command.
#include "batch/batch_command.h"

#include "batch/batch_database.h"

#include <cstdint>
#include <memory>
#include <string_view>

#include "batch/batch_registry.h"
#include "chart/orb_table.h"
#include "engine/ephemeris_tables.h"
#include "platform/backend.h"
#include "platform/files/cp866.h"
#include "settings/settings.h"
#include "shell/chart_compute.h"
#include "shell/command_line.h"
#include "shell/ephemeris_choice.h"
#include "shell/program.h"
#include "shell/program_start.h"
#include "shell/settings_file.h"

using nv::engine::TheEphemerisTables;

using nv::chart::OrbFileMessage;

namespace nv::shell {

namespace {

// The table directory is the one option that goes before the tables are read.
void ApplyTableDir(const BatchCommonOptions& o, Settings& s) {
  if (o.tableDir) s.TableDir = DirectoryWithSeparator(cp866::FromUtf8(*o.tableDir));
}

// The batch's options over what the start-up read.
void ApplySettings(const BatchCommonOptions& o, Settings& s) {
  if (o.houseSystem) s.HouseSystem = static_cast<std::uint8_t>(*o.houseSystem);
  if (o.ellipsoid) s.EarthEllipsoid = true;
  if (o.parallax) s.PlanetParallax = true;
  if (o.plutoTable) s.PlutoFromFile = true;
  if (o.nodePlanet) s.NodePlanet = static_cast<std::uint8_t>(*o.nodePlanet);
  ApplyTableDir(o, s);
  if (o.ephemeris) s.Ephemeris = *o.ephemeris;
}

// A message of several screen lines (CR LF between them) on one line.
std::string OneLine(const std::string& text) {
  std::string line;
  for (std::size_t k = 0; k < text.size(); ++k) {
    if (text[k] == '\r' && k + 1 < text.size() && text[k + 1] == '\n') {
      line += ' ';
      ++k;
    } else {
      line += text[k];
    }
  }
  return line;
}

// While the command runs, a missing Pl.dat is said once on the error stream (Pluto then comes
// from its elements), and so is a chiron.dat longer than its years can be; the notices go when
// the run ends, however it ends.
class TableNoticesToStream {
 public:
  TableNoticesToStream(Program& program, std::ostream& err) : program_(program) {
    const auto onErrorStream = [&err](std::string_view text) {
      err << "nuvestra: " << OneLine(cp866::TextToUtf8(text)) << "\n";
    };
    PlutoMissingNotice(program_) = onErrorStream;
    TheEphemerisTables().tableCutNotice = onErrorStream;
  }
  ~TableNoticesToStream() {
    PlutoMissingNotice(program_) = nullptr;
    TheEphemerisTables().tableCutNotice = nullptr;
  }
  TableNoticesToStream(const TableNoticesToStream&) = delete;
  TableNoticesToStream& operator=(const TableNoticesToStream&) = delete;

 private:
  Program& program_;
};

// What the start-up could not read, each on a line of the error stream.
void TellStartUpProblems(const StartUpProblems& p, std::ostream& err) {
  const auto tell = [&err](std::string_view text) { err << "nuvestra: " << OneLine(cp866::TextToUtf8(text)) << "\n"; };
  for (const std::string& line : p.settingsFile) tell(std::string(kSettingsFileName) + ": " + line);
  if (p.orbFileUnreadable) tell(OrbFileMessage());
  if (p.configuration.damaged) tell("Ошибка в файле конфигурации Nuvestra.cfg"_cp);
  for (const std::string& line : p.configuration.problems) tell("Nuvestra.cfg: " + line);
}

}  // namespace

int RunBatch(Program& program, const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  BatchLine line = ReadBatchLine(args);
  if (line.error) {
    err << "nuvestra: " << *line.error << "\n";
    return plat::kExitUsage;
  }
  // The same files as the screens read, the batch's options over them.
  const StartUpProblems problems =
      StartProgramState(program, {.commandLine = [&line](Settings& s) { ApplyTableDir(line.common, s); },
                         .beforeConfiguration = {},
                         .stampSettingsFiles = false});
  TellStartUpProblems(problems, err);
  ApplySettings(line.common, program.settings);
  if (const auto missing = ResolveEphemerisSource(program.settings)) {
    err << "nuvestra: the precise ephemeris is not available (" << *missing << "); the positions come from the theory\n";
    PreciseMissingTold(program);
  }
  if (!line.common.placeNote.empty()) err << "nuvestra: " << line.common.placeNote << "\n";
  if (!line.common.placeWarning.empty()) err << "nuvestra: warning: " << line.common.placeWarning << "\n";
  TableNoticesToStream notices(program, err);
  if (line.common.database) return RunOverDatabase(program, line.reader, line.common, out, err);
  return line.reader.run(program, line.common, out, err);
}

int RunBatch(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const ProgramOwner program = MakeProgram();
  const CurrentProgramScope current(*program);
  return RunBatch(*program, args, out, err);
}

}  // namespace nv::shell
