// The window front end (SDL2): the text screen with the VGA font and the graphics screen,
// both scaled to the window with the shape of a 4:3 monitor; the keys of the physical
// keyboard; tones as square waves on the sound device, which is opened when the first tone
// is played (without one the tones are silent, and the program says so once). What the
// libraries print while they look for a display or a sound device is kept off the terminal.
// Closing the window types the close
// keys (window_close.h: Esc until the main screen, then Alt-X). Built as the module nv_window.so,
// which the program loads only when the window is chosen (window_module.cpp).
#ifdef NV_HAVE_SDL
#include <SDL.h>

#include <cerrno>
#include <cstdio>

#include <algorithm>
#include <type_traits>
#include <deque>
#include <vector>

#include "platform/backend.h"
#include "platform/graph/framebuffer.h"
#include "platform/quiet_stderr.h"
#include "platform/text_screen.h"
#include "platform/window/window_close.h"
#include "platform/window/window_keys.h"
#include "platform/window/window_module.h"
#include "platform/window/window_render.h"
#include "platform/window/window_tone.h"

namespace nv::plat {

namespace {

// SDL's scancodes are the HID usage numbers the key mapping is written in.
static_assert(SDL_SCANCODE_A == hid::A && SDL_SCANCODE_F1 == hid::F1 && SDL_SCANCODE_KP_PLUS == hid::KpPlus &&
              SDL_SCANCODE_KP_0 == hid::Kp0 && SDL_SCANCODE_UP == hid::Up);


class WindowBackend : public Backend {
 public:
  bool Open(std::string& error) {
    int started = 0;
    {
      QuietStderr quiet;
      started = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }
    if (started != 0) {
      error = std::string("cannot open a window: ") + SDL_GetError();
      return false;
    }
    // Without a display SDL falls back to drawing off screen, where nobody sees the window.
    std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if ((driver == "offscreen" || driver == "dummy") && !(asked && *asked)) {
      error = "cannot open a window: no display to show it on (is DISPLAY set?)";
      SDL_Quit();
      return false;
    }
    // Twice the VGA text size when the display has room, else once.
    int scale = 1;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w >= 2 * 800 && usable.h >= 2 * 600 - 100) scale = 2;
    // The window is titled after the program that opens it (nuvestra or orbedit).
    const std::string title = program_invocation_short_name && std::string(program_invocation_short_name) == "orbedit"
                                  ? "ORBEDIT"
                                  : "NUVESTRA";
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 800 * scale, 600 * scale,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
      error = std::string("cannot open a window: ") + SDL_GetError();
      SDL_Quit();
      return false;
    }
    SDL_SetWindowMinimumSize(window_, 320, 240);
    renderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (!renderer_) {
      error = std::string("cannot draw in the window: ") + SDL_GetError();
      SDL_DestroyWindow(window_);
      SDL_Quit();
      return false;
    }
    SDL_StartTextInput();
    dirty_ = true;
    return true;
  }

