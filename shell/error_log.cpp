// LogError: append to the existing log file and sound the alarm.
#include "shell/error_log.h"

#include <cstdio>
#include <filesystem>

#include "platform/console.h"

namespace nv::shell {

namespace {
constexpr int kAlarmTones[] = {300, 450, 600};  // Hz, rising
constexpr int kAlarmToneMs = 150;
}  // namespace

void LogError(std::string_view text) {
  std::error_code ec;
  if (std::filesystem::is_regular_file(kErrorLogFile, ec)) {
    if (std::FILE* f = std::fopen(kErrorLogFile, "ab")) {
      std::fwrite(text.data(), 1, text.size(), f);
      std::fwrite("\r\n", 1, 2, f);
      std::fclose(f);
    }
  }
  for (int hz : kAlarmTones) plat::Tone(hz, kAlarmToneMs);
}

}  // namespace nv::shell
