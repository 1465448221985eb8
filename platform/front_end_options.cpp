// The front-end options of the command line and the choice of the front end.
#include <unistd.h>

#include <cerrno>  // program_invocation_short_name
#include <cstdio>
#include <cstdlib>

#include "platform/backend.h"
#include "platform/headless/key_script.h"

namespace nv::plat {

// Returns the text of the first error, or nothing when all went well. Options are stored as they
// are met, so those before a bad one stay set, while args is replaced only once the whole line has
// been parsed.
std::optional<std::string> TakeFrontEndOptions(std::vector<std::string>& args, FrontEndOptions& options) {
  std::vector<std::string> rest;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Both spellings work: "--out=dir" gives "dir", and "--out dir" takes the next word and moves
    // i past it, so that the loop does not see it again. That word is taken even if it starts with
    // dashes. "--out=" gives an empty string, which is a value; only a missing next word gives
    // nothing.
    auto value = [&](const char* what) -> std::optional<std::string> {
      auto eq = a.find('=');
      if (eq != std::string::npos) return a.substr(eq + 1);
      if (i + 1 >= args.size()) return std::nullopt;
      (void)what;
      return args[++i];
    };
    // The name must match whole or be followed by "=", so "--output" is not taken for "--out" and
    // goes to rest.
    auto is = [&](const char* name) { return a == name || a.rfind(std::string(name) + "=", 0) == 0; };
    if (is("--backend")) {
      auto v = value("--backend");
      if (!v || (*v != "auto" && *v != "tty" && *v != "window" && *v != "headless"))
        return "--backend takes auto, tty, window or headless";
      options.backend = *v;
    } else if (is("--script")) {
      auto v = value("--script");
      if (!v) return "--script takes a file name";
      options.script = *v;
    } else if (is("--out")) {
      auto v = value("--out");
      if (!v) return "--out takes a directory";
      options.outDir = *v;
    } else if (is("--clock")) {
      auto v = value("--clock");
      auto t = v ? ParseDateTime(*v) : std::nullopt;
      if (!t) return "--clock takes a moment such as \"2026-12-22 17:30:00\"";
      options.clock = t;
    } else {
      // Words not known here stay in args in their old order, for the caller.
      rest.push_back(a);
    }
  }
  args = std::move(rest);
  // A key script that cannot be read or has a bad line is a wrong command line, found before
  // any front end starts.
  std::string error;
  // Only the success of the read matters here; what it returns is dropped.
  if (!options.script.empty() && !ReadKeyScript(options.script, error)) return error;
  return std::nullopt;
}

std::string FrontEndHelp() {
  return "  --backend auto|tty|window|headless\n"
         "                      the front end (auto: a window when DISPLAY is set and\n"
         "                      NUVESTRA_WINDOW=1, the terminal when output is one, else headless)\n"
         "                      NUVESTRA_GRAPHICS=text|blocks|sixel|kitty|iterm2: how the\n"
         "                      terminal shows the chart screens (default: a picture where the\n"
         "                      terminal can show one, else text)\n"
         "                      NUVESTRA_COLORS=rgb: the exact EGA colours as 24-bit colour\n"
         "  --script FILE       headless: the key script to run\n"
         "  --out DIR           headless: the directory the dump lines write into (default .)\n"
         "  --clock \"YYYY-MM-DD HH:MM:SS\"\n"
         "                      start the clock at this moment, read as the civil time of the\n"
         "                      system's zone (TZ) as the clock row shows it (headless: it runs\n"
         "                      on only as the program waits and with idle lines)\n";
}

std::unique_ptr<Backend> CreateBackend(const FrontEndOptions& options, std::string& error) {
  std::string which = options.backend;
  if (which == "auto") {
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    const char* want = std::getenv("NUVESTRA_WINDOW");
    // A variable that is set but empty counts as not set.
    bool haveDisplay = (display && *display) || (wayland && *wayland);
    if (haveDisplay && want && std::string(want) == "1")
      which = "window";
    else if (isatty(STDOUT_FILENO) && isatty(STDIN_FILENO))
      which = "tty";
    else
      which = "headless";
  }
  std::unique_ptr<Backend> b;
  if (which == "headless") b = CreateHeadlessBackend(options, error);
  else if (which == "tty") b = CreateTerminalBackend(options, error);
  else b = CreateWindowBackend(options, error);
  // A window that was only asked for by NUVESTRA_WINDOW and cannot open: the terminal.
  if (!b && which == "window" && options.backend == "auto" && isatty(STDOUT_FILENO) && isatty(STDIN_FILENO)) {
    std::fprintf(stderr, "%s: %s; using the terminal\n", program_invocation_short_name, error.c_str());
    which = "tty";
    b = CreateTerminalBackend(options, error);
  }
  // This tests which, not options.backend, so that a headless front end picked by auto is left out
  // too; it was handed the moment in options.
  if (b && options.clock && which != "headless") FixClock(UtcFromSystemLocal(*options.clock), false);
  return b;
}

}  // namespace nv::plat
