// The one function the window module (nv_window.so) exports, and where the program looks for
// the module. The module is loaded only when the window front end is chosen.
#pragma once

#include <string>

#include "platform/backend.h"

namespace nv::plat {

// The file name of the window module.
inline constexpr const char* kWindowModuleName = "nv_window.so";
// The name of its factory: opens a window, or returns null with the reason in *error.
inline constexpr const char* kWindowFactoryName = "NvCreateWindowBackend";
using WindowFactory = Backend* (*)(const FrontEndOptions* options, std::string* error);

}  // namespace nv::plat
