// The start-up steps that tell the user through the program's message box: the graphics and
// the glyph pictures, and the orb table.
#pragma once

#include "settings/settings.h"

namespace nv::shell {

// Graphics start-up (the wheel layout values) with the program's message box and moment text
// handed to the drawing layers.
void InitGraphics(const Settings& settings);
// The glyph pictures; back to text mode after, and what could not be read is told.
void LoadGlyphs(const Settings& settings);
// The message that Orb.dat could not be opened and 3° orbs stand.
void ShowOrbFileMessage();

}  // namespace nv::shell
