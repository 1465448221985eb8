// Nuvestra.cfg: one binary record of 227 bytes with the settings and the radix's place and
// object set, read at start-up and written by F8 (through a temporary file and a rename).
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/file_stamp.h"

namespace nv::shell {

inline constexpr std::size_t kConfigSize = 227;
using ConfigRecord = std::array<std::uint8_t, kConfigSize>;

// The configuration's one global of its own: the last byte of the record, which nothing uses.
struct ConfigState {
  std::uint8_t ReservedByte = 0;
  // Nuvestra.cfg and Nuvestra.ini as this program read or last wrote them: F8 asks before it
  // writes over a version another program saved since.
  plat::FileStamp ConfigStamp, SettingsStamp;
};

struct Program;

// The record of the program's slot 1 and settings; false when a real cannot be held in 6 bytes.
bool EncodeConfiguration(const Program& program, ConfigRecord& record);
// Applies a record to the program's slots 1 and 2 and settings. A field whose value the program cannot
// take keeps its value; each such field is described in the returned lines (CP866).
std::vector<std::string> ApplyConfiguration(Program& program, const ConfigRecord& record);

// The configuration file of the current directory (its name matched without regard to case).
std::filesystem::path ConfigurationPath();

// Both settings files of the current directory (Nuvestra.ini and Nuvestra.cfg), their names
// matched without regard to case, found with one look at the directory; a file not there is
// given by its name, where F8 would write it.
struct SettingsFilePaths {
  std::filesystem::path settings, configuration;
};
SettingsFilePaths FindSettingsFiles();

// What reading Nuvestra.cfg gave: a damaged file changes nothing; the values of a sound file
// that the program could not take are described (CP866).
struct ConfigurationRead {
  bool applied = false;  // a record was read and applied
  bool damaged = false;
  std::vector<std::string> problems;
};
// Reads Nuvestra.cfg into the program's slots 1 and 2 and settings when it exists (a missing
// file is no error), its stamp into the program's ConfigState; tells nobody.
ConfigurationRead ReadConfigurationFile(Program& program);
// The same for the file at `path`, its stamp into `stamp` unless that is null.
ConfigurationRead ReadConfigurationFile(Program& program, const std::filesystem::path& path, plat::FileStamp* stamp);
// The messages of a ConfigurationRead, on the screen.
void ReportConfigurationProblems(const ConfigurationRead& read);
// Both: the file read and what went wrong shown. True when a record was read and applied.
bool LoadConfiguration(Program& program);
// F8: writes Nuvestra.cfg and Nuvestra.ini; a failure is reported with a message. When another
// program changed either since this one read it, the user is asked first whether to write over
// it or keep the other's version (then nothing is written).
void SaveConfiguration(Program& program);

// The message of a settings file's values the program did not take: `head`, then the first
// problems (CP866); nothing when there are none.
void ShowFileProblems(std::string_view head, const std::vector<std::string>& problems);

}  // namespace nv::shell
