// F6: the full-screen form of the program-wide settings. Every field writes straight into its
// setting; the choice fields step through their values with Enter.
#pragma once

#include <string_view>

#include "engine/ephemeris_source.h"
#include "settings/settings.h"

namespace nv::shell {

void SettingsDialog(Settings& settings);

// The texts the choice fields show for a value.
std::string_view PrintModeText(int mode);
std::string_view ReportEncodingText(bool utf8);
std::string_view OrientationText(bool onAsc);
std::string_view ColourSchemeText(int scheme);
std::string_view HouseSystemText(int system);
std::string_view EphemerisSourceText(engine::EphemerisSource source);

}  // namespace nv::shell
