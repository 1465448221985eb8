// The search of a module's file and the lookup of its entry point.
#include "platform/module_file.h"

#include <dlfcn.h>
#include <unistd.h>

#include <vector>

namespace nv::plat {

namespace {

// The directory of the running program, from /proc/self/exe; empty if it cannot be read.
std::string ExecutableDirectory() {
  std::vector<char> path(4096);
  ssize_t n = readlink("/proc/self/exe", path.data(), path.size() - 1);
  if (n <= 0) return {};
  std::string exe(path.data(), static_cast<std::size_t>(n));
  auto slash = exe.rfind('/');
  return slash == std::string::npos ? std::string{} : exe.substr(0, slash);
}

// The places to try, in order: full paths, and last the bare name for the dynamic loader.
std::vector<std::string> ModuleCandidates(const std::string& fileName) {
  std::vector<std::string> where;
  std::string exeDir = ExecutableDirectory();
  if (!exeDir.empty()) where.push_back(exeDir + "/" + fileName);
  std::string moduleDir = NV_MODULE_DIR;
  if (moduleDir != exeDir) where.push_back(moduleDir + "/" + fileName);
  where.push_back(fileName);
  return where;
}

}  // namespace

void* OpenModuleSymbol(const std::string& fileName, const char* symbol, std::string& failure) {
  for (const std::string& file : ModuleCandidates(fileName)) {
    void* module = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) {
      failure += (failure.empty() ? "" : "; ") + std::string(dlerror());
      continue;
    }
    if (void* entry = dlsym(module, symbol)) return entry;
    failure += (failure.empty() ? "" : "; ") + file + ": " + dlerror();
    dlclose(module);
  }
  return nullptr;
}

}  // namespace nv::plat
