// The printer destination: which file, device or command gets the printer's bytes, whether it
// can be written, and the sending with the pauses the printer is given.
#include "platform/printer/printer.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <sstream>

#include "platform/console.h"
#include "platform/files/file_save.h"
#include "state/program_reset.h"

namespace nv::plat {

namespace fs = std::filesystem;

namespace {

constexpr char kCommandMark = '|';  // "|CMD": the bytes go to the input of CMD
constexpr const char* kDeviceDirectory = "/dev/";  // a printer that is not plugged in is still a device

std::optional<std::string>& CommandLineChoice() {
  static std::optional<std::string> choice;
  return choice;
}

bool IsCharacterDevice(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISCHR(st.st_mode);
}

bool Writable(const fs::path& p) { return ::access(p.c_str(), W_OK) == 0; }

// The program a command line starts: its first word.
std::string FirstWord(const std::string& command) {
  std::istringstream in(command);
  std::string word;
  in >> word;
  return word;
}

bool ProgramFound(const std::string& program) {
  if (program.empty()) return false;
  if (program.find('/') != std::string::npos) return ::access(program.c_str(), X_OK) == 0;
  const char* path = std::getenv("PATH");
  std::istringstream dirs(path ? path : "/usr/bin:/bin");
  for (std::string dir; std::getline(dirs, dir, ':');) {
    const fs::path candidate = fs::path(dir.empty() ? "." : dir) / program;
    if (::access(candidate.c_str(), X_OK) == 0 && !fs::is_directory(candidate)) return true;
  }
  return false;
}

std::string ErrnoText(const std::string& what) { return what + ": " + std::strerror(errno); }

// The open stream of one print: a file (appended to all or nothing), a device, or the pipe to a
// command whose own output (it must not scribble over the screen) is kept in a temporary file
// for the message.
struct PrinterStream {
  FileAppend file;
  std::FILE* f = nullptr;
  pid_t command = -1;
  std::FILE* commandOutput = nullptr;
};

// A device is opened as it is, never created.
std::FILE* OpenDevice(const std::string& path) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_NOCTTY);
  if (fd < 0) return nullptr;
  std::FILE* f = ::fdopen(fd, "wb");
  if (!f) ::close(fd);
  return f;
}

