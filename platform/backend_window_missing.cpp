// The window front end of a build without SDL2.
#ifndef NV_HAVE_SDL
#include "platform/backend.h"

namespace nv::plat {

std::unique_ptr<Backend> CreateWindowBackend(const FrontEndOptions&, std::string& error) {
  error = "built without SDL2: the window front end is not available (use --backend tty)";
  return nullptr;
}

}  // namespace nv::plat
#endif
