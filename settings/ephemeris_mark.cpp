// The marks of the ephemeris source.
#include "settings/ephemeris_mark.h"

#include "platform/files/cp866.h"

using nv::engine::EphemerisSource, nv::engine::SourceInUse;

namespace nv {

// Finds which source computes under the settings and words it for display; both texts leave early
// for Theory, because only the precise branch reads the name through PreciseModule, which must not
// be null there.
EphemerisSource SourceInUse(const Settings& s) { return SourceInUse(ChartOptionsOf(s)); }

std::string PreciseSourceMark(const Settings& s) {
  if (SourceInUse(s) == EphemerisSource::Theory) return {};
  return std::string(std::string_view("Эфемериды: "_cp)) + s.PreciseModule->name;
}

std::string EphemerisMarkText(const Settings& s) {
  if (SourceInUse(s) == EphemerisSource::Theory) return "theory";
  return std::string("precise (") + s.PreciseModule->name + ")";
}

}  // namespace nv
