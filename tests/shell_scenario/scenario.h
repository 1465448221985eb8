// Runs the real nuvestra in the headless front end with a key script, in a directory of its
// own, and reads back the screens it dumped and the files it wrote.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace nv::scenario {

namespace fs = std::filesystem;

class Scenario {
 public:
  explicit Scenario(const std::string& name)
      : dir_(fs::temp_directory_path() / ("nv_scenario_" + std::to_string(::getpid()) + "_" + name)) {
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  ~Scenario() { fs::remove_all(dir_); }

  // Runs nuvestra in the scenario's directory with the script; its exit code. The clock is the
  // civil time of Moscow, the system zone of the run.
  int Run(const std::string& script, const std::string& options = "",
          const std::string& clock = "2026-12-22 12:00:00") {
    std::ofstream(dir_ / "keys.txt") << script;
    std::string command = "cd '" + dir_.string() + "' && TZ=Europe/Moscow '" NV_NUVESTRA_EXE "' --backend headless --script keys.txt --out . --clock '" +
                          clock + "' " + options + " >run.out 2>&1";
    int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  // The text of a dumped screen (UTF-8, one line per row).
  std::string Screen(const std::string& name) const { return Read(name + ".txt"); }
  std::string Read(const std::string& file) const {
    std::ifstream in(dir_ / file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  const fs::path& dir() const { return dir_; }

 private:
  fs::path dir_;
};

}  // namespace nv::scenario
