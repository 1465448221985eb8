// The whole program run: the command line, the front end, start-up and the main loop.
#pragma once

#include <string>
#include <vector>

namespace nv::shell {

// Runs nuvestra with its command-line arguments (without the program name); the exit code.
int RunNuvestra(std::vector<std::string> args);

}  // namespace nv::shell