// The user's command line run by /bin/sh with the stream on its input.
bool StartCommand(const std::string& command, PrinterStream& s) {
  int in[2];
  if (::pipe2(in, O_CLOEXEC) != 0) return false;
  s.commandOutput = std::tmpfile();
  if (s.commandOutput) ::fcntl(::fileno(s.commandOutput), F_SETFD, FD_CLOEXEC);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
  if (s.commandOutput) {
    posix_spawn_file_actions_adddup2(&actions, ::fileno(s.commandOutput), STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, ::fileno(s.commandOutput), STDERR_FILENO);
  }
  std::string sh = "sh", dashC = "-c", line = command;
  char* argv[] = {sh.data(), dashC.data(), line.data(), nullptr};
  const int spawned = ::posix_spawn(&s.command, "/bin/sh", &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(in[0]);
  if (spawned != 0) {
    ::close(in[1]);
    errno = spawned;
    return false;
  }
  s.f = ::fdopen(in[1], "wb");
  if (!s.f) ::close(in[1]);
  return s.f != nullptr;
}

// The first line the command wrote, for the message.
std::string FirstLineOf(std::FILE* f) {
  if (!f) return "";
  std::rewind(f);
  char line[200] = "";
  if (!std::fgets(line, sizeof line, f)) return "";
  std::string text(line);
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  return text;
}

bool Open(const PrinterDestination& d, PrinterStream& s, std::string& error) {
  switch (d.kind) {
    case PrinterKind::Command: StartCommand(d.target, s); break;
    case PrinterKind::Device: s.f = OpenDevice(d.target); break;
    case PrinterKind::File: {  // prints pile up like paper
      const FileWriteResult opened =
          s.file.Open(d.target, d.defaultFile ? FileAppend::Links::NotFollowed : FileAppend::Links::Followed);
      if (!opened.ok) error = d.target + ": " + opened.reason;
      return opened.ok;
    }
  }
  if (!s.f) error = ErrnoText(d.target);
  return s.f != nullptr;
}

// Writes a piece of the job; the reason of a failure in error. A file that fails is cut back
// to what it held before the job.
bool WritePiece(const PrinterDestination& d, PrinterStream& s, std::span<const std::uint8_t> piece, std::string& error) {
  if (d.kind == PrinterKind::File) {
    const FileWriteResult wrote = s.file.Write(piece);
    if (!wrote.ok) error = d.target + ": " + wrote.reason;
    return wrote.ok;
  }
  if (std::fwrite(piece.data(), 1, piece.size(), s.f) == piece.size()) return true;
  error = ErrnoText(d.target);
  return false;
}

// The bytes so far go out to the printer before the pause.
bool FlushPieces(const PrinterDestination& d, PrinterStream& s, std::string& error) {
  if (d.kind == PrinterKind::File || std::fflush(s.f) == 0) return true;  // a file is written unbuffered
  error = ErrnoText(d.target);
  return false;
}

bool Close(const PrinterDestination& d, PrinterStream& s, std::string& error) {
  bool ok = true;
  if (d.kind == PrinterKind::File) {
    const FileWriteResult finished = s.file.Finish();
    if (!finished.ok) error = d.target + ": " + finished.reason;
    return finished.ok;
  }
  if (s.f && std::fclose(s.f) != 0) {
    error = ErrnoText(d.target);
    ok = false;
  }
  if (s.command > 0) {
    int status = 0;
    while (::waitpid(s.command, &status, 0) < 0 && errno == EINTR) {
    }
    if (ok && (!WIFEXITED(status) || WEXITSTATUS(status) != 0)) {
      error = d.target + ": the command ended with status " +
              std::to_string(WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
      const std::string said = FirstLineOf(s.commandOutput);
      if (!said.empty()) error += ": " + said;
      ok = false;
    }
  }
  if (s.commandOutput) std::fclose(s.commandOutput);
  return ok;
}

// A command that stops reading would otherwise end the whole program with SIGPIPE.
class IgnoreBrokenPipe {
 public:
  IgnoreBrokenPipe() { previous_ = std::signal(SIGPIPE, SIG_IGN); }
  ~IgnoreBrokenPipe() { std::signal(SIGPIPE, previous_); }
  IgnoreBrokenPipe(const IgnoreBrokenPipe&) = delete;
  IgnoreBrokenPipe& operator=(const IgnoreBrokenPipe&) = delete;

 private:
  void (*previous_)(int);
};

}  // namespace

void SetPrinterDestination(std::string destination) { CommandLineChoice() = std::move(destination); }

void ResetPrinterDestination() { CommandLineChoice().reset(); }

std::string ChosenPrinterDestination() {
  if (CommandLineChoice()) return *CommandLineChoice();
  const char* env = std::getenv(kPrinterEnvironment);
  return env ? env : "";
}

PrinterDestination ResolvePrinterDestination(const std::string& chosen, const fs::path& reportDir) {
  if (chosen.empty()) return {PrinterKind::File, (reportDir / kDefaultPrintFile).string(), true};
  if (chosen.front() == kCommandMark) return {PrinterKind::Command, chosen.substr(1)};
  if (IsCharacterDevice(chosen) || chosen.rfind(kDeviceDirectory, 0) == 0) return {PrinterKind::Device, chosen};
  return {PrinterKind::File, chosen};
}

fs::path PrinterPagePath(const PrinterDestination& destination, const fs::path& reportDir) {
  if (destination.kind != PrinterKind::File) return reportDir / kDefaultPageFile;
  return fs::path(destination.target).replace_extension(".png");
}

bool PrinterReady(const PrinterDestination& d) {
  switch (d.kind) {
    case PrinterKind::Command:
      return ProgramFound(FirstWord(d.target));
    case PrinterKind::Device:
      return Writable(d.target);
    case PrinterKind::File: {
      const fs::path file(d.target);
      std::error_code ec;
      if (fs::exists(file, ec)) return !fs::is_directory(file, ec) && Writable(file);
      const fs::path dir = file.parent_path().empty() ? fs::path(".") : file.parent_path();
      return fs::is_directory(dir, ec) && Writable(dir);
    }
  }
  return false;
}

bool SendToPrinter(const PrinterDestination& destination, std::span<const std::uint8_t> bytes,
                   std::span<const std::size_t> pauses, int pauseMs, std::string& error) {
  IgnoreBrokenPipe guard;
  PrinterStream s;
  if (!Open(destination, s, error)) {
    std::string ignored;
    Close(destination, s, ignored);  // a command that started: wait for it
    return false;
  }
  bool ok = true;
  std::size_t done = 0;
  auto writeUpTo = [&](std::size_t end) {
    if (ok && end > done) ok = WritePiece(destination, s, bytes.subspan(done, end - done), error);
    done = end;
  };
  // A file gets the whole job in one write after the pauses; a printer each piece before its pause.
  const bool inOneWrite = destination.kind == PrinterKind::File;
  for (std::size_t at : pauses) {
    if (!inOneWrite) writeUpTo(std::min(at, bytes.size()));
    ok = ok && FlushPieces(destination, s, error);
    if (ok) Delay(pauseMs);
  }
  writeUpTo(bytes.size());
  std::string closeError;
  const bool closed = Close(destination, s, closeError);
  if (ok && !closed) {
    error = closeError;
    ok = false;
  }
  return ok;
}

namespace {
const state::ResetRegistration kStateReset{"printer destination", ResetPrinterDestination};
}  // namespace

}  // namespace nv::plat
