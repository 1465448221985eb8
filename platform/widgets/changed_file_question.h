// The question before a save over a file that another program changed since it was read:
// overwrite the other's version with this one, or keep the other's.
#pragma once

#include <string_view>

namespace nv::plat {

enum class ChangedFileChoice { Overwrite, KeepOther };

// Says that the file (its name as the user knows it, CP866) changed since it was read and asks;
// the bar starts on keeping the other's version, and Esc keeps it too.
ChangedFileChoice AskAboutChangedFile(std::string_view fileName);

}  // namespace nv::plat
