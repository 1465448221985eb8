// The notice shown once at start-up until a key is pressed.
#pragma once

#include <string>

namespace nv::shell {

// Four lines joined by CR LF (CP866).
std::string StartupNoticeText();
// The notice in its box at (25, 8), white on blue, titled with the version.
void ShowStartupNotice();

}  // namespace nv::shell
