// CreateWindowBackend: loads the window module, first from the program's own directory, then
// from the module directory of the build or installation, then wherever the dynamic loader
// looks; it stays loaded until the program ends. A build without SDL2 has no window.
#include "platform/window_module.h"

#ifdef NV_HAVE_SDL
#include <dlfcn.h>
#include <unistd.h>

#include <vector>
#endif

namespace nv::plat {

#ifdef NV_HAVE_SDL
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
std::vector<std::string> ModuleCandidates() {
  std::vector<std::string> where;
  std::string exeDir = ExecutableDirectory();
  if (!exeDir.empty()) where.push_back(exeDir + "/" + kWindowModuleName);
  std::string moduleDir = NV_MODULE_DIR;
  if (moduleDir != exeDir) where.push_back(moduleDir + "/" + kWindowModuleName);
  where.push_back(kWindowModuleName);
  return where;
}

// The factory of the window module, loaded once; null with the reasons in error if none loads.
WindowFactory LoadWindowFactory(std::string& error) {
  static WindowFactory factory = nullptr;
  static std::string failure;
  static bool tried = false;
  if (!tried) {
    tried = true;
    for (const std::string& file : ModuleCandidates()) {
      void* module = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
      if (!module) {
        failure += (failure.empty() ? "" : "; ") + std::string(dlerror());
        continue;
      }
      factory = reinterpret_cast<WindowFactory>(dlsym(module, kWindowFactoryName));
      if (factory) break;
      failure += (failure.empty() ? "" : "; ") + file + ": " + dlerror();
      dlclose(module);
    }
  }
  if (!factory) error = "cannot load the window front end (" + failure + ")";
  return factory;
}

}  // namespace

std::unique_ptr<Backend> CreateWindowBackend(const FrontEndOptions& options, std::string& error) {
  WindowFactory factory = LoadWindowFactory(error);
  if (!factory) return nullptr;
  return std::unique_ptr<Backend>(factory(&options, &error));
}
#else
std::unique_ptr<Backend> CreateWindowBackend(const FrontEndOptions&, std::string& error) {
  error = "built without SDL2: the window front end is not available (use --backend tty)";
  return nullptr;
}
#endif

}  // namespace nv::plat
