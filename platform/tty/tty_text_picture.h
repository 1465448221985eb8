// The graphics screen as terminal text: the text and glyphs of the framebuffer's record as
// characters in the cells they cover, in their colours; lines and circles as Braille dots
// (2×4 a cell); a cell split into two colour areas (an element fill at its edge) as a half
// block, a hatched area (the element fills) as a shade ░. Pure: a framebuffer in, cells out.
#pragma once

#include "platform/graph/framebuffer.h"
#include "platform/tty/tty_paint.h"

namespace nv::plat {

// The framebuffer on a grid of cols×rows cells, each cell the pixels it covers.
TermGrid TextPicture(const Framebuffer& fb, int cols, int rows);

}  // namespace nv::plat
