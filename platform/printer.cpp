// The printer's destinations: a file, a device, or a command fed through a pipe.
#include "platform/printer.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

namespace nv::plat {

namespace {
// Works out one destination string afresh for each check, send or page path and acts on its form:
// a leading '|' makes the rest a shell command, other text is a path opened for appending. The
// explicit choice sits in a function-local static, so a new one counts from the next call on.
std::string& Chosen() {
  static std::string destination;
  return destination;
}

bool IsCommand(const std::string& d) { return !d.empty() && d[0] == '|'; }

// Whether the first word of a command names a program that can be run.
bool CommandExists(const std::string& command) {
  std::istringstream words(command);
  std::string program;
  words >> program;
  if (program.empty()) return false;
  // A name with a slash is tested as a path, without the PATH search.
  if (program.find('/') != std::string::npos) return ::access(program.c_str(), X_OK) == 0;
  const char* path = std::getenv("PATH");
  std::istringstream dirs(path ? path : "");
  for (std::string dir; std::getline(dirs, dir, ':');)
    if (!dir.empty() && ::access((dir + "/" + program).c_str(), X_OK) == 0) return true;
  return false;
}
}  // namespace

std::string PrinterDestination() {
  if (!Chosen().empty()) return Chosen();
  if (const char* env = std::getenv("NUVESTRA_PRINTER"); env && *env) return env;
  return kDefaultPrinterFile;
}

void SetPrinterDestination(const std::string& destination) { Chosen() = destination; }

bool PrinterReady() {
  const std::string d = PrinterDestination();
  if (IsCommand(d)) return CommandExists(d.substr(1));
  // Append mode keeps what the file holds, but creates a missing file even for this check.
  std::ofstream out(d, std::ios::binary | std::ios::app);
  return static_cast<bool>(out);
}

bool SendToPrinter(const std::vector<std::uint8_t>& bytes) {
  const std::string d = PrinterDestination();
  if (IsCommand(d)) {
    std::FILE* pipe = ::popen(d.substr(1).c_str(), "w");
    if (pipe == nullptr) return false;
    const std::size_t written = std::fwrite(bytes.data(), 1, bytes.size(), pipe);
    // pclose comes first so that it runs even after a short write; it waits for the command and
    // returns its status.
    return ::pclose(pipe) == 0 && written == bytes.size();
  }
  std::ofstream out(d, std::ios::binary | std::ios::app);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // Flushing here makes a late write error show in the stream state returned below.
  out.flush();
  return static_cast<bool>(out);
}

std::string PrinterPagePath() {
  const std::string d = PrinterDestination();
  if (IsCommand(d) || d.rfind("/dev/", 0) == 0) return "PRINTER.png";
  // "out/JOB.PRN" gives "out/JOB.png"; a name without an extension gains one.
  return std::filesystem::path(d).replace_extension(".png").string();
}

}  // namespace nv::plat
