// Screens written to files: the text screen as UTF-8 rows and as attribute rows, the graphics
// screen as a PNG picture.
#pragma once

#include <string>

#include "platform/framebuffer.h"
#include "platform/text_screen.h"

namespace nv::plat {

// The 25 rows of the text screen as UTF-8, each row ending in LF.
std::string TextDump(const TextScreen& screen);
// 25 rows of 80 two-digit hex attributes, each row ending in LF.
std::string AttrDump(const TextScreen& screen);
// Writes the framebuffer as an 8-bit palette PNG, one file pixel per screen pixel, with the
// pixel aspect recorded; false when the file cannot be written.
bool WritePng(const std::string& path, const Framebuffer& fb);
// Writes NAME.txt and NAME.attr (and NAME.png while graphics are shown) into dir.
bool DumpScreen(const std::string& dir, const std::string& name);

}  // namespace nv::plat
