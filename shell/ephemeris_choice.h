// The choice between the theory and the precise ephemeris: the words that name a source on the
// command line and in Nuvestra.ini, and the loading of the module when the precise source is
// chosen (the marks are settings/ephemeris_mark.h).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "settings/ephemeris_mark.h"
#include "settings/settings.h"

namespace nv::shell {

// "theory" and "precise"; nothing for any other word.
std::optional<engine::EphemerisSource> EphemerisSourceNamed(std::string_view word);
std::string_view EphemerisSourceName(engine::EphemerisSource source);

// With the precise source chosen, loads the module (once for the run) into s.PreciseModule;
// with the theory, leaves it null. Returns the reason when the precise source cannot run.
std::optional<std::string> ResolveEphemerisSource(Settings& s);

// The message box's two lines (CR LF between them) when the precise source cannot run (CP866).
std::string PreciseMissingText();

}  // namespace nv::shell
