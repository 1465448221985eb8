// Loading the precise ephemeris module (nv_precise.so) when the precise source is chosen. The
// programs do not link the Swiss Ephemeris library: only the module does.
#pragma once

#include <string>

#include "engine/ephemeris_source.h"

namespace nv::plat {

inline constexpr const char* kPreciseModuleName = "nv_precise.so";
// The module's entry point: opens the ephemeris files of a directory (empty: the library's
// own), null with the reason in error when they are missing.
inline constexpr const char* kPreciseFactoryName = "NvOpenPreciseEphemeris";
using PreciseFactory = const engine::PreciseEphemeris* (*)(const char* directory, char* error, int errorSize);

struct PreciseModuleLoad {
  const engine::PreciseEphemeris* ephemeris = nullptr;  // null: not available, for the reason in error
  std::string error;
};

// Loads the module and opens the files of `directory` (empty: the library's own).
PreciseModuleLoad OpenPreciseEphemeris(const std::string& directory);
// The same for the library's own files, done once for the whole run.
const PreciseModuleLoad& PreciseEphemerisOnce();

}  // namespace nv::plat
