// LogError: append to the existing log file and sound the alarm.
#include "shell/error_log.h"

#include <filesystem>
#include <string>

#include "platform/console.h"
#include "platform/files/file_save.h"

namespace nv::shell {

namespace {
constexpr int kAlarmTones[] = {300, 450, 600};  // Hz, rising
constexpr int kAlarmToneMs = 150;
}  // namespace

void LogError(std::string_view text) {
  std::error_code ec;
  if (std::filesystem::is_regular_file(kErrorLogFile, ec))
    plat::AppendToFile(kErrorLogFile, std::string(text) + "\r\n");  // a line that does not fit leaves none
  for (int hz : kAlarmTones) plat::Tone(hz, kAlarmToneMs);
}

}  // namespace nv::shell
