// The ephemeris source of the settings, its module and its marks.
#include "shell/ephemeris_choice.h"

#include "platform/cp866.h"
#include "platform/precise_module.h"

namespace nv::shell {

std::optional<EphemerisSource> EphemerisSourceNamed(std::string_view word) {
  if (word == "theory") return EphemerisSource::Theory;
  if (word == "precise") return EphemerisSource::Precise;
  return std::nullopt;
}

std::string_view EphemerisSourceName(EphemerisSource source) {
  return source == EphemerisSource::Precise ? "precise" : "theory";
}

std::optional<std::string> ResolveEphemerisSource(Settings& s) {
  s.PreciseModule = nullptr;
  if (s.Ephemeris != EphemerisSource::Precise) return std::nullopt;
  const plat::PreciseModuleLoad& load = plat::PreciseEphemerisOnce();
  s.PreciseModule = load.ephemeris;
  if (load.ephemeris) return std::nullopt;
  return load.error;
}

EphemerisSource SourceInUse(const Settings& s) { return SourceInUse(ChartOptionsOf(s)); }

std::string EphemerisMark(const Settings& s) {
  const std::string head(std::string_view("Эфемериды: "_cp));
  if (SourceInUse(s) == EphemerisSource::Theory) return head + std::string(std::string_view("теория"_cp));
  return head + s.PreciseModule->name;
}

std::string EphemerisMarkText(const Settings& s) {
  if (SourceInUse(s) == EphemerisSource::Theory) return "theory";
  return std::string("precise (") + s.PreciseModule->name + ")";
}

std::string PreciseMissingText() {
  return std::string("Точные эфемериды недоступны (нет модуля или файлов)."_cp) + "\r\n" +
         std::string("Положения вычисляю по своей теории."_cp);
}

}  // namespace nv::shell
