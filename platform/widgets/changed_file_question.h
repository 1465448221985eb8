// The question before a save over a file that another program changed since it was read:
// overwrite the other's version with this one, or keep the other's.
#pragma once

#include <string>
#include <vector>

namespace nv::plat {

enum class ChangedFileChoice { Overwrite, KeepOther };

// Says that the files (their names as the user knows them, CP866) changed since they were read
// and asks; the bar starts on keeping the other's version, and Esc keeps it too.
ChangedFileChoice AskAboutChangedFiles(const std::vector<std::string>& fileNames);

}  // namespace nv::plat
