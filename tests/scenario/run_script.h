// Scenario helper: runs a program of the build (nuvestra or orbedit) in the headless front end
// with a key script, in a fresh temporary directory, and reads back the screens it dumped.
//
//   test::ScriptRun run = test::RunScript(NV_NUVESTRA_EXE, "Enter\ndump main\nAlt-X\n");
//   EXPECT_EQ(run.exitCode, 0);
//   EXPECT_EQ(run.Text("main", 1, 2, 12), "F2-Включение");   // row, column, count (from 1)
//   EXPECT_EQ(run.Attr("main", 1, 2), 0x74);
//
// Files can be put into the directory before the run (RunOptions::files, also into the
// RunOptions::directories, which are made first) and read after it (ScriptRun::ReadFile);
// RunOptions::env sets environment variables of the run. The directory is removed when the
// ScriptRun goes, unless the environment variable NV_KEEP_SCENARIO is set (then its path is
// printed).
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/files/cp866.h"

namespace nv::test {

struct RunOptions {
  std::string clock = "2026-03-01 12:00:00";  // empty: no --clock
  std::string tz = "Europe/Moscow";            // the system zone whose civil time --clock is
  std::vector<std::string> args;               // after the front-end options
  std::map<std::string, std::string> files;    // name → bytes, written before the run
  std::vector<std::string> directories;        // made before the run
  std::map<std::string, std::string> env;      // environment variables of the run
  // Called with the directory after the files are written (links, pipes, devices).
  std::function<void(const std::filesystem::path&)> prepare;
  int timeoutSeconds = 0;  // > 0: the run is killed after so long (a program that hangs)
  // Bytes (a multiple of 512): longer files fail to grow, as on a full disk (SIGXFSZ at its
  // default disposition).
  std::optional<long> fileSizeLimit;
};

class ScriptRun {
 public:
  int exitCode = -1;
  std::filesystem::path dir;
  std::string errors;  // what the program wrote to standard error
  std::string output;  // ... and to standard output

  ScriptRun() = default;
  ScriptRun(const ScriptRun&) = delete;
  ScriptRun& operator=(const ScriptRun&) = delete;
  ScriptRun(ScriptRun&& o) noexcept { *this = std::move(o); }
  ScriptRun& operator=(ScriptRun&& o) noexcept {
    exitCode = o.exitCode;
    dir = std::move(o.dir);
    errors = std::move(o.errors);
    output = std::move(o.output);
    o.dir.clear();
    return *this;
  }
  ~ScriptRun() {
    if (dir.empty()) return;
    if (std::getenv("NV_KEEP_SCENARIO")) {
      std::fprintf(stderr, "scenario directory kept: %s\n", dir.c_str());
      return;
    }
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }

  bool HasDump(const std::string& name) const { return std::filesystem::exists(dir / (name + ".txt")); }

  std::string ReadFile(const std::string& name) const {
    std::ifstream in(dir / name, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }

  // The 25 rows of a text dump as CP866 bytes (one byte a cell).
  std::vector<std::string> Rows(const std::string& name) const {
    std::vector<std::string> rows;
    std::istringstream in(ReadFile(name + ".txt"));
    for (std::string line; std::getline(in, line);) rows.push_back(cp866::FromUtf8(line));
    return rows;
  }
  // count cells of a row from a column, as UTF-8 ("" when the dump is missing).
  std::string Text(const std::string& name, int row, int col = 1, int count = 80) const {
    auto rows = Rows(name);
    if (row < 1 || row > static_cast<int>(rows.size())) return "";
    const std::string& r = rows[static_cast<std::size_t>(row - 1)];
    if (col - 1 >= static_cast<int>(r.size())) return "";
    return cp866::ToUtf8(r.substr(static_cast<std::size_t>(col - 1), static_cast<std::size_t>(count)));
  }
  // The attribute of a cell (-1 when the dump is missing).
  int Attr(const std::string& name, int row, int col) const {
    std::istringstream in(ReadFile(name + ".attr"));
    std::string line;
    for (int r = 1; r <= row; ++r)
      if (!std::getline(in, line)) return -1;
    if (line.size() < static_cast<std::size_t>(2 * col)) return -1;
    return std::stoi(line.substr(static_cast<std::size_t>(2 * (col - 1)), 2), nullptr, 16);
  }
  // Whether count cells from (row, col) all have the attribute.
  bool AttrRun(const std::string& name, int row, int col, int count, int attr) const {
    for (int c = col; c < col + count; ++c)
      if (Attr(name, row, c) != attr) return false;
    return true;
  }
};

inline std::string ShellQuote(const std::string& s) {
  std::string out = "'";
  for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

// Runs exe in a new temporary directory with the script (the lines of a key script).
inline ScriptRun RunScript(const std::string& exe, const std::string& script, const RunOptions& options = {}) {
  ScriptRun run;
  std::string pattern = (std::filesystem::temp_directory_path() / "nv_scenario_XXXXXX").string();
  if (!mkdtemp(pattern.data())) return run;
  run.dir = pattern;
  for (const auto& name : options.directories) std::filesystem::create_directories(run.dir / name);
  for (const auto& [name, bytes] : options.files) std::ofstream(run.dir / name, std::ios::binary) << bytes;
  std::ofstream(run.dir / "script.keys", std::ios::binary) << script;
  if (options.prepare) options.prepare(run.dir);
  std::string cmd = "cd " + ShellQuote(run.dir.string()) + " && ";
  // The program itself must turn a write past the limit into an error: SIGXFSZ is left at its
  // default, which ends a program that does not.
  if (options.fileSizeLimit) cmd += "ulimit -f " + std::to_string(*options.fileSizeLimit / 512) + " && ";
  cmd += "TZ=" + ShellQuote(options.tz) + " ";
  for (const auto& [name, value] : options.env) cmd += name + "=" + ShellQuote(value) + " ";
  if (options.timeoutSeconds > 0) cmd += "timeout -s KILL " + std::to_string(options.timeoutSeconds) + " ";
  cmd += ShellQuote(exe) + " --backend headless --script script.keys --out .";
  if (!options.clock.empty()) cmd += " --clock " + ShellQuote(options.clock);
  for (const auto& a : options.args) cmd += " " + ShellQuote(a);
  cmd += " >stdout.txt 2>stderr.txt";
  const auto fileSizeSignal = std::signal(SIGXFSZ, SIG_DFL);
  int status = std::system(cmd.c_str());
  std::signal(SIGXFSZ, fileSizeSignal);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.errors = run.ReadFile("stderr.txt");
  run.output = run.ReadFile("stdout.txt");
  return run;
}

// Runs exe with plain arguments (no front end options) and collects its output.
inline ScriptRun RunPlain(const std::string& exe, const std::vector<std::string>& args) {
  ScriptRun run;
  std::string pattern = (std::filesystem::temp_directory_path() / "nv_scenario_XXXXXX").string();
  if (!mkdtemp(pattern.data())) return run;
  run.dir = pattern;
  std::string cmd = "cd " + ShellQuote(run.dir.string()) + " && " + ShellQuote(exe);
  for (const auto& a : args) cmd += " " + ShellQuote(a);
  cmd += " >stdout.txt 2>stderr.txt </dev/null";
  int status = std::system(cmd.c_str());
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.errors = run.ReadFile("stderr.txt");
  run.output = run.ReadFile("stdout.txt");
  return run;
}

}  // namespace nv::test
