// Front ends that are not part of this build yet.
#include "platform/backend.h"

namespace nv::plat {

std::unique_ptr<Backend> CreateTerminalBackend(const FrontEndOptions&, std::string& error) {
  error = "the terminal front end is not built yet";
  return nullptr;
}

std::unique_ptr<Backend> CreateWindowBackend(const FrontEndOptions&, std::string& error) {
  error = "the window front end is not built yet";
  return nullptr;
}

}  // namespace nv::plat
