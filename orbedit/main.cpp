// orbedit: the editor of the aspect orb table Orb.dat.
#include <string>
#include <vector>

#include "orbedit/orbedit_program.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  return nv::orbedit::RunOrbedit(args);
}
