// The window front end on SDL's off-screen video driver: key events become BIOS codes once,
// and a closed window types the close keys until the program ends.
#ifdef NV_HAVE_SDL
#include <SDL.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/backend.h"
#include "platform/keys.h"
#include "platform/window/window_close.h"

namespace nv::plat {
namespace {

class WindowBackendTest : public ::testing::Test {
 protected:
  void SetUp() override {
#ifdef __SANITIZE_ADDRESS__
    // SDL's off-screen renderer leaks memory in the driver libraries it unloads again, which
    // the leak checker would report against this program.
    GTEST_SKIP() << "SDL's off-screen driver under the leak checker";
#endif
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::string error;
    backend_ = CreateWindowBackend(FrontEndOptions{}, error);
    if (!backend_) GTEST_SKIP() << "no SDL video: " << error;
  }
  void TearDown() override {
    if (backend_) backend_->Shutdown();
  }
  std::optional<std::uint16_t> NextKey() {
    for (int i = 0; i < 5; ++i) {
      if (auto k = backend_->PollKey()) return k;
      backend_->WaitForInput(1);
    }
    return std::nullopt;
  }
  static void PushKeyDown(SDL_Scancode sc, Uint16 mod) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.scancode = sc;
    e.key.keysym.mod = mod;
    SDL_SetModState(static_cast<SDL_Keymod>(mod));
    SDL_PushEvent(&e);
  }
  static void PushText(const char* utf8) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    SDL_strlcpy(e.text.text, utf8, sizeof e.text.text);
    SDL_PushEvent(&e);
  }
  std::unique_ptr<Backend> backend_;
};

TEST_F(WindowBackendTest, KeyEventsBecomeCodesOnce) {
  PushKeyDown(SDL_SCANCODE_F3, KMOD_LSHIFT);
  EXPECT_EQ(NextKey(), key::ShiftF(3));
  // The keypad plus and the text '+' the system types with it: one KP+.
  PushKeyDown(SDL_SCANCODE_KP_PLUS, KMOD_NUM);
  PushText("+");
  EXPECT_EQ(NextKey(), key::KpPlus);
  // A plain letter comes as text, Cyrillic with its Russian-layout scan code.
  PushKeyDown(SDL_SCANCODE_H, KMOD_NONE);
  PushText("р");
  EXPECT_EQ(NextKey(), key::Typed(U'р'));
  PushKeyDown(SDL_SCANCODE_RETURN, KMOD_LCTRL);
  EXPECT_EQ(NextKey(), key::CtrlEnter);
  SDL_SetModState(KMOD_NONE);
  EXPECT_EQ(NextKey(), std::nullopt);
}

TEST_F(WindowBackendTest, AClosedWindowTypesTheCloseKeysAgainAndAgain) {
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  EXPECT_EQ(backend_->PollKey(), std::nullopt);  // a discard of waiting keys ends
  const auto& close = CloseKeys();
  ASSERT_FALSE(close.empty());
  EXPECT_EQ(close.back(), key::AltX);
  for (int round = 0; round < 2; ++round)
    for (auto want : close) {
      backend_->WaitForInput(10);
      EXPECT_EQ(backend_->PollKey(), want) << "round " << round;
    }
}

// What the code writes on standard error while it runs.
template <class F>
std::string StderrOf(F run) {
  std::fflush(stderr);
  char path[] = "/tmp/nv_stderr_XXXXXX";
  const int file = mkstemp(path);
  const int saved = dup(STDERR_FILENO);
  dup2(file, STDERR_FILENO);
  run();
  std::fflush(stderr);
  dup2(saved, STDERR_FILENO);
  close(saved);
  std::string out;
  char buf[4096];
  lseek(file, 0, SEEK_SET);
  for (ssize_t n; (n = read(file, buf, sizeof buf)) > 0;) out.append(buf, static_cast<std::size_t>(n));
  close(file);
  unlink(path);
  return out;
}

TEST(WindowBackendSound, TheSoundLibrariesSayNothingAndAMissingDeviceIsToldOnce) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "SDL's off-screen driver under the leak checker";
#endif
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "alsa", 1);  // the real sound library, with or without a device
  bool opened = false;
  const std::string said = StderrOf([&] {
    std::string error;
    auto backend = CreateWindowBackend(FrontEndOptions{}, error);
    if (!backend) return;
    opened = true;
    backend->Tone(1000, 5);
    backend->Tone(500, 5);
    backend->Shutdown();
  });
  unsetenv("SDL_AUDIODRIVER");
  if (!opened) GTEST_SKIP() << "no SDL video";
  EXPECT_EQ(said.find("ALSA"), std::string::npos) << said;
  // Either the device played the tones, or the program said once that they are silent.
  EXPECT_TRUE(said.empty() || said == std::string(program_invocation_short_name) + ": no sound device: tones are silent\n")
      << said;
}

}  // namespace
}  // namespace nv::plat
#endif
