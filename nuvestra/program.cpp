// The program run: the front-end options, --help and --version, the front end, start-up and
// the main loop.
#include "nuvestra/program.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <memory>

#include "batch/batch_command.h"
#include "batch/batch_registry.h"
#include "platform/backend.h"
#include "platform/console.h"
#include "platform/files/checked_output.h"
#include "platform/process_signals.h"
#include "shell/command_line.h"
#include "shell/main_loop.h"
#include "shell/program.h"

namespace nv::shell {

namespace {

constexpr const char* kVersion = "nuvestra 3.00";

void PrintHelp() {
  std::printf(
      "usage: nuvestra [front-end options] [/B dir] [/O dir] [/P n] [/V]\n"
      "The astrology workstation on an 80x25 text screen (texts in Russian).\n"
      "%s"
      "  --help              this text\n"
      "  --version           the program's version\n"
      "%s%s"
      "Exit status: 0 after Alt-X, 2 for a wrong command line, 3 when a headless key script\n"
      "ran out while the program waited for a key, 1 when the front end cannot start.\n",
      CommandLineHelp().c_str(), plat::FrontEndHelp().c_str(), BatchHelp().c_str());
}

// A batch command writes through a checked stream, so that an output that cannot be written (a
// full disk, /dev/full) ends with a message and exit status 1 instead of a silent 0. A reader
// that went away (`| head -1`) is no fault of the program's: that stays quiet.
int RunBatchCommand(Program& program, const std::vector<std::string>& args) {
  plat::CheckedOutput buffer(STDOUT_FILENO);
  std::ostream out(&buffer);
  int code = RunBatch(program, args, out, std::cerr);
  out.flush();
  if (const int error = buffer.Finish()) {
    if (error != EPIPE) std::cerr << "nuvestra: cannot write the output: " << std::strerror(error) << "\n";
    if (code == 0) code = 1;
  }
  return code;
}

}  // namespace

int RunNuvestra(std::vector<std::string> args) {
  plat::FailWritesPastFileSizeLimit();
  if (IsBatchCommand(args)) {  // no screen at all
    // The one program object of the run.
    const ProgramOwner program = MakeProgram();
    const CurrentProgramScope current(*program);
    return RunBatchCommand(*program, args);
  }
  plat::FrontEndOptions fe;
  if (auto err = plat::TakeFrontEndOptions(args, fe)) {
    std::fprintf(stderr, "nuvestra: %s\n", err->c_str());
    return plat::kExitUsage;
  }
  for (const auto& a : args) {
    if (a == "--help" || a == "-h") {
      PrintHelp();
      return plat::FinishStandardOutput("nuvestra");
    }
    if (a == "--version") {
      std::printf("%s\n", kVersion);
      return plat::FinishStandardOutput("nuvestra");
    }
  }
  if (auto word = UnknownLongOption(args)) {
    std::fprintf(stderr, "nuvestra: unknown option \"%s\" (a batch option needs its command; see --help)\n",
                 word->c_str());
    return plat::kExitUsage;
  }
  // The one program object of the run, for the screens (--help and --version need none).
  const ProgramOwner program = MakeProgram();
  const CurrentProgramScope current(*program);
  std::string error;
  auto backend = plat::CreateBackend(fe, error);
  if (!backend) {
    std::fprintf(stderr, "nuvestra: %s\n", error.c_str());
    return plat::kExitNoFrontEnd;
  }
  plat::InstallBackend(std::move(backend));
  StartUp(*program, args);  // the remaining arguments are the program's own options
  int code = RunMainLoop(*program);
  plat::ExitProgram(code);
}

}  // namespace nv::shell
