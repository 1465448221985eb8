// The program's own command-line options: /B dir, /O dir, /P n, /V (letters in either case,
// the value the next word, so Unix paths such as /home/ann/reports survive), and the same as
// --buffer-dir, --table-dir, --print-offset, --vga; and --printer, --ephemeris-source.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "settings/settings.h"

namespace nv::shell {

// Applies the options to the settings (words the front end took are gone already; other
// words are ignored, as they always were).
void ReadCommandLine(Settings& settings, const std::vector<std::string>& args);

// The first word of the form "--name" that is none of these options (values skipped): a
// mistyped option, or one of a batch command given without the command. Words the front end
// took, --help and --version must be gone already.
std::optional<std::string> UnknownLongOption(const std::vector<std::string>& args);

// The lines of --help for these options.
std::string CommandLineHelp();

// A directory value cut to 79 characters and ending in a separator, unless it is empty or
// already ends in "\", "/" or ":". A DOS-style value gets "\", a Unix-style one (with "/" and
// no "\") gets "/".
std::string DirectoryWithSeparator(std::string_view dir);

}  // namespace nv::shell
