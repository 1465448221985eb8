// The command-line options of the program: report directory, table directory, the vertical
// correction of the printed picture, the VGA screen, the printer and the ephemeris source.
#include "shell/command_line.h"

#include <cctype>
#include <charconv>
#include <optional>

#include "platform/files/cp866.h"
#include "platform/printer/printer.h"
#include "settings/settings.h"
#include "shell/ephemeris_choice.h"
#include "shell/program.h"

namespace nv::shell {

namespace {

constexpr std::size_t kDirLength = 79;  // the settings' directories are strings of 79
constexpr int kDefaultPrintOffset = 5;  // what /P gives when its value is no integer

enum class Option { None, BufferDir, TableDir, PrintOffset, Vga, Printer, Ephemeris };

struct LongOption {
  std::string_view name;
  Option option;
};
// Matched as a whole word or followed by "=". A new option needs its entry here, a case in Apply
// and a line in the help text.
constexpr LongOption kLongOptions[] = {
    {"--buffer-dir", Option::BufferDir},
    {"--table-dir", Option::TableDir},
    {"--print-offset", Option::PrintOffset},
    {"--vga", Option::Vga},
    {"--printer", Option::Printer},
    {"--ephemeris-source", Option::Ephemeris},
};

// "/B", "/o", ... : a slash and one letter.
Option ShortOption(std::string_view word) {
  // Exactly two characters, so "/Bdir" is no option and the value has to be a separate word.
  if (word.size() != 2 || word[0] != '/') return Option::None;
  switch (std::toupper(static_cast<unsigned char>(word[1]))) {
    case 'B': return Option::BufferDir;
    case 'O': return Option::TableDir;
    case 'P': return Option::PrintOffset;
    case 'V': return Option::Vga;
    default: return Option::None;
  }
}

// The whole text must be an integer that fits: "-3" gives -3, while "7x", "+7" and an empty text
// give the default.
int PrintOffsetOf(std::string_view text) {
  int n = 0;
  auto [end, err] = std::from_chars(text.data(), text.data() + text.size(), n);
  if (err != std::errc() || end != text.data() + text.size() || text.empty()) return kDefaultPrintOffset;
  return n;
}

void Apply(Settings& s, Option option, const std::string& value) {
  std::string cp = cp866::FromUtf8(value);  // the settings hold CP866
  // Cut after the conversion, when each character is one byte, so the limit counts characters and
  // splits none.
  if (cp.size() > kDirLength) cp.resize(kDirLength);
  switch (option) {
    case Option::BufferDir: s.BufferDir = cp; break;
    case Option::TableDir: s.TableDir = cp; break;
    case Option::PrintOffset: s.PrintOffset = PrintOffsetOf(value); break;
    case Option::Vga: s.VgaScreen = true; break;
    case Option::Printer: plat::SetPrinterDestination(value); break;  // a path or "|command", as typed
    // An unknown source name leaves the earlier choice in force.
    case Option::Ephemeris: s.Ephemeris = EphemerisSourceNamed(value).value_or(s.Ephemeris); break;
    case Option::None: break;
  }
}

}  // namespace

// Makes a directory ready for a file name to be appended. An empty one stays empty, and a path
// that already ends in a separator or colon is unchanged, so a second pass does no harm.
std::string DirectoryWithSeparator(std::string_view dir) {
  std::string d(dir.substr(0, kDirLength));
  if (d.empty()) return d;
  char last = d.back();
  if (last == '\\' || last == '/' || last == ':') return d;
  // Only a path with "/" and no "\" gets "/": "/tmp/nv" becomes "/tmp/nv/", but "data" becomes
  // "data\".
  bool unixStyle = d.find('/') != std::string::npos && d.find('\\') == std::string::npos;
  // A path that already fills the limit gets no separator, so the result never exceeds 79
  // characters.
  if (d.size() < kDirLength) d += unixStyle ? '/' : '\\';
  return d;
}

namespace {

// The option of the word at args[i] and its value; i moves past the value.
struct OptionWord {
  Option option = Option::None;
  std::string value;
};
// Short form first, then the long names. i is shared with the caller's loop: it ends on the last
// word used, and the loop's own increment steps past it.
OptionWord ReadOptionWord(const std::vector<std::string>& args, std::size_t& i) {
  const std::string& word = args[i];
  Option option = ShortOption(word);
  std::optional<std::string> value;
  if (option == Option::None) {
    for (const LongOption& l : kLongOptions) {
      if (word == l.name) option = l.option;
      // "--print-offset=7" gives the value "7" and leaves the next word alone. The test for "="
      // keeps a longer word that merely begins with an option name from matching.
      if (word.size() > l.name.size() && word.compare(0, l.name.size(), l.name) == 0 && word[l.name.size()] == '=') {
        option = l.option;
        value = word.substr(l.name.size() + 1);
      }
    }
  }
  if (option == Option::None) return {};
  // The value of /B, /O and /P is the next word whatever it starts with; at the end of the
  // line it is empty.
  if (option != Option::Vga && !value) value = i + 1 < args.size() ? args[++i] : std::string();
  return {option, value.value_or("")};
}

}  // namespace

// Options apply from left to right, so the last of a repeated option wins; words that are no
// option are skipped.
void ReadCommandLine(Settings& s, const std::vector<std::string>& args) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const OptionWord w = ReadOptionWord(args, i);
    if (w.option != Option::None) Apply(s, w.option, w.value);
  }
  // Done after the loop and without condition, so directories already in the settings get their
  // separator too.
  s.TableDir = DirectoryWithSeparator(s.TableDir);
  s.BufferDir = DirectoryWithSeparator(s.BufferDir);
}

// Walks the line with ReadOptionWord so that values are stepped over: after "/B", the word "--x"
// is a directory and is not reported. Unknown words without "--" are not reported either.
std::optional<std::string> UnknownLongOption(const std::vector<std::string>& args) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    // Kept because ReadOptionWord may move i on to the value.
    const std::size_t at = i;
    if (ReadOptionWord(args, i).option == Option::None && args[at].starts_with("--")) return args[at];
  }
  return std::nullopt;
}

// Names and defaults are written out by hand; the 5 of the print offset repeats
// kDefaultPrintOffset and must change with it.
std::string CommandLineHelp() {
  return "  /B DIR, --buffer-dir DIR\n"
         "                      directory of the report files\n"
         "  /O DIR, --table-dir DIR\n"
         "                      directory of the data tables (chiron.dat, Pl.dat)\n"
         "  /P N, --print-offset N\n"
         "                      vertical correction of the printed chart picture (5)\n"
         "  /V, --vga           VGA screen geometry of the chart screen\n"
         "                      (letters of /B /O /P /V in either case; the value is the next word)\n"
         "  --printer DEST      where F5 of the chart screen prints: a file, appended to\n"
         "                      (default PRINTER.PRN in the report directory), a printer device\n"
         "                      such as /dev/usb/lp0, or \"|COMMAND\" such as \"|lp -o raw\"; the\n"
         "                      picture of the page goes beside a file as .png (else\n"
         "                      PRINTER.png in the report directory); default $NUVESTRA_PRINTER\n"
         "  --ephemeris-source theory|precise\n"
         "                      the bodies from the program's theory or from the precise\n"
         "                      ephemeris (Swiss Ephemeris); overrides Nuvestra.ini\n";
}

}  // namespace nv::shell
