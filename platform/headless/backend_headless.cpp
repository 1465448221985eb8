// The headless front end: keys from a script, screens to files, the clock virtual.
#include <algorithm>
#include <cerrno>  // program_invocation_short_name: the messages name the program that runs
#include <cstdio>
#include <filesystem>

#include "platform/backend.h"
#include "platform/console.h"
#include "platform/headless/key_script.h"
#include "platform/headless/screen_dump.h"

namespace nv::plat {

namespace {
class HeadlessBackend : public Backend {
 public:
  HeadlessBackend(std::vector<ScriptItem> items, std::string outDir, bool hasScript)
      : items_(std::move(items)), outDir_(std::move(outDir)), hasScript_(hasScript) {}

  void Present() override {}

  std::optional<std::uint16_t> PollKey() override {
    while (idleLeftMs_ <= 0 && next_ < items_.size()) {
      const ScriptItem& item = items_[next_++];
      switch (item.kind) {
        case ScriptItem::Kind::Key:
          return item.key;
        case ScriptItem::Kind::Dump:
          if (!DumpScreen(outDir_, item.name))
            std::fprintf(stderr, "%s: cannot write the dump %s into %s\n", program_invocation_short_name,
                         item.name.c_str(), outDir_.c_str());
          break;
        case ScriptItem::Kind::Idle:
          idleLeftMs_ = static_cast<std::int64_t>(item.seconds * 1000.0 + 0.5);
          break;
      }
    }
    return std::nullopt;
  }

  void DiscardTypedKeys() override {}

  void WaitForInput(int ms) override {
    if (idleLeftMs_ <= 0 && next_ >= items_.size()) {
      DumpScreen(outDir_, "final");
      if (!hasScript_) {
        std::fprintf(stderr, "%s: no terminal, no window and no key script (--script FILE): no keys to read\n",
                     program_invocation_short_name);
        ExitProgram(kExitNoFrontEnd);
      }
      std::fprintf(stderr, "%s: the key script ended while the program waited for a key\n",
                   program_invocation_short_name);
      ExitProgram(kExitScriptEnded);
    }
    // The clock runs on as far as the wait asked, never past the end of the script's idle time.
    const std::int64_t step = std::min<std::int64_t>(ms, idleLeftMs_);
    AdvanceClock(static_cast<int>(step));
    idleLeftMs_ -= step;
  }

  void Pause(int ms) override { AdvanceClock(ms); }
  void Tone(int, int) override {}
  bool CanShowGraphics() const override { return true; }
  void Shutdown() override {}
  std::string Name() const override { return "headless"; }

 private:
  std::vector<ScriptItem> items_;
  std::string outDir_;
  bool hasScript_ = false;
  std::size_t next_ = 0;
  std::int64_t idleLeftMs_ = 0;
};
}  // namespace

std::unique_ptr<Backend> CreateHeadlessBackend(const FrontEndOptions& options, std::string& error) {
  std::vector<ScriptItem> items;
  if (!options.script.empty()) {
    auto parsed = ReadKeyScript(options.script, error);
    if (!parsed) return nullptr;
    items = std::move(*parsed);
  }
  // The dump lines and the final dump write into --out: make it when it is not there yet.
  std::error_code ec;
  if (!options.outDir.empty() && !std::filesystem::is_directory(options.outDir) &&
      !std::filesystem::create_directories(options.outDir, ec)) {
    error = "cannot make the dump directory " + options.outDir;
    return nullptr;
  }
  FixClock(options.clock ? UtcFromSystemLocal(*options.clock) : UtcNow(), true);
  return std::make_unique<HeadlessBackend>(std::move(items), options.outDir, !options.script.empty());
}

}  // namespace nv::plat
