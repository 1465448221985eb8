// CreateWindowBackend: loads the window module, first from the program's own directory, then
// from the module directory of the build or installation, then wherever the dynamic loader
// looks; it stays loaded until the program ends. A build without SDL2 has no window.
#include "platform/window/window_module.h"

#ifdef NV_HAVE_SDL
#include "platform/module_file.h"
#endif

namespace nv::plat {

#ifdef NV_HAVE_SDL
namespace {

// The factory of the window module, loaded once; null with the reasons in error if none loads.
WindowFactory LoadWindowFactory(std::string& error) {
  static std::string failure;
  static const WindowFactory factory =
      reinterpret_cast<WindowFactory>(OpenModuleSymbol(kWindowModuleName, kWindowFactoryName, failure));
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
