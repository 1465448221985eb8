// Finding and opening a loadable module of the program: first in the program's own directory,
// then in the module directory of the build or installation, last wherever the dynamic loader
// looks. A module stays loaded until the program ends.
#pragma once

#include <string>

namespace nv::plat {

// The address of `symbol` in the first candidate of module `fileName` that has it; null with
// the loader's reasons in `failure` when none does.
void* OpenModuleSymbol(const std::string& fileName, const char* symbol, std::string& failure);

}  // namespace nv::plat
