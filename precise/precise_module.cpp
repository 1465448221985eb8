// OpenPreciseEphemeris: the module is found like the window module and asked to open the files.
#include "precise/precise_module.h"

#include <array>

#include "platform/module_file.h"

using nv::engine::kPreciseVersion;

namespace nv::plat {

// Resolves the module's factory symbol, lets it open the directory and accepts the result only
// when its version matches; each failing step leaves the ephemeris null and words the reason.
// PreciseEphemerisOnce keeps one such outcome for its callers.
PreciseModuleLoad OpenPreciseEphemeris(const std::string& directory) {
  PreciseModuleLoad load;
#ifdef NV_HAVE_PRECISE
  std::string failure;
  auto factory = reinterpret_cast<PreciseFactory>(OpenModuleSymbol(kPreciseModuleName, kPreciseFactoryName, failure));
  if (!factory) {
    load.error = "cannot load the precise ephemeris module (" + failure + ")";
    return load;
  }
  std::array<char, 512> error{};
  load.ephemeris = factory(directory.c_str(), error.data(), static_cast<int>(error.size()));
  if (load.ephemeris && load.ephemeris->version != kPreciseVersion) {
    load.ephemeris = nullptr;
    load.error = "the precise ephemeris module is of another version of the program";
  } else if (!load.ephemeris) {
    load.error = error.data();
  }
#else
  (void)directory;
  load.error = "built without the Swiss Ephemeris library, libswe-dev";
#endif
  return load;
}

const PreciseModuleLoad& PreciseEphemerisOnce() {
  // Initialised on the first call and kept, a failure included, so a module that appears later is
  // not tried through this function.
  static const PreciseModuleLoad load = OpenPreciseEphemeris({});
  return load;
}

}  // namespace nv::plat
