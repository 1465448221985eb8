// A front end: what shows the screens, delivers the keys and plays the tones. The program
// talks to the one installed front end only through the console operations (console.h).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/clock.h"

namespace nv::plat {

class Backend {
 public:
  virtual ~Backend() = default;
  // Shows the text screen or the graphics screen (whichever CurrentMode says) as it stands.
  virtual void Present() = 0;
  // The next key the user has typed, or nothing; never blocks.
  virtual std::optional<std::uint16_t> PollKey() = 0;
  // Discards the keys typed ahead (FlushKeys). A key script types each key only when the
  // program asks for one, so it has none waiting and overrides this to do nothing.
  virtual void DiscardTypedKeys() {
    while (PollKey()) {
    }
  }
  // The program waits for a key: give the processor back for up to ms milliseconds (return
  // early when input arrives).
  virtual void WaitForInput(int ms) = 0;
  // A plain pause of ms milliseconds that input does not cut short (the pauses between the
  // parts of a print job, the length of a tone).
  virtual void Pause(int ms) = 0;
  virtual void Tone(int hz, int ms) = 0;
  // Whether this front end can show the graphics screen at all.
  virtual bool CanShowGraphics() const = 0;
  // Puts the terminal or the window back; called once on every way out of the program.
  virtual void Shutdown() = 0;
  virtual std::string Name() const = 0;
};

// Exit status when a headless key script ran out while the program waited for a key.
inline constexpr int kExitScriptEnded = 3;
// Exit status when the front end cannot start, or has no way to get a key at all (no terminal,
// no window and no key script).
inline constexpr int kExitNoFrontEnd = 1;
// Exit status when the command line was wrong.
inline constexpr int kExitUsage = 2;

// The front-end options every program of the system takes.
struct FrontEndOptions {
  std::string backend = "auto";  // auto, tty, window, headless
  std::string script;            // headless: key script file
  std::string outDir = ".";      // headless: where dump lines write
  std::optional<DateTime> clock; // fixed start moment, civil time of the system zone
};

// Takes --backend, --script, --out, --clock (and their values) out of args; an error text
// when one is malformed.
std::optional<std::string> TakeFrontEndOptions(std::vector<std::string>& args, FrontEndOptions& options);
// The help lines for these options, for --help.
std::string FrontEndHelp();

// Creates the front end the options ask for (auto: window when a display is there and asked
// for, the terminal when standard output is one, headless otherwise); nullptr and an error
// text when it cannot start.
std::unique_ptr<Backend> CreateBackend(const FrontEndOptions& options, std::string& error);

// The three front ends.
std::unique_ptr<Backend> CreateHeadlessBackend(const FrontEndOptions& options, std::string& error);
std::unique_ptr<Backend> CreateTerminalBackend(const FrontEndOptions& options, std::string& error);
std::unique_ptr<Backend> CreateWindowBackend(const FrontEndOptions& options, std::string& error);

}  // namespace nv::plat
