// The marks that tell the user which source computed the positions shown. The theory's
// screens stay as they always were; the precise source puts its mark on them.
#pragma once

#include <string>
#include <string_view>

#include "settings/settings.h"

namespace nv {

// The source that computes under these settings (the theory while the module is not loaded).
engine::EphemerisSource SourceInUse(const Settings& s);
// "Эфемериды: Swiss Ephemeris 2.10.03" with the precise source in use, empty with the theory
// (CP866): the report's line.
std::string PreciseSourceMark(const Settings& s);
// The chart screen's header and the object window (F1) under the precise source.
inline constexpr std::string_view kPreciseShortMark = "SwissEph";
// "theory" or "precise (Swiss Ephemeris 2.10.03)": the batch output's mark.
std::string EphemerisMarkText(const Settings& s);

}  // namespace nv