  void Present() override {
    bool graphics = CurrentMode() == DisplayMode::Graphics;
    // The cursor does not blink: a blinking one would redraw the window four times a second.
    bool cursorOn = CursorVisible();
    if (graphics) {
      const Framebuffer& fb = Graphics();
      if (!shownGraphics_ || fb.width != shownW_ || fb.height != shownH_ || fb.pixels != shownPixels_) {
        Upload(RenderGraphics(fb));
        shownPixels_ = fb.pixels;
        shownW_ = fb.width;
        shownH_ = fb.height;
      }
    } else {
      const TextScreen& s = Screen();
      if (shownGraphics_ || !textShown_ || s.cells != shownText_.cells || cursorOn != shownCursor_ ||
          CursorRow() != shownCursorRow_ || CursorCol() != shownCursorCol_) {
        Upload(RenderText(s, cursorOn, CursorRow(), CursorCol()));
        shownText_ = s;
        textShown_ = true;
        shownCursor_ = cursorOn;
        shownCursorRow_ = CursorRow();
        shownCursorCol_ = CursorCol();
      }
    }
    shownGraphics_ = graphics;
    if (!dirty_ || !texture_) return;
    dirty_ = false;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    PixelRect r = LetterboxRect(w, h);
    SDL_Rect dst{r.x, r.y, r.w, r.h};
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, &dst);
    SDL_RenderPresent(renderer_);
  }

  std::optional<std::uint16_t> PollKey() override {
    SDL_Event e;
    while (SDL_PollEvent(&e)) Handle(e);
    if (keys_.empty()) return std::nullopt;
    auto k = keys_.front();
    keys_.pop_front();
    return k;
  }

  void WaitForInput(int ms) override {
    if (!keys_.empty()) return;
    if (closing_) {
      // The window was closed: one close key each time the program waits, until it ends. Not
      // in PollKey, so that a discard of waiting keys comes to an end.
      const auto& close = CloseKeys();
      keys_.push_back(close[closeNext_++ % close.size()]);
      return;
    }
    SDL_Event e;
    if (SDL_WaitEventTimeout(&e, ms)) Handle(e);
  }

  void Pause(int ms) override {
    // The window keeps answering (redraws, keys are queued) while the program pauses.
    Uint32 until = SDL_GetTicks() + static_cast<Uint32>(std::max(0, ms));
    for (;;) {
      auto now = SDL_GetTicks();
      if (static_cast<Sint32>(until - now) <= 0) break;
      SDL_Event e;
      if (SDL_WaitEventTimeout(&e, static_cast<int>(until - now))) Handle(e);
      if (dirty_) Present();
    }
  }

  // A square wave of hz for ms on the sound device; the program waits as long as it sounds.
  void Tone(int hz, int ms) override {
    if (ms <= 0) return;
    if (!audioTried_) OpenAudio();
    if (audio_) {
      std::vector<std::int16_t> wave = SquareWave(hz, ms, audioRate_);
      SDL_QueueAudio(audio_, wave.data(), static_cast<Uint32>(wave.size() * sizeof(std::int16_t)));
    }
    Pause(ms);
  }

  bool CanShowGraphics() const override { return true; }

  void Shutdown() override {
    if (audio_) SDL_CloseAudioDevice(audio_);
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    audio_ = 0;
    texture_ = nullptr;
    renderer_ = nullptr;
    window_ = nullptr;
    SDL_Quit();
  }

  std::string Name() const override { return "window"; }

 private:
  // Opens the sound device once; without one the tones are silent and the user is told so.
  void OpenAudio() {
    audioTried_ = true;
    {
      QuietStderr quiet;
      if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        SDL_AudioSpec want{}, have{};
        want.freq = kToneRate;
        want.format = AUDIO_S16SYS;
        want.channels = 1;
        want.samples = 512;
        audio_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);  // no changes allowed: have == want
      }
    }
    if (audio_) {
      SDL_PauseAudioDevice(audio_, 0);
      return;
    }
    std::fprintf(stderr, "%s: no sound device: tones are silent\n",
                 program_invocation_short_name ? program_invocation_short_name : "nuvestra");
  }

  void Upload(const Rgb32Image& img) {
    if (!texture_ || img.width != textureW_ || img.height != textureH_) {
      if (texture_) SDL_DestroyTexture(texture_);
      SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
      texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, img.width,
                                   img.height);
      textureW_ = img.width;
      textureH_ = img.height;
    }
    if (!texture_) return;
    SDL_UpdateTexture(texture_, nullptr, img.pixels.data(), img.width * static_cast<int>(sizeof(std::uint32_t)));
    dirty_ = true;
  }

  void Handle(const SDL_Event& e) {
    switch (e.type) {
      case SDL_QUIT:
        closing_ = true;
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
            e.window.event == SDL_WINDOWEVENT_RESTORED)
          dirty_ = true;
        break;
      case SDL_KEYDOWN: {
        SDL_Keymod m = SDL_GetModState();
        KeyMods mods{(m & KMOD_SHIFT) != 0, (m & KMOD_CTRL) != 0, (m & KMOD_ALT) != 0, (m & KMOD_NUM) != 0};
        if (auto k = keyInput_.KeyDown(e.key.keysym.scancode, mods)) keys_.push_back(*k);
        break;
      }
      case SDL_TEXTINPUT:
        for (auto k : keyInput_.Text(e.text.text)) keys_.push_back(k);
        break;
      default:
        break;
    }
  }

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  int textureW_ = 0, textureH_ = 0;
  SDL_AudioDeviceID audio_ = 0;
  bool audioTried_ = false;
  int audioRate_ = kToneRate;
  bool dirty_ = false;
  WindowKeyInput keyInput_;
  std::deque<std::uint16_t> keys_;
  bool closing_ = false;
  std::size_t closeNext_ = 0;
  bool shownGraphics_ = false, textShown_ = false, shownCursor_ = false;
  int shownCursorRow_ = 0, shownCursorCol_ = 0;
  TextScreen shownText_;
  std::vector<std::uint8_t> shownPixels_;
  int shownW_ = 0, shownH_ = 0;
};

}  // namespace

}  // namespace nv::plat

// The factory the program finds with dlsym (window_module.cpp): a new window, or null.
extern "C" __attribute__((visibility("default"))) nv::plat::Backend* NvCreateWindowBackend(
    const nv::plat::FrontEndOptions*, std::string* error) {
  auto b = std::make_unique<nv::plat::WindowBackend>();
  if (!b->Open(*error)) return nullptr;
  return b.release();
}
static_assert(std::is_same_v<decltype(&NvCreateWindowBackend), nv::plat::WindowFactory>,
              "the factory has the type the program loads it as");
#endif
