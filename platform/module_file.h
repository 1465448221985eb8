// Finding and opening a loadable module of the program: first in the program's own directory,
// then in the module directory of the build or installation, last wherever the dynamic loader
// looks. A module stays loaded until the program ends.
#pragma once

#include <string>

namespace nv::plat {

// The address of `symbol` in the first candidate of module `fileName` that has it; null with
// the loader's reasons in `failure` when none does.
void* OpenModuleSymbol(const std::string& fileName, const char* symbol, std::string& failure);

// A module whose entry point returns its table of operations: opened once for the whole run by
// whichever thread asks first; `table` is null when it is missing, for the reason in `failure`.
// One module serves each Table type.
template <class Table>
struct ModuleTable {
  const Table* table = nullptr;
  std::string failure;
};
template <class Table>
const ModuleTable<Table>& OpenModuleTable(const char* fileName, const char* entryName) {
  static const ModuleTable<Table> module = [&] {
    ModuleTable<Table> m;
    using Entry = const Table* (*)();
    if (auto entry = reinterpret_cast<Entry>(OpenModuleSymbol(fileName, entryName, m.failure))) m.table = entry();
    return m;
  }();
  return module;
}

}  // namespace nv::plat
