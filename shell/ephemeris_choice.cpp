// The ephemeris source of the settings and its module.
#include "shell/ephemeris_choice.h"

#include "platform/files/cp866.h"
#include "precise/precise_module.h"

using nv::engine::EphemerisSource;

namespace nv::shell {

// Turns the words for an ephemeris source into its value and back, and fills in the settings'
// module pointer to match the chosen source.
std::optional<EphemerisSource> EphemerisSourceNamed(std::string_view word) {
  if (word == "theory") return EphemerisSource::Theory;
  if (word == "precise") return EphemerisSource::Precise;
  return std::nullopt;
}

std::string_view EphemerisSourceName(EphemerisSource source) {
  return source == EphemerisSource::Precise ? "precise" : "theory";
}

std::optional<std::string> ResolveEphemerisSource(Settings& s) {
  // Cleared first, so that no pointer from an earlier call stays when the theory is chosen. If the
  // load fails, the pointer is null while s.Ephemeris still says Precise.
  s.PreciseModule = nullptr;
  if (s.Ephemeris != EphemerisSource::Precise) return std::nullopt;
  const plat::PreciseModuleLoad& load = plat::PreciseEphemerisOnce();
  s.PreciseModule = load.ephemeris;
  if (load.ephemeris) return std::nullopt;
  return load.error;
}

std::string PreciseMissingText() {
  return std::string("Точные эфемериды недоступны (нет модуля или файлов)."_cp) + "\r\n" +
         std::string("Положения вычисляю по своей теории."_cp);
}

}  // namespace nv::shell
