// The graphics screen and the text/graphics switch.
#include "platform/graph/framebuffer.h"

#include "state/program_reset.h"

namespace nv::plat {

namespace {
DisplayMode& Mode() {
  static DisplayMode mode = DisplayMode::Text;
  return mode;
}
}  // namespace

Framebuffer& Graphics() {
  static Framebuffer fb;
  return fb;
}
DisplayMode CurrentMode() { return Mode(); }
void SetDisplayMode(DisplayMode mode) { Mode() = mode; }

namespace {
const state::ResetRegistration kStateReset{"display mode and graphics screen", [] {
  Mode() = DisplayMode::Text;
  Graphics() = Framebuffer{};
}};
}  // namespace

}  // namespace nv::plat
