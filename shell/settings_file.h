// Nuvestra.ini: the settings Nuvestra.cfg has no room for, as text lines "name = value" beside
// it (Nuvestra.cfg keeps its 227 bytes). Read at start-up before the command line, which
// overrides it; written by F8 together with Nuvestra.cfg. Today it holds one setting:
//   ephemeris-source = theory | precise
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "settings/settings.h"

namespace nv::plat {
struct FileStamp;
}

namespace nv::shell {

struct ConfigState;

inline constexpr const char* kSettingsFileName = "Nuvestra.ini";

// The file's text for these settings.
std::string SettingsFileText(const Settings& s);
// Applies a file's text to the settings. Blank lines and lines from "#" or ";" are comments; a
// line the program cannot take keeps its setting and is described in the returned lines (CP866).
std::vector<std::string> ApplySettingsFileText(std::string_view text, Settings& s);

// The file of the current directory (its name matched without regard to case).
std::filesystem::path SettingsFilePath();
// Reads the file at `path` into the settings when it exists, and its stamp into `stamp` unless
// that is null (F8 asks before it writes over a later version); what it could not take
// (CP866), for ReportSettingsFileProblems once the screen is up.
std::vector<std::string> LoadSettingsFile(Settings& s, const std::filesystem::path& path, plat::FileStamp* stamp);
// The same for the file of the current directory, its stamp into `files`.
std::vector<std::string> LoadSettingsFile(Settings& s, ConfigState& files);
void ReportSettingsFileProblems(const std::vector<std::string>& problems);
// F8: writes the file through the save helper; a failure is reported with a message.
bool SaveSettingsFile(const Settings& s);

}  // namespace nv::shell
