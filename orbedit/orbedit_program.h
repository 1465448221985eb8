// The orbedit run: command line, front end and the editor.
#pragma once

#include <string>
#include <vector>

namespace nv::orbedit {

int RunOrbedit(std::vector<std::string> args);

}  // namespace nv::orbedit
