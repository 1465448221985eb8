// nuvestra: the astrology workstation.
#include <string>
#include <vector>

#include "nuvestra/program.h"

// Drops the program name and returns RunNuvestra's result as exit status.
int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  return nv::shell::RunNuvestra(args);
}
