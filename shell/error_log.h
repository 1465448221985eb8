// The error log: a message that cannot be shown goes to "Mult.err" with an alarm.
#pragma once

#include <string_view>

namespace nv::shell {

inline constexpr const char* kErrorLogFile = "Mult.err";

// Appends text as one line (CR LF) to Mult.err in the current directory when that file exists
// (otherwise the line is lost), and sounds three tones of 150 ms at 300, 450 and 600 Hz.
void LogError(std::string_view text);

}  // namespace nv::shell
