// orbedit's command line; the editor itself comes next.
#include "orbedit/orbedit_program.h"

#include <cstdio>

namespace nv::orbedit {

int RunOrbedit(std::vector<std::string> args) {
  for (const auto& a : args)
    if (a == "--help") std::printf("usage: orbedit\n");
  return 0;
}

}  // namespace nv::orbedit
