// The graphics screen, the page the driver draws on, and the text/graphics switch.
#include "platform/graph/framebuffer.h"

#include "state/program_reset.h"

namespace nv::plat {

namespace {
DisplayMode& Mode() {
  static DisplayMode mode = DisplayMode::Text;
  return mode;
}

Framebuffer& ScreenPage() {
  static Framebuffer fb;
  return fb;
}

Framebuffer*& ActivePage() {
  static Framebuffer* page = nullptr;
  return page;
}
}  // namespace

Framebuffer& Graphics() { return ActivePage() != nullptr ? *ActivePage() : ScreenPage(); }
void SetActivePage(Framebuffer* page) { ActivePage() = page; }
DisplayMode CurrentMode() { return Mode(); }
void SetDisplayMode(DisplayMode mode) { Mode() = mode; }

namespace {
const state::ResetRegistration kStateReset{"display mode and graphics screen", [] {
  Mode() = DisplayMode::Text;
  ActivePage() = nullptr;
  ScreenPage() = Framebuffer{};
}};
}  // namespace

}  // namespace nv::plat
