// Screens written to files: the text screen as UTF-8 rows and as attribute rows, the graphics
// screen as a PNG picture and as terminal text.
#pragma once

#include <string>

#include "platform/graph/framebuffer.h"
#include "platform/text_screen.h"
#include "platform/tty/tty_paint.h"

namespace nv::plat {

// The 25 rows of the text screen as UTF-8, each row ending in LF.
std::string TextDump(const TextScreen& screen);
// 25 rows of 80 two-digit hex attributes, each row ending in LF.
std::string AttrDump(const TextScreen& screen);
// The framebuffer as the bytes of an 8-bit palette PNG (empty when it cannot be made).
std::string PngBytes(const Framebuffer& fb);
// Writes the framebuffer as an 8-bit palette PNG, one file pixel per screen pixel, with the
// pixel aspect recorded; false when the file cannot be written.
bool WritePng(const std::string& path, const Framebuffer& fb);
// The rows of a terminal grid as UTF-8, each ending in LF (a wide character once).
std::string GridDump(const TermGrid& grid);
// Writes NAME.txt and NAME.attr into dir; while graphics are shown also NAME.png and
// NAME.term, the graphics screen as terminal text shows it.
bool DumpScreen(const std::string& dir, const std::string& name);

}  // namespace nv::plat
